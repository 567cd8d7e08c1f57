/*
 * Times whole frames, frames with falling figures, navigation bakes and path searches. MakeTown
 * produces the geometry; BuildTown turns it into a scene with moving components for the two frame
 * benchmarks, while the other two give it straight to the baker. The scene and the path search use
 * seed 0, so their streets and crates stay the same from run to run, and only the bake varies
 * them. Engines, and the mesh for the path search, are made before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "art/motion/ragdoll.h"
#include "art/motion/skeletons.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/rig.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_baker.h"
#include "engine/physics/capsule_mover.h"

// What the engine costs without drawing, in a made-up town as large and as busy as the game's.
namespace lanista {
namespace {

constexpr float kTownWidth = 130;
// Direct children of the root. Ground, trigger, player, 3,000 boxes, 500 steppers and 40 walkers
// make 3,543; empty objects fill up the rest.
constexpr int kObjects = 5000;
constexpr int kSteppers = 500;
constexpr int kWalkers = 40;
constexpr float kFrame = 1.0F / 60;
constexpr IntKey kUnchangingKey{"unchanging"};

// Like the game's managers, it stores its value every frame whether or not that has changed.
class Stepper : public Component {
  void OnFrame() override {
    Owner().SetLocalRotation(Yaw(angle_ += 30 * DeltaTime()));
    // All steppers write the same value to the same key, so after the first frame no write changes
    // anything. TownFrame relies on this when it counts commits.
    Store().Set(kUnchangingKey, 1);
  }

  float angle_ = 0;
};

// One of 81 crossings, from -52 to 52 each way. House centres are shifted by half a step of 13, so
// a crossing is about 9.2 from the nearest ones, while crates reach at most about 6.2 from theirs.
Vec3 RandomStreetCorner(Rng& random) {
  return Vec3(random.IntInclusive(-4, 4), 0, random.IntInclusive(-4, 4)) * 13.0F;
}

class Stroller : public Component {
 public:
  explicit Stroller(NavAgent& agent) : agent_(agent) {}

  void OnFrame() override {
    if (agent_.RemainingDistance() == 0) goal_ = RandomStreetCorner(Random());
    // Set on every frame, new or not, so the cost of repeating a destination is measured too.
    agent_.SetDestination(goal_);
  }

 private:
  NavAgent& agent_;
  Vec3 goal_{0};
};

// Walks in circles, and looks at what is ahead.
class Player : public CapsuleMover {
  void OnFrame() override {
    // Turning 20 degrees a second closes the circle in 18 seconds; at 3.5 a second that is 63
    // round, a radius of about 10.
    const Vec3 forward = Yaw(float(GetWorld().Time()) * 20) * kForward;
    Move((forward * 3.5F - kUp * 5.0F) * DeltaTime());
    // Nothing uses the results, so without DoNotOptimize the compiler could drop the casts.
    benchmark::DoNotOptimize(SphereCast(GetWorld(), Owner().Position() + kUp, 0.1F, -kUp, 1));
    benchmark::DoNotOptimize(Raycast(GetWorld(), Owner().Position() + kUp, forward, 5));
  }
};

// A hundred houses, each with a doorway and heaps of crates: 3,000 boxes.
NavGeometry MakeTown(uint64_t seed) {
  Rng random(seed);
  NavGeometry town{.ground = {Shape::Box({kTownWidth, 1, kTownWidth}, {0, -0.5F, 0})}};
  for (int i = 0; i < 100; ++i) {
    // Ten by ten centres from -58.5 to 58.5, which keeps the houses on a ground that ends at 65.
    const Placement house{Vec3(float(i % 10) - 4.5F, 0, float(i / 10) - 4.5F) * 13.0F, random.Range(0, 360)};
    const auto add = [&](Vec3 size, float x, float z) {
      // Half the height as y stands each box on the ground, whose top is at 0.
      town.obstacles.push_back(Shape::Box(size, house.ToWorld({x, size.y / 2, z}), Yaw(house.yaw)));
    };
    add({6, 3, 0.3F}, 0, 3);
    for (const float side : {-1.0F, 1.0F}) {
      add({0.3F, 3, 6}, side * 3, 0);
      // Each piece covers 0.6 to 3.0 from the middle, which leaves a doorway 1.2 wide.
      add({2.4F, 3, 0.3F}, side * 1.8F, -3);
    }
    for (int crate = 0; crate < 25; ++crate)
      add(Vec3(random.Range(0.3F, 0.8F)), random.Range(-4, 4), random.Range(2, 4));
  }
  return town;
}

GraphPtr MakeGait() {
  const auto swing = [](float time, const Cues& /*cues*/, Pose& pose) {
    // Zero at both ends of the clip, so the loop has no jump. At 0.25, where the step event falls,
    // the thighs are at 30 and -30 degrees.
    const float angle = 30 * std::sin(2 * kPi * time);
    pose[art::human::kThighLeft].rotation = Euler(angle, 0, 0);
    pose[art::human::kThighRight].rotation = Euler(-angle, 0, 0);
  };
  const AnimationClip walk{
      .length = 1, .loops = true, .bones = swing, .events = {{0.25F, "step"}}, .groundSpeed = 1};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.states = {{"walk", walk}}});
}

