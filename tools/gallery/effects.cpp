/*
 * Sets up the exhibits for surfaces, light and particles: a showcase, a quay with water, fire and
 * an outlined vase, and a set of particle cells. The scenes are handed over as functions that fill
 * a world, and kEffects adds them to the list.
 */
#include "art/kit/palette.h"
#include "art/kit/pen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/point_light.h"
#include "engine/render/world_sprite.h"
#include "exhibit.h"
#include "showcase.h"

namespace lanista::gallery {
namespace {

using namespace art;

void DrawQuay(const Pen& pen) {
  pen.Colored(kSand).At({0, -1, -4}).Block({30, 1, 20});
  pen.Mirror([](const Pen& side) {
    side.Colored(kTravertine).At({3, 0, 2}).Arch({4, 4, 0.7F}, 2, 3);
    // The profile pairs radius with height, ending in a rim 0.3 wide at height 1. The flames in
    // BuildQuay() are placed to match, so move both together.
    side.Colored(kBronze).At({1.5F, 0, -1}).Lathe({{0.25F, 0}, {0.05F, 0.15F}, {0.05F, 0.8F}, {0.3F, 1}});
  });
}

// Every kind of surface and light in one picture.
void BuildQuay(World& world) {
  Object& root = world.Root();
  root.AddChild("quay").Add<MeshRenderer>(BuildMesh(DrawQuay), DrawAs::kStill);
  const MeshPtr sea = BuildMesh([](const Pen& pen) {
    pen.Colored(kSea).Face({{-900, 0, 0}, {-900, 0, 900}, {900, 0, 900}, {900, 0, 0}});
  });
  root.AddChild("sea", {0, -0.6F, 0}).Add<MeshRenderer>(sea, DrawAs::kWater);

  Object& vase = root.AddChild("vase", {0, 0, -2});
  vase.Add<MeshRenderer>(BuildMesh([](const Pen& pen) {
    pen.Colored(kRoofTile).Lathe({{0.15F, 0}, {0.35F, 0.6F}, {0.12F, 0.95F}, {0.2F, 1.1F}}, 10);
  }));
  vase.Add<Outline>();

  // Same x and z as the bronze stands and their mirror images, and 0.05 above their rims.
  for (const float x : {-1.5F, 1.5F}) {
    Object& flame = root.AddChild("flame", {x, 1.05F, -1});
    flame.Add<ParticleEmitter>(Particles::kFire, ParticleEmitter::kLoop, 1.5F);
    flame.AddChild("light", {0, 0.4F, 0}).Add<PointLight>();
    WorldSprite& glow = flame.Add<WorldSprite>(nullptr, Vec2(1.6F));
    glow.glows = glow.facesView = true;
    glow.tint = {255, 150, 60, 110};
  }
}

std::vector<Build> Bursts() {
  std::vector<Build> cells;
  // These kinds go off once, when Burst() is called; the two further down are emitters left to run
  // without it. Together they make six cells.
  for (const Particles kind : {Particles::kBlood, Particles::kSplash, Particles::kDust, Particles::kSparks}) {
    cells.emplace_back([kind](World& world) {
      world.Root()
          .AddChild("burst", {0, 0.6F, 0})
          .Add<ParticleEmitter>(kind, ParticleEmitter::kBursts)
          .Burst();
    });
  }
  for (const Particles kind : {Particles::kFire, Particles::kSmoke}) {
    cells.emplace_back([kind](World& world) {
      world.Root().AddChild("loop", {0, 0.3F, 0}).Add<ParticleEmitter>(kind);
    });
  }
  return cells;
}

const Wing kEffects([](Exhibits& all) {
  all.push_back({.name = "showcase", .build = BuildShowcase, .warmUp = 1});
  all.push_back({.name = "effects-quay",
                 .build = BuildQuay,
                 .views = {{"street", {-1, 1.7F, -7}, {0, 1.8F, 0}}, {"sea", {8, 1.7F, 3}, {-2, 3, 20}}}});
  // The short warm-up lets the particles leave their starting point before the first frame.
  all.push_back({.name = "effects-particles",
                 .views = {{"", {0, 1.2F, 2}, {0, 0.7F, 0}}},
                 .floor = true,
                 .warmUp = 0.06F,
                 .frames = 8,
                 .seconds = 0.55F,
                 .cells = Bursts()});
});

}  // namespace
}  // namespace lanista::gallery
