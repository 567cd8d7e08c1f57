/*
 * Builds the gate in the east wall: gatehouse, two towers, the road through it, and spots for the
 * guards and for arrivals. Everything is placed in one frame whose +z points west into the town,
 * so negative z is the country beyond.
 */
#include "scenes/estate/places/town_gate.h"

#include "art/landmarks/fortifications.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "art/town/roofs.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr Vec3 kGatehouse{7, 6.4F, 3};
constexpr Vec2 kPassage{4.4F, 5};

void BuildGatehouse(const Site& gate) {
  Archway(gate, kGatehouse, kPassage, kRampart);
  const Pen pen = gate.Draw(kRampart);
  Inscription(pen.At({0, 5.95F, kGatehouse.z / 2}).Colored(kWallRed), "PORTA ROMANA", 0.4F);
  const Pen gallery = pen.At({0, kGatehouse.y + 0.2F, 0});
  // Three arches, each 2 m wide, side by side make the 6 m that the roof above covers.
  for (float x : {-2.0F, 0.0F, 2.0F}) gallery.At({x, 0, 0}).Arch({2, 2.3F, kGatehouse.z - 0.4F}, 1.2F, 1.9F);
  GableRoof(gallery.At({0, 2.3F, 0}), {6, kGatehouse.z - 0.4F}, 0.8F);

  // The grate is down: the road beyond is only to be seen.
  pen.At({0, 0, -0.6F}).Scaled({1.1F, 1.5F, 1.5F}).Mirror([](const Pen& side) {
    // Scaled, a leaf is 2.2 by 4.95, so the mirrored pair fills the 4.4 m passage and nearly its 5
    // m height.
    BarredLeaf(side, {2, 3.3F});
  });
  // The bars are only drawn; this block is what closes the passage.
  gate.At({0, 0, -0.6F}).Solid({kPassage, 0.3F});
  for (float side : {-1.0F, 1.0F}) {
    Tower(gate.At({side * 5.5F, 0, 0}), 11);
    Banner(gate.Draw().At({side * 5.5F, 7.6F, 2.55F}), {1.6F, 3.6F});
    WallTorch(gate.At({side * 3.6F, 2.3F, 2.55F}));
  }
}

}  // namespace

TownGate BuildTownGate(Object& parent) {
  TownGate place{.root = &parent.AddChild("TownGate")};
  const Site gate = Site(*place.root).At({49, 0, -56}, -90);
  BuildGatehouse(gate);
  // Runs from 21 m outside to 29 m inside.
  Road(gate.At({0, 0, 4}), {5, 50});
  for (float side : {-1.0F, 1.0F}) {
    for (float z : {-8.0F, -15.0F, -22.0F}) Cypress(gate.At({side * 4, 0, z}), 8);
  }
  place.arrival = gate.Spot({0, 0, 3});
  place.guards = {gate.Spot({-2.9F, 0, 3.4F}), gate.Spot({2.9F, 0, 3.4F})};
  return place;
}

}  // namespace lanista::scenes
