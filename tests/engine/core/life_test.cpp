/*
 * Checks what happens to objects and components over frames: the order of hooks, routines and
 * delayed calls, destruction, scene changes and required references, and also turns in space and
 * random ranges. Probe writes its hooks into a log shared by the probes of a test, while Timed
 * counts what its routines and delayed calls did. The tests build a world through a Stage or an
 * Engine, step it by frames or seconds, and compare what was recorded.
 */
#include <gmock/gmock.h>

#include "support/stage.h"

namespace lanista {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Log = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Log& log) : log_(log) {}

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnDisabled() override { Note("disabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }

 private:
  void Note(const char* hook) { log_.push_back(Owner().Name() + " " + hook); }

  // Held by reference, so the log has to be declared before the stage that owns the probes.
  Log& log_;
};

class Timed : public Component {
 public:
  Routine Tick(float seconds) {
    while (true) {
      // Counting comes before the wait, so n finished waits give n + 1 ticks.
      ++ticks;
      co_await Seconds(seconds);
    }
  }
  Routine Inner() {
    co_await NextFrame();
    // This stops the routine it runs in and also Outer, which is waiting for it, so the count
    // after that wait is not reached.
    StopAllRoutines();
  }
  Routine Outer() {
    co_await Inner();
    ++ticks;
  }
  void Ring() { ++rings; }
  void Knock() { ++knocks; }

  int ticks = 0;
  int rings = 0;
  int knocks = 0;
};

struct Lone : Manager<Lone> {
  Wire<Object> friendly{this, "friendly"};
};

TEST(Life, HooksRunInTheirOrder) {
  Log log;
  Object* b = nullptr;
  Stage stage([&](World& world) {
    world.Root().AddChild("a").Add<Probe>(log);
    b = &world.Root().AddChild("b");
    b->Add<Probe>(log);
    world.Root().AddChild("hidden").Add<Probe>(log).Owner().Hide();
    // Adding components runs no hooks yet; they start once the building function has returned.
    EXPECT_THAT(log, IsEmpty());
  });
  stage.RunFrames(1);
  // Created and enabled come as a pair for one object before the next, whereas the frame hooks
  // finish one kind for both objects before the next kind. The hidden probe gets no hook, not even
  // created.
  EXPECT_THAT(log, ElementsAre("a created", "a enabled", "b created", "b enabled", "a first", "b first",
                               "a frame", "b frame", "a late", "b late"));

  log.clear();
  b->Hide();
  stage.RunFrames(1);
  b->Show();
  // No frame runs after Show, so the enabled hook has to come at once. Created and first are not
  // repeated.
  EXPECT_THAT(log, ElementsAre("b disabled", "a frame", "a late", "b enabled"));
}

TEST(Life, HidingStopsRoutinesButNotDelayedCalls) {
  Stage stage([](World&) {});
  Timed& timed = stage.GetWorld().Root().AddChild().Add<Timed>();
  timed.StartRoutine(timed.Tick(1));
  timed.CallLater(&Timed::Ring, 2);
  timed.CallLater(&Timed::Knock, 2);
  timed.CancelCall(&Timed::Knock);
  // Starting a routine runs it up to its first wait, so one tick is there before any time passes.
  EXPECT_EQ(timed.ticks, 1);

  // Disabling the component alone leaves its routine running, unlike hiding its owner below.
  timed.SetEnabled(false);
  stage.Run(1);
  EXPECT_EQ(timed.ticks, 2);

  // Hiding ends the routine for good, and Show does not bring it back. Ring, due at 2 seconds,
  // falls within the hidden time from 1 to 3 and is still called.
  timed.Owner().Hide();
  stage.Run(2);
  timed.Owner().Show();
  stage.Run(2);
  EXPECT_EQ(timed.ticks, 2);
  EXPECT_EQ(timed.rings, 1);
  EXPECT_EQ(timed.knocks, 0);
}

TEST(Life, WaitsDoNotDriftAtAnyFrameRateOrScale) {
  for (const auto& [framesPerSecond, scale] : {std::pair{20, 1.0F}, {144, 1.0F}, {60, 15.0F}}) {
    Stage stage([](World&) {});
    stage.GetWorld().SetTimeScale(scale);
    Timed& timed = stage.GetWorld().Root().Add<Timed>();
    timed.StartRoutine(timed.Tick(0.7F));
    stage.Run(60 / scale, framesPerSecond);
    // In 60 world seconds 85 waits of 0.7 end, and the first tick makes 86. At scale 15 and 60
    // frames a second a frame is 0.25 long, so waits rounded up to 0.75 would give just 81.
    EXPECT_EQ(timed.ticks, 86) << framesPerSecond << " frames a second at scale " << scale;
  }
}

TEST(Life, ARoutineCanStopItselfFromAnInnerOneWhilePaused) {
  // A wait for the next frame must end even at time scale 0.
  Stage stage([](World& world) { world.SetTimeScale(0); });
  Timed& timed = stage.GetWorld().Root().Add<Timed>();
  const RoutineHandle handle = timed.StartRoutine(timed.Outer());
  EXPECT_TRUE(timed.IsRunning(handle));
  stage.RunFrames(1);
  EXPECT_FALSE(timed.IsRunning(handle));
  EXPECT_EQ(timed.ticks, 0);
}

TEST(Life, DestructionWaitsForTheEndOfTheFrameAndLeavesNothing) {
  Stage stage([](World&) {});
  bool fired = false;
  const Ref<Object> mess =
      &stage.GetWorld().Instantiate([](Object& made) { made.AddChild().Add<Timed>(); }, {1, 2, 3});
  const Ref<Timed> timed = mess->GetInChildren<Timed>().at(0);
  timed->CallLater([&] { fired = true; }, 0.5F);
  mess->Destroy();
  // A second Destroy in the same frame must do no harm, and the object can still be read until the
  // frame ends.
  mess->Destroy();
  EXPECT_EQ(timed->Owner().Position(), Vec3(1, 2, 3));
  stage.Run(1);
  // Both references turn false once their targets are gone, and the call due at 0.5 seconds is
  // dropped with its component.
  EXPECT_FALSE(mess || timed || fired);
}

TEST(Life, ASceneChangeTakesItsManagersWithIt) {
  Engine engine({{"First", [](World& world) { world.Root().Add<Lone>().friendly = world.Root(); }},
                 {"Second", [](World&) {}}},
                {});
  engine.scenes.Load("Second");
  // Load merely asks for the change, which happens in the next Frame, so the first scene's manager
  // is still there.
  EXPECT_NE(Lone::Instance, nullptr);
  engine.Frame(0.01F);
  EXPECT_EQ(engine.SceneName(), "Second");
  EXPECT_EQ(Lone::Instance, nullptr);
}

TEST(Life, AnUnwiredReferenceStopsTheSceneByName) {
  EXPECT_THAT([] { Stage stage([](World& world) { world.Root().AddChild("Hermit").Add<Lone>(); }); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("friendly of Hermit")));
}

TEST(Space, TurnsAreLeftHandedAndSurviveReparenting) {
  Stage stage([](World&) {});
  Object& turned = stage.GetWorld().Root().AddChild("turned", {10, 0, 0}, 90);
  Object& child = turned.AddChild("child", {0, 0, 2});
  // A yaw of 90 turns forward into right, so the child's local (0, 0, 2) becomes (2, 0, 0) and is
  // added to the parent's (10, 0, 0).
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5F);
  EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
  EXPECT_LT(Distance(ToEuler(Euler(20, -130, 45)), {20, -130, 45}), 1e-3F);

  // The new parent must leave the child's place and facing in the world as they were, and moving
  // the old parent must no longer affect it.
  child.SetParent(stage.GetWorld().Root());
  turned.SetPosition({0, 5, 0});
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5F);
  EXPECT_LT(Distance(child.Forward(), kRight), 1e-5F);
}

