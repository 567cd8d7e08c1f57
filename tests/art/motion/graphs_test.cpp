/*
 * Plays the animation graphs of people, a cow and the first-person hands on real rigs and measures
 * what comes out. One test walks the transitions as plain data; the others put a Performer on a
 * stage, set triggers or booleans, run frames and read bone positions or count events. The limits
 * are on what a viewer would notice: jumps, sunken joints, sliding feet and blows that miss.
 */
#include "art/motion/graphs.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/animation/animator_graph.h"
#include "engine/animation/rig.h"
#include "support/stage.h"

namespace lanista::art {
namespace {

// A figure with a rig and an animator in a stage of its own. The pointers are declared before the
// stage because members are initialised in that order: the stage's setup fills them in, and a
// later nullptr initialiser would wipe them out again.
struct Performer {
  explicit Performer(const GraphPtr& graph, const Skeleton& skeleton = HumanSkeleton())
      : stage([&](World& world) {
          Object& figure = world.Root().AddChild();
          rig = &figure.Add<Rig>(skeleton);
          animator = &figure.Add<Animator>(graph);
        }) {}

  // A point that the bone carries, given from its joint at rest.
  Vec3 At(int bone, Vec3 offset = Vec3(0)) const { return TransformPoint(rig->BoneMatrix(bone), offset); }

