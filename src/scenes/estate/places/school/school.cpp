/*
 * Lays out the walled school and collects in one School struct what the game needs from it.
 * BuildSchool makes the root, then runs the local helpers and the builders of the gatehouse, the
 * house and the training yard, each at its own place. Coordinates are in the root's frame, with +X
 * east and +Z north, while a helper that is handed a placed site works around that one. Usable
 * parts are returned or written into the School; the rest is scenery.
 */
#include "art/buildings/carpentry.h"
#include "art/buildings/fixtures.h"
#include "art/buildings/outbuildings.h"
#include "art/farm/farmland.h"
#include "art/furniture/frescoes.h"
#include "art/furniture/furniture.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "art/town/roofs.h"
#include "scenes/estate/places/furnishing.h"
#include "scenes/estate/places/school/school_parts.h"

namespace lanista::scenes {
namespace {

using namespace art;

// The middle lines of the four walls.
constexpr float kWest = -65.75F;
constexpr float kEast = -27.25F;
constexpr float kSouth = -63.75F;
constexpr float kNorth = -26.25F;
// Both gates are turned so that their own +Z points out of the school, east to the town and south
// to the farm. BorderAt relies on this, and so do the guard posts set out from the main gate.
constexpr Placement kMainGate{{kEast, 0, -45}, 90};
constexpr Placement kSouthGate{{-46, 0, kSouth}, 180};
constexpr float kSouthGateWidth = 5;
constexpr Vec3 kYard{-43, 0, -45};

void LayGround(const Site& site) {
  // This reaches 0.25 past the middle line of the wall on each side, so no gap shows at the foot
  // of the walls.
  Earth(site.At({-46.5F, 0, -45}), {39, 38});
  Paving(site.At({-29.7F, 0, -45}), {5.4F, 4.4F});
  Paving(site.At({-46.5F, 0, -31.9F}), {38, 2.2F});
  Paving(site.At({-46, 0, -59.9F}), {3.2F, 8.2F});
  // Joins the porch to the running track: it spans x = -55.55 to -53.65, where the porch ends at
  // -55.6 and the track at -43 - 10.5 = -53.5.
  Paving(site.At({-54.6F, 0, -45}), {1.9F, 3.2F});
}

void Walls(const Site& site) {
  constexpr WallStyle kStyle{.height = 3.4F};
  const float gate = kMainGate.position.z;
  const float postern = kSouthGate.position.x;
  // The runs go round from one side of the main gate to the other and leave two gaps. With the
  // gate at z = -45 and 9.6 wide, they stop at -40.2 and -49.8, where the towers end. The south
  // gap is x = -48.5 to -43.5, filled by the archway below.
  Wall(site, {kEast, 0, gate + kGatehouseWidth / 2}, {kEast, 0, kNorth}, kStyle);
  Wall(site, {kEast, 0, kNorth}, {kWest, 0, kNorth}, kStyle);
  Wall(site, {kWest, 0, kNorth}, {kWest, 0, kSouth}, kStyle);
  Wall(site, {kWest, 0, kSouth}, {postern - kSouthGateWidth / 2, 0, kSouth}, kStyle);
  Wall(site, {postern + kSouthGateWidth / 2, 0, kSouth}, {kEast, 0, kSouth}, kStyle);
  Wall(site, {kEast, 0, kSouth}, {kEast, 0, gate - kGatehouseWidth / 2}, kStyle);

  // Each mural fills a bay between two piers.
  for (const float z : {-33.22F, -37.87F, -52.12F, -56.77F}) {
    DrawFresco(site.At({kEast - 0.27F, 2.2F, z}, -90).Draw(), {3.4F, 1.8F}, kWallRed, Motif::kDuel);
  }

  const Site south = site.At(kSouthGate);
  Archway(south, {kSouthGateWidth, 4.4F, 1}, {3, 3.7F});
  GableRoof(south.Draw().At({0, 4.6F, 0}), {kSouthGateWidth, 1.2F}, 0.4F);
  for (const float yaw : {0.F, 180.F}) {
    for (const float x : {-2.05F, 2.05F}) WallTorch(south.Turned(yaw).At({x, 2, 0.5F}));
  }
}

Border BorderAt(const Site& gate) {
  constexpr Vec3 kSlab{5, 4, 0.3F};
  // The slabs are 0.3 thick, which leaves 1.2 clear between them, and 5 wide, which covers both
  // openings (3.6 and 3). Swapping the two would report the wrong side.
  return {VolumeOn(gate.At({0, 0, -0.75F}), kSlab), VolumeOn(gate.At({0, 0, 0.75F}), kSlab)};
}

Hut BuildHut(const Site& site, const std::string& name, Vec3 size) {
  static const MeshPtr kLeaf = BuildMesh([](const Pen& pen) { DoorLeaf(pen, kHutDoorway, kPlank); });
  Hut hut{StakeOut(site, name, size)};
  // The door hangs on the building's own object, so it belongs to the hut and not to the bare
  // plot. The turn of 180 makes the leaf reach back across the doorway, and -95 then swings it
  // inward.
  const Site jamb = Site(*hut.building).At({kHutDoorway.x / 2, 0, size.z / 2 - 0.12F}, 180);
  hut.door = HangDoor(jamb, name + "Door", kLeaf, kHutDoorway, -95);
  hut.doorstep = site.Spot({0, 0, size.z / 2 + 0.9F}, 180);
  // `inside` is still unset here. Huts fills it, as it differs between a shed and the toilet.
  return hut;
}

void Huts(const Site& site, School& school) {
  constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  constexpr Color kTrims[] = {kWallRed, kSea, kOlive, kPurple};
  // kNumerals needs an entry for each shed, while the trims repeat after four: shed V has the
  // colour of shed I. At 4.1 apart the sheds run from x = -56.2 to -31.6.
  for (size_t i = 0; i < school.sheds.size(); ++i) {
    const Site plot = site.At({-56.2F + 4.1F * float(i), 0, -28.7F}, 180);
    Hut& shed = school.sheds[i] = BuildHut(plot, "shed" + std::to_string(i + 1), kShedSize);
    Shed(Site(*shed.building), kNumerals[i], kTrims[i % std::size(kTrims)]);
    shed.inside = plot.Spot(kShedCot + kUp * kCotSize.y);
  }
  // Each torch is halfway between two sheds, as in (-56.2 - 52.1) / 2 = -54.15, and so in front of
  // no door. Move them if the spacing changes.
  for (const float x : {-54.15F, -45.95F, -37.75F}) Torch(site.At({x, 0, -31.3F}));
  const Site plot = site.At({-62.6F, 0, -28.9F}, 180);
  school.toilet = BuildHut(plot, "toilet", kLatrineSize);
  Latrine(Site(*school.toilet.building));
  school.toilet.inside = plot.Spot(kLatrineSeat);
}

ForgeSite BuildForge(const Site& site) {
  ForgeSite forge{StakeOut(site, "forge", kForgeSize)};
  Forge(Site(*forge.building));
  forge.waitWithout = site.Spot({1.6F, 0, 3.6F});
  forge.wait = site.Spot({1.6F, 0, 1.3F});
  forge.anvil = site.Spot(kForgeAnvil - kForward * 0.7F);
  return forge;
}

// The site is in the middle of the portico's floor; its four bays are the staff's.
StaffSpots Portico(const Site& site) {
  constexpr Vec2 kFloor{14.4F, 3.8F};
  constexpr float kColumnHeight = 2.6F;
  Paving(site, kFloor, kTravertine, 0.9F);
  Colonnade(site, {-6.8F, 0, 1.55F}, {6.8F, 0, 1.55F}, 5, kColumnHeight);
  LeanToRoof(site.Draw().At({0, kColumnHeight + kBeamHeight, 0}), kFloor, 1);
  // Heightens the school's south wall behind the roof: the site is at z = -61.6, so this stands at
  // -63.7, from just under the wall's top at 3.4 up to 4.15.
  site.Draw(kPlaster).At({0, 3.3F, -2.1F}).Block({kFloor.x, 0.85F, 0.46F});
  // The bays are centred at -5.1, -1.7, 1.7 and 5.1, midway between the five columns, which are
  // also 3.4 apart.
  const auto bay = [&](int index) { return site.At({3.4F * (float(index) - 1.5F), 0, -1.1F}); };

  Table(bay(0));
  const Pen drafting = bay(0).Draw().At({0, 0.85F, 0});
  drafting.Colored(kParchment).Turned(8).Block({1.1F, 0.01F, 0.6F});
  drafting.Colored(kMarble).At({0.3F, 0, 0}).Block({0.3F, 0.22F, 0.4F});
  drafting.Colored(kRoofTile).At({0.3F, 0.22F, 0}).Extrude({{-0.2F, 0}, {0.2F, 0}, {0, 0.12F}}, 0.46F);
  DrawLadder(bay(0).Draw().At({1.4F, 0, -0.2F}).Rotated(-11, 0, 0), 2.8F);

  Put(bay(1).At({-0.4F, 0, 0}, 90), kCotSize, [](const Pen& pen) { DrawCot(pen, kLinen); });
  Put(bay(1).At({1.35F, 0, -0.5F}), {1.1F, 2, 0.4F}, [](const Pen& pen) { DrawPotShelves(pen, 1); });
  Stores(bay(2));
  Put(bay(3).At({0.6F, 0, -0.2F}), {0.8F, 0.9F, 0.8F}, [](const Pen& pen) { Barrel(pen); });
  Put(bay(3).At({-0.4F, 0, -0.2F}, 15), Vec3(0.7F), [](const Pen& pen) { Crate(pen); });
  DrawToolBoard(bay(3).Draw().At({0, 0.3F, -0.72F}));
  for (const float x : {-3.4F, 3.4F}) WallTorch(site.At({x, 2.1F, -1.85F}));

  // 3 in front of a bay is z = 1.9, the front edge of the floor, past the columns at 1.55.
  const auto before = [&](int index) { return bay(index).Spot({0, 0, 3}); };
  return {.architect = before(0), .medic = before(1), .trader = before(2), .bandit = before(3)};
}

void MessCorner(const Site& site) {
  Paving(site, {5.6F, 6.4F}, kFlagstone, 0.8F);
  Pergola(site.Turned(90), {5.4F, 2.7F, 4.2F});
  Table(site.Turned(90), {3, kTableHeight, 0.9F});
  for (const float x : {-0.95F, 0.95F}) Bench(site.At({x, 0, 0}, 90), 2.8F);
  Rng random = site.Dice();
  for (const float z : {-0.8F, 0.7F}) DrawMeal(site.Draw().At({0, kTableHeight, z}), random);
}

void Greenery(const Site& site) {
  UmbrellaPine(site.At({-62.5F, 0, -35.6F}), 11);
  OliveTree(site.At({-30, 0, -34.8F}));
  OliveTree(site.At({-63.2F, 0, -61.5F}), 4.5F);
  for (const Vec3 at : {Vec3{-58.2F, 0, -37.2F}, Vec3{-58.2F, 0, -52.6F}, Vec3{-49.2F, 0, -62.4F},
                        Vec3{-28.7F, 0, -27.8F}, Vec3{-59.6F, 0, -27.6F}}) {
    Cypress(site.At(at), 7.5F);
  }
  for (const Vec3 at : {Vec3{-28.4F, 0, -39.2F}, Vec3{-28.4F, 0, -50.8F}, Vec3{-64.4F, 0, -37.4F},
                        Vec3{-60.5F, 0, -37.4F}, Vec3{-59.6F, 0, -62.5F}, Vec3{-28.5F, 0, -36.6F}}) {
    Bush(site.At(at), 1, at.x > -40 ? kWallRed : kLinen);
  }
  for (const Vec3 at : {Vec3{-61, 0, -35.5F}, Vec3{-31, 0, -36}, Vec3{-31, 0, -54}, Vec3{-54, 0, -55.5F},
                        Vec3{-53.5F, 0, -35.5F}}) {
    Weeds(site.At(at), {5, 4}, 14);
  }
}

}  // namespace

School BuildSchool(Object& parent) {
  School school{.root = &parent.AddChild("School")};
  const Site site(*school.root);
  LayGround(site);
  Walls(site);
  Greenery(site);
  Huts(site, school);
  MessCorner(site.At({-62, 0, -55.8F}));

  const Site gate = site.At(kMainGate);
  school.gateway = gate.Spot();
  school.gate = BuildGatehouse(gate);
  SwingOpen(school.gate);
  school.townBorder = BorderAt(gate);
  school.farmBorder = BorderAt(site.At(kSouthGate));
  school.house = BuildMastersHouse(site.At({-61.8F, 0, -45}, 90));
  school.yard = BuildTrainingYard(site.At(kYard));
  school.forge = BuildForge(site.At({-54.6F, 0, -60.9F}));

  // Portico returns a whole StaffSpots without the doctore and the camel. Those two must be set
  // after this line, or it would overwrite them.
  school.staff = Portico(site.At({-35.2F, 0, -61.6F}));
  school.staff.doctore = site.Spot({-31.3F, 0, -48.3F}, 20);
  school.staff.camel = site.Spot({-30.4F, 0, -55.6F}, -20);
  Put(site.At({-28.2F, 0, -54}, 90), {2, 0.55F, 0.7F},
      [](const Pen& pen) { DrawTrough(pen, 2, kStone, kSea); });
  Put(site.At({-28.3F, 0, -57}, 80), kBaleSize, DrawHayBale);

  const Site well = site.At({-30.7F, 0, -40.2F}, -120);
  school.well = &Furnish(well, "Well", {kWellRadius * 1.8F, 2.4F, kWellRadius * 1.8F}, DrawWell);
  school.bucket = well.Spot({-1.55F, 0, 0.5F});

  school.guardPosts = {gate.Spot({-2.9F, 0, 2}), gate.Spot({2.9F, 0, 2}), site.Spot({-48.2F, 0, -60.5F}, 45)};
  school.guardRound = {site.Spot({-33, 0, -32}), site.Spot({-55, 0, -32}), site.Spot({-46, 0, -57}),
                       site.Spot({-30, 0, -45})};
  return school;
}

}  // namespace lanista::scenes