TEST(Random, RangesKeepToTheirEnds) {
  Rng random(7);
  std::set<int> inclusive;
  std::set<int> exclusive;
  std::set<int> reversed;
  for (int i = 0; i < 200; ++i) {
    inclusive.insert(random.IntInclusive(-1, 2));
    exclusive.insert(random.IntExclusive(0, 3));
    // Ends given in reverse are put in order, so 5 and 4 yield both numbers.
    reversed.insert(random.IntInclusive(5, 4));
  }
  EXPECT_THAT(inclusive, ElementsAre(-1, 0, 1, 2));
  EXPECT_THAT(exclusive, ElementsAre(0, 1, 2));
  EXPECT_THAT(reversed, ElementsAre(4, 5));
  EXPECT_EQ(random.IntExclusive(3, 3), 3);
}

TEST(Random, AnotherIndexIsNeverTheCurrentOneAndWithoutOthersStays) {
  Rng random(7);
  std::set<size_t> others;
  for (int i = 0; i < 200; ++i) {
    const size_t other = random.OtherIndex(2, 4);
    EXPECT_NE(other, 2U);
    others.insert(other);
  }
  EXPECT_THAT(others, ElementsAre(0, 1, 3));
  // With one entry or none there is no other index to give, so the current one comes back.
  EXPECT_EQ(random.OtherIndex(0, 1), 0U);
  EXPECT_EQ(random.OtherIndex(0, 0), 0U);
}

}  // namespace
}  // namespace lanista