  Rig* rig = nullptr;
  Animator* animator = nullptr;
  Stage stage;
};

std::vector<GraphPtr> PeoplesGraphs() {
  std::vector graphs{GladiatorGraph(), ArchitectGraph(),   BlacksmithGraph(), SonGraph(),    WifeGraph(),
                     UncleGraph(),     GrandfatherGraph(), GamblerGraph(),    HostessGraph()};
  for (int manner = 0; manner < int(Manner::kCount); ++manner) graphs.push_back(PersonGraph(Manner(manner)));
  return graphs;
}

TEST(Graphs, EveryStateCanBeReachedAndAllButDeathLeadBackToWalking) {
  for (const GraphPtr& graph : PeoplesGraphs()) {
    // Grows the set of reached states until nothing can be added. A round that is not yet complete
    // adds at least one state, so as many rounds as there are states suffice whatever the order of
    // the transitions. Conditions and triggers are ignored.
    const auto reachableFrom = [&](const std::string& start) {
      std::set<std::string> reached{start};
      for (size_t round = 0; round < graph->states.size(); ++round) {
        for (const AnimatorGraph::Transition& way : graph->transitions) {
          const auto isReached = [&](const std::string& name) { return reached.contains(name); };
          // An empty list of origins means that the transition can be taken from any state.
          if (way.from.empty() || std::ranges::any_of(way.from, isReached))
            reached.insert(graph->StateNamed(way.to).name);
        }
      }
      return reached;
    };
    // Comparing sizes is enough because the set holds names of this graph's states; two states of
    // the same name would also fail here.
    EXPECT_EQ(reachableFrom("idle").size(), graph->states.size());
    for (const AnimatorGraph::State& state : graph->states) {
      EXPECT_TRUE(state.name == "die" || reachableFrom(state.name).contains("walk")) << state.name;
    }
  }
}

TEST(Graphs, NoJointJumpsOrSinksIntoTheGround) {
  constexpr int kFramesPerSecond = 240;
  for (const GraphPtr& graph : PeoplesGraphs()) {
    for (const AnimatorGraph::State& state : graph->states) {
      // Death is played for one graph alone. The comparison is between pointers, so it relies on
      // PersonGraph() handing back the very same graph at each call.
      if (state.name == "die" && graph != PersonGraph()) continue;
      Performer person(graph);
      person.animator->Play(state.name, 0);
      float longestMove = 0;
      float lowest = 1;
      std::array<Vec3, human::kBoneCount> before{};
      // Runs 0.1 s past the end so that the wrap of a loop, or the way out of a finished clip, is
      // measured too: a clip of 1 s takes about 264 frames.
      for (int frame = 0; float(frame) < (state.clip.length + 0.1F) * kFramesPerSecond; ++frame) {
        for (int bone = 0; bone < human::kBoneCount; ++bone) {
          const Vec3 now = person.At(bone);
          if (frame > 0) longestMove = std::max(longestMove, Distance(now, before[size_t(bone)]));
          lowest = std::min(lowest, now.y);
          before[size_t(bone)] = now;
        }
        person.stage.Frame(1.0F / kFramesPerSecond);
      }
      // At 240 frames a second, 0.1 in one frame is a speed of 24 a second.
      EXPECT_LT(longestMove, 0.1F) << state.name;
      EXPECT_GT(lowest, 0) << state.name;
    }
  }
}

TEST(Graphs, EachAttackSwingsAndLandsOnceWithinItsHoldTimeWithTheBladeAtTheFoe) {
  constexpr float kHoldTimes[] = {2, 1.7F, 1.1F, 2, 1.3F, 3.3F};

  // A place on the blade, 0.6 along the z axis of the right grip.
  constexpr Vec3 kSwordPoint{0, 0, 0.6F};
  Performer fighter(GladiatorGraph());
  fighter.animator->SetTrigger("fight");
  int blows = 0;
  int swings = 0;
  // The rush of the weapon is heard from this moment; it is loudest some 0.15 s in.
  double swungAt = 0;
  const World& world = fighter.rig->GetWorld();
  fighter.animator->OnEvent("SwingAnimationEvent", [&] {
    ++swings;
    swungAt = world.Time();
  });
  Vec3 foesChest{0, 1.25F, 0};
  for (int attack = 1; attack <= 6; ++attack) {
    const std::string number = std::to_string(attack);
    // The number is captured by value because the handlers outlive their round of the loop, and a
    // reference would name a later attack.
    fighter.animator->OnEvent("Attack" + number + "AnimationEvent", [&, attack] {
      ++blows;
      // Accepts a blow from 0.10 to 0.24 s after the swing began.
      EXPECT_NEAR(world.Time() - swungAt, 0.17, 0.07) << attack;
      // The event comes in the middle of an update, so the pose is marked stale to have the bones
      // worked out anew for this moment.
      fighter.rig->MarkPoseStale();
      EXPECT_LT(Distance(fighter.At(human::kGripRight, kSwordPoint), foesChest), 0.3F) << attack;
    });
    // Each attack must reach a near and a far foe; SetGap tells the animator the same distance at
    // which the chest is placed.
    for (float gap : {1.6F, 2.4F}) {
      blows = swings = 0;
      foesChest.z = gap;
      fighter.animator->SetGap(gap);
      fighter.animator->SetTrigger("attack" + number);
      fighter.stage.Run(kHoldTimes[attack - 1]);
      EXPECT_EQ(blows, 1);
      EXPECT_EQ(swings, 1);
      EXPECT_EQ(fighter.animator->StateName(), "guard");
    }
  }
}

TEST(Graphs, APlantedFootStaysPutAtAnyPaceAndHeading) {
  struct Case {
    GraphPtr graph;
    const Skeleton& skeleton;
    const char* boolean;
    Vec3 velocity;
    // The foot and sole default to a human's; the cow's row replaces both.
    int foot = human::kFootLeft;
    Vec3 sole{0, -0.08F, 0.13F};
  };
  const Skeleton& man = HumanSkeleton();
  constexpr auto kCow = quadruped::Species::kCow;
  const Case cases[] = {
      {PersonGraph(), man, "walk", {0, 0, 1}},
      {PersonGraph(), man, "walk", {0, 0, 0.6F}},
      {GladiatorGraph(), man, "run", {0, 0, 3}},
      {GladiatorGraph(), man, "fightwalk", {0, 0, -1.5F}},
      {GladiatorGraph(), man, "fightwalk", {1.2F, 0, 0.9F}},
      {QuadrupedGraph(kCow),
       QuadrupedSkeleton(kCow),
       "walk",
       {0, 0, 1},
       quadruped::kHindLowerLeft,
       {0, -0.42F, 0}},
  };
  for (const Case& gait : cases) {
    Performer walker(gait.graph, gait.skeleton);
    if (gait.boolean == std::string("fightwalk")) walker.animator->SetTrigger("fight");
    walker.animator->SetBool(gait.boolean, true);
    Object& figure = walker.rig->Owner();
    int planted = 0;
    for (int frame = 0; frame < 360; ++frame) {
      const Vec3 before = walker.At(gait.foot, gait.sole);
      // The test moves the figure itself, a sixtieth of a second's travel per frame, so the stride
      // has to be fitted to this movement for the foot to stay still in the world.
      figure.SetPosition(figure.Position() + gait.velocity / 60.0F);
      walker.stage.RunFrames(1);
      const Vec3 after = walker.At(gait.foot, gait.sole);
      // The first second is left out while the gait fades in. After that a foot counts as planted
      // when its sole is at ground level both before and after the frame.
      if (frame < 60 || std::max(before.y, after.y) > 0.001F) continue;
      ++planted;
      // At a pace of 1 the body moves about 0.017 in a frame, so a foot that was merely carried
      // along would miss this limit by far.
      EXPECT_LT(Distance(before, after), 0.002F) << gait.boolean << " at " << Length(gait.velocity);
    }
    // Keeps the test from passing with a foot that never touches the ground; 300 frames are looked
    // at.
    EXPECT_GT(planted, 40) << gait.boolean;
  }
}

TEST(Graphs, ASplashCutShortStillFreesTheBucket) {
  Performer hands(HandsGraph(), ArmsSkeleton());
  bool free = false;
  hands.animator->OnEvent("BucketHitableOn", [&] { free = true; });
  // The reset comes half a second into the splash, and the event may arrive at any point of the
  // three steps.
  for (const char* trigger : {"buckethit", "reset", "bucket"}) {
    hands.animator->SetTrigger(trigger);
    hands.stage.Run(0.5F);
  }
  EXPECT_TRUE(free);
}

}  // namespace
}  // namespace lanista::art
