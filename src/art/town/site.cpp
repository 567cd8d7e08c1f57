/*
 * Turns placed spots into scene objects. Copies of a Site share one Plot, which keeps a mesh for
 * each cell and sheet, while placement and anchor belong to the single copy. Drawing asks PenFor
 * for the cell's mesh, made on first use, and gets a pen already moved to the spot. Colliders,
 * floors and fires are separate children of the root.
 */
#include "art/town/site.h"

#include <map>
#include <tuple>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/point_light.h"

namespace lanista::art {
namespace {

// Each cell is one mesh, and so changes its level of detail as one.
constexpr float kCellSize = 6;
constexpr float kSmallestFromAfar = 0.95F;
constexpr const char* kNightLightTag = "nightlight";
constexpr const char* kGroundTags[] = {"dirt", "wood", "stone"};

}  // namespace

// When the last copy of a site goes, its meshes are finished.
struct Site::Plot {
  // Held by reference, so the root object must outlive every copy of the site.
  Object& root;
  std::map<std::tuple<int, int, Sheet>, std::shared_ptr<Mesh>> cells{};

  ~Plot() {
    for (const auto& [cell, mesh] : cells) mesh->Trim();
  }
};

// The temporary Plot is destroyed right after being copied. Its destructor has nothing to trim
// then, as no cell exists yet.
Site::Site(Object& root) : plot_(std::make_shared<Plot>(Plot{root})) {}

Site Site::At(Vec3 offset, float yaw) const {
  Site site = *this;
  site.placement_ = placement_.ToWorld(offset, yaw);
  return site;
}

// A heading points +Z at the target; taking off 90 degrees points +X there instead.
Site Site::Between(Vec3 from, Vec3 to) const { return At((from + to) / 2.0F, Heading(to - from) - 90); }

Site Site::Whole() const {
  Site site = *this;
  site.anchor_ = placement_.position;
  return site;
}

Pen Site::PenFor(Sheet sheet) const {
  // Rounding centres the cells on multiples of 6: x = 7 falls in cell 1, which spans 3 to 9.
  // Height is left out of the key, so storeys above each other share a mesh.
  const Vec3 cell = glm::round(anchor_.value_or(placement_.position) / kCellSize);
  std::shared_ptr<Mesh>& mesh = plot_->cells[{int(cell.x), int(cell.z), sheet}];
  if (!mesh) {
    mesh = std::make_shared<Mesh>();
    Object& object = plot_->root.AddChild("Scenery");
    object.Add<MeshRenderer>(mesh, DrawAs::kStill).castsShadow = sheet == Sheet::kScenery;
    if (sheet == Sheet::kNightGlow) object.SetTag(kNightLightTag);
  }
  return Pen(*mesh).At(placement_).DropsBelow(kSmallestFromAfar);
}

Pen Site::Draw(Color color) const { return PenFor(Sheet::kScenery).Grounded().Colored(color); }
Pen Site::DrawGround(Color color) const { return PenFor(Sheet::kGround).Colored(color); }
Pen Site::DrawNightGlow(Color color) const { return PenFor(Sheet::kNightGlow).Glowing().Colored(color); }

Object& Site::Solid(Vec3 size) const {
  Object& object = Child("Solid");
  object.Add<Collider>(Shape::Box(size, {0, size.y / 2, 0}));
  return object;
}

Object& Site::Floor(Vec2 size, Ground ground) const {
  Object& object = Child("Floor");
  // The tags are looked up by the enum's value, so their order must match Ground.
  object.SetTag(kGroundTags[int(ground)]);
  object.Add<Collider>(Shape::Box({size.x, 0.5F, size.y}, {0, -0.25F, 0}), ColliderRole::kGround);
  return object;
}

Object& Site::Fire(float scale, float range) const {
  // Built on the first call and shared by all fires, so size is set on the flame's object and not
  // in the mesh.
  static const MeshPtr kFlame = BuildMesh([](const Pen& pen) {
    pen.Glowing().Grain(0.12F).Colored(Rgb(0xFFB43C)).Lathe({{0.05F, -0.02F}, {0.09F, 0.08F}, {0, 0.3F}}, 5);
  });
  Object& fire = Child("Fire");
  fire.SetTag(kNightLightTag);
  fire.Add<ParticleEmitter>(Particles::kFire, ParticleEmitter::kLoop, scale);
  Object& flame = fire.AddChild("Flame");
  flame.SetLocalScale(Vec3(scale));
  flame.Add<MeshRenderer>(kFlame).castsShadow = false;
  fire.AddChild("Light", {0, 0.3F, 0.2F}).Add<PointLight>().range = range;
  return fire;
}

Object& Site::Child(std::string name) const { return plot_->root.AddChild(std::move(name), placement_); }

Placement Site::Spot(Vec3 offset, float yaw) const {
  const Placement local = placement_.ToWorld(offset, yaw);
  return {TransformPoint(plot_->root.WorldMatrix(), local.position),
          Heading(plot_->root.Forward()) + local.yaw};
}

Rng Site::Dice() const {
  // The seed is the world position in tenths of a metre, without the yaw. Sites that round to the
  // same tenth get the same sequence, and moving the root changes how everything on it turns out.
  const glm::ivec3 spot(glm::round(Spot().position * 10.0F));
  return Rng(uint64_t(spot.x) * 73856093U + uint64_t(spot.y) * 19349663U + uint64_t(spot.z) * 83492791U);
}

std::vector<Object*> NightLights(const Object& root) {
  std::vector<Object*> fires;
  root.Visit([&](Object& object) {
    if (object.Tag() == kNightLightTag) fires.push_back(&object);
  });
  return fires;
}

}  // namespace lanista::art
