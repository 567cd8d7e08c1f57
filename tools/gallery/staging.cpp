/*
 * Turns an exhibit and one of its scene builders into a running engine. Stage lights and builds
 * the world, then settles on a camera: the given view, else the scene's own, else one fitted to
 * the subject's measured bounds. After that it adds the floor if wanted and lets the warm-up time
 * pass through Run.
 */
#include "staging.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace lanista::gallery {
namespace {

Bounds SubjectBounds(World& world) {
  Bounds all;
  const auto include = [&all](const MeshPtr& mesh, const Object& owner) {
    if (!mesh) return;
    for (const Vertex& vertex : mesh->vertices)
      all.Include(TransformPoint(owner.WorldMatrix(), vertex.position));
    // A figure already drawn keeps only its bounds.
    if (!mesh->vertices.empty() || mesh->bounds.IsEmpty()) return;
    // Bits 0, 1 and 2 of corner pick max or min in x, y and z, so corner 5 is max x, min y, max z.
    // All eight are needed, since a turned box can reach furthest at any of them.
    for (int corner = 0; corner < 8; ++corner) {
      const Bounds& box = mesh->bounds;
      const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z);
      all.Include(TransformPoint(owner.WorldMatrix(), point));
    }
  };
  for (const MeshRenderer* renderer : world.FindAll<MeshRenderer>())
    include(renderer->mesh, renderer->Owner());
  for (const Rig* rig : Rig::AllIn(world)) include(rig->MergedMesh(), rig->Owner());
  // A world with nothing to measure gets a box 2 wide about the origin, so Framing still has a
  // subject.
  return all.IsEmpty() ? Bounds{Vec3(-1), Vec3(1)} : all;
}

// Backs away until every corner of the subject is in the picture.
View Framing(const Bounds& subject, Resolution size, float margin) {
  constexpr float kLens = 30;
  const Quat rotation = Euler(14, 205, 0);
  const Vec2 slope = std::tan(Radians(kLens / 2)) / margin * Vec2(float(size.width) / float(size.height), 1);
  float distance = 0.1F;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec3 seen = Inverse(rotation) * (subject.Size() * side * 0.5F);
    // A corner fits when its offset is at most slope times its depth, distance + seen.z; this
    // solves that for distance and keeps the largest. At 1280 by 800 and margin 1.04, slope.y is
    // about 0.26, so a corner 1 up and 1 nearer than the centre needs about 4.9.
    distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
  }
  return {"", subject.Center() - rotation * kForward * distance, subject.Center(), kLens};
}

void AddFloor(World& world) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    mesh->vertices.push_back({.position = {corner.x * 300, -0.002F, corner.y * 300}, .color = Rgb(0xD9BC85)});
    mesh->bounds.Include(mesh->vertices.back().position);
  }
  mesh->indices.fill({0, 1, 2, 0, 2, 3});
  world.Root().AddChild("floor").Add<MeshRenderer>(mesh, DrawAs::kStill).castsShadow = false;
}

void AddCamera(World& world, const View& view) {
  Object& object = world.Root().AddChild("galleryCamera", view.from);
  object.LookAt(view.at);
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = view.fieldOfView;
  // Pulled in for close subjects: one 0.2 away gets a near plane of at most 0.05, so its front
  // isn't cut off.
  camera.nearPlane = std::min(camera.nearPlane, Distance(view.from, view.at) / 4);
  camera.priority = 1000;
}

}  // namespace

std::unique_ptr<Engine> Stage(const Exhibit& exhibit, const Build& build, const View* view,
                              const Settings& settings) {
  // Holds Stage's arguments by reference, so they must be alive whenever the engine runs it. build
  // comes last, so lighting or quality that a scene sets itself wins over these.
  const auto furnish = [&](World& world) {
    if (settings.night) LightingOf(world) = Lighting::Night();
    // A subject on its own is seen from the north, so the sun comes round to light its front.
    if (!view || exhibit.floor || !exhibit.cells.empty())
      LightingOf(world).sunDirection = {0.35F, -0.68F, -0.64F};
    world.GetServices().display.quality = settings.quality;
    build(world);
  };
  auto engine = std::make_unique<Engine>(std::vector<SceneDefinition>{{exhibit.name, furnish}},
                                         Engine::Options{.screen = settings.size, .touch = settings.touch});
  World& world = engine->GetWorld();
  if (view) {
    AddCamera(world, *view);
  } else if (!Camera::Main(world)) {
    AddCamera(world, Framing(SubjectBounds(world), settings.size, exhibit.frames > 1 ? 1.3F : 1.04F));
  }
  // Added after Framing has measured the world: the floor is 600 units across and would push the
  // camera far back.
  if (exhibit.floor) AddFloor(world);
  engine->Frame(0);
  Run(*engine, exhibit.warmUp);
  return engine;
}

void Run(Engine& engine, float seconds) {
  // Rounds up, so a step is no longer than 1/60 second and the steps still add up to seconds:
  // 0.025 becomes two of 0.0125. Zero seconds makes no steps, and so no division by zero.
  const int steps = int(std::ceil(seconds * 60));
  for (int i = 0; i < steps; ++i) engine.Frame(seconds / float(steps));
}

}  // namespace lanista::gallery