Object& AddFigure(World& world, Vec3 position) {
  Object& figure = world.Root().AddChild("figure", position);
  figure.Add<Rig>(art::HumanSkeleton());
  return figure;
}

void BuildTown(World& world) {
  const NavGeometry town = MakeTown(0);
  const GraphPtr gait = MakeGait();
  Object& root = world.Root();
  root.AddChild().Add<Collider>(town.ground.front(), ColliderRole::kGround);
  root.AddChild().Add<Collider>(Shape::Box({50, 6, 50}), ColliderRole::kTrigger);
  root.AddChild().Add<Player>();
  for (const Shape& shape : town.obstacles) root.AddChild().Add<Collider>(shape);
  for (int i = 0; i < kSteppers; ++i) root.AddChild().Add<Stepper>();
  for (int i = 0; i < kWalkers; ++i) {
    Object& walker = AddFigure(world, RandomStreetCorner(world.GetServices().random));
    walker.Add<Animator>(gait);
    walker.Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
    walker.Add<Stroller>(walker.Add<NavAgent>());
  }
  while (root.Children().size() < kObjects) root.AddChild();
}

// The budget is 0.5 ms at time scale 1, and no write to the disk.
void TownFrame(benchmark::State& state) {
  Engine engine({{"Town", BuildTown}}, {});
  engine.GetWorld().SetTimeScale(float(state.range()));
  // The first frame stores the key for the first time, which is a real change, so it has to run
  // before the commits are counted.
  engine.Frame(kFrame);
  const int commits = engine.store.CommitCount();
  for (auto _ : state) engine.Frame(kFrame);
  state.counters["commits"] = engine.store.CommitCount() - commits;
  if (engine.store.CommitCount() != commits)
    state.SkipWithError("A frame that changed nothing wrote to the store");
}
BENCHMARK(TownFrame)->ArgName("timeScale")->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond);

void TownFrameWithFourFalling(benchmark::State& state) {
  Engine engine({{"Town", BuildTown}}, {});
  std::vector<Ragdoll*> fallen;
  for (int i = 0; i < 4; ++i) {
    fallen.push_back(&AddFigure(engine.GetWorld(), {float(i), 0, 13}).Add<Ragdoll>(art::HumanRagdoll()));
  }
  for (auto _ : state) {
    for (Ragdoll* ragdoll : fallen) {
      // A figure that has come to rest is raised and made limp again, so that the loop does not
      // end up timing settled bodies.
      if (ragdoll->IsAtRest()) ragdoll->Recover();
      ragdoll->GoLimp(kForward * 400.0F);
    }
    engine.Frame(kFrame);
  }
}
BENCHMARK(TownFrameWithFourFalling)->Unit(benchmark::kMillisecond);

// Each town is a new one, or the baker would answer from memory.
void NavMeshBake(benchmark::State& state) {
  // The library may call this function several times with growing iteration counts. Seeding with
  // the count keeps a longer run from starting with the towns of a shorter one.
  Rng seeds(uint64_t(state.max_iterations));
  // Making the town is inside the timing, so the result includes it.
  for (auto _ : state) benchmark::DoNotOptimize(BakeNavMesh(MakeTown(seeds.Next())));
}
// Process CPU time covers every thread, so it would include work done off the calling one.
BENCHMARK(NavMeshBake)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void PathAcrossTown(benchmark::State& state) {
  const NavMesh mesh(BakeNavMesh(MakeTown(0)));
  Rng random;
  for (auto _ : state) {
    const NavPath path = mesh.FindPath(RandomStreetCorner(random), RandomStreetCorner(random));
    // Crossings are clear of houses and crates, so an incomplete path means a broken mesh or
    // search, and its time would mean nothing.
    if (!path.complete) state.SkipWithError("A street corner cannot be reached");
  }
}
BENCHMARK(PathAcrossTown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lanista
