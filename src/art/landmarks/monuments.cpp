/*
 * Builds the town's monuments: a temple, a fountain, a stoa and a triumphal arch, with Pediment
 * open to other code as well. Each function works out its layout from a few constants or
 * arguments, draws through pens taken from its site, and where needed adds plain solids that stand
 * in for the detailed shapes. Eagle is drawn at one size and scaled by its callers to crown the
 * arch and fill the gable.
 */
#include "art/landmarks/monuments.h"

#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/masonry.h"
#include "art/town/props.h"
#include "art/town/roofs.h"

namespace lanista::art {
namespace {

constexpr Color kSpring = Rgb(0x5DB4C4);

void Eagle(const Pen& pen) {
  pen.Extrude({{0, -0.55F},
               {0.2F, -0.6F},
               {0.12F, -0.25F},
               {0.18F, 0.1F},
               {0.08F, 0.42F},
               {-0.2F, 0.36F},
               {-0.08F, 0.26F},
               {-0.18F, 0.1F},
               {-0.12F, -0.25F},
               {-0.2F, -0.6F}},
              0.14F);
  pen.Mirror([](const Pen& side) {
    // The wing starts at x 0.1, inside the body, so that no gap shows at the shoulder.
    side.Extrude({{0.1F, 0.15F},
                  {0.5F, 0.42F},
                  {1.3F, 0.34F},
                  {0.98F, 0.18F},
                  {1.08F, 0.08F},
                  {0.72F, 0.02F},
                  {0.76F, -0.14F},
                  {0.1F, -0.15F}},
                 0.08F);
  });
}

}  // namespace

void Pediment(const Pen& pen, Vec2 footprint, const char* words, Color stone, Color field) {
  const float frieze = 0.2F + footprint.x * 0.07F;
  const float rise = footprint.x * 0.2F;
  const float front = footprint.y / 2;
  const Pen marble = pen.Colored(stone);
  marble.Block({footprint.x, frieze, footprint.y});
  Inscription(pen.At({0, frieze * 0.47F, front}).Colored(field), words, frieze * 0.48F);
  const Pen cornice = marble.At({0, frieze, 0});
  cornice.Block({footprint.x + 0.6F, 0.2F, footprint.y + 0.6F});
  // The loop below draws one block more than this, so that both corners get one. The width must be
  // at least 0.4, or the spacing would divide by zero.
  const int dentils = int(footprint.x / 0.4F);
  for (int i = 0; i <= dentils; ++i) {
    cornice.Only(Detail::kNearOnly)
        .At({footprint.x * (float(i) / float(dentils) - 0.5F), -0.06F, front + 0.08F})
        .Box({0.18F, 0.12F, 0.2F});
  }
  const Pen gable = cornice.At({0, 0.3F, 0});
  // Turned a quarter so that the gable faces front, which is why depth and width change places.
  GableRoof(gable.Turned(90), {footprint.y, footprint.x}, rise, field);
  gable.Mirror([&](const Pen& side) {
    side.Beam({footprint.x / 2 + 0.45F, -0.15F, front + 0.1F}, {0, rise + 0.02F, front + 0.1F}, {0.6F, 0.3F});
  });
  Eagle(gable.Colored(kGold).At({0, rise * 0.36F, front + 0.06F}).Scaled(rise * 0.55F));
  gable.Colored(kGold)
      .At({0, rise + 0.1F, front + 0.2F})
      .Scaled(rise * 0.4F)
      .Extrude({{-0.2F, 0}, {0.2F, 0}, {0.42F, 0.45F}, {0, 1}, {-0.42F, 0.45F}}, 0.15F);
}

void Temple(const Site& site) {
  constexpr int kSteps = 8;
  // Eight steps rise to 1.44 and run 3.2 deep. Podium, cheeks and floor all derive from kSteps, so
  // the flight meets the floor whatever its count.
  constexpr float kPodium = kSteps * 0.18F;
  constexpr float kFlight = kSteps * 0.4F;
  constexpr Vec2 kFloor{11, 10.8F};
  constexpr float kColumns = 6.2F;
  Steps(site, 8, kSteps);
  for (float side : {-1.0F, 1.0F}) {
    // The cheeks are 1.5 wide, so their inner sides are at 4, the edge of the flight of width 8.
    const Site cheek = site.At({side * 4.75F, 0, -kFlight / 2});
    cheek.Draw(kStone).Block({1.5F, kPodium, kFlight}, 0.05F);
    cheek.Solid({1.5F, kPodium, kFlight});
    Brazier(cheek.At({0, kPodium, 0.7F}));
  }

  // From here on the origin is the middle of the temple's floor, at podium height, and its front
  // edge touches the top of the flight. What lies beneath is drawn with negative heights.
  const Site floor = site.At({0, kPodium, -kFlight - kFloor.y / 2});
  floor.Draw(kStone).At({0, -kPodium, 0}).Block({kFloor.x, kPodium - 0.2F, kFloor.y});
  floor.Draw(kTravertine).At({0, -0.2F, 0}).Block({kFloor.x + 0.2F, 0.2F, kFloor.y + 0.01F}, 0.04F);
  floor.Floor(kFloor, Ground::kStone);
  // The walking surface comes from Floor; this block stops 0.4 below it.
  floor.At({0, -kPodium, 0}).Solid({kFloor.x, kPodium - 0.4F, kFloor.y});
  for (int i = 0; i < 6; ++i) Column(floor.At({1.9F * (float(i) - 2.5F), 0, 4.7F}), kColumns);
  for (float side : {-1.0F, 1.0F}) {
    // The rows along the sides begin behind the front six, which already hold both front corners.
    for (float z : {2.3F, -0.1F, -2.4F, -4.7F}) Column(floor.At({side * 4.75F, 0, z}), kColumns);
  }

  const Site cella = floor.At({0, 0, -1.8F});
  cella.Draw(kPlaster).Block({8, kColumns, 6.6F});
  // The dado stands 0.03 proud of the plaster on every side, so the two surfaces do not coincide.
  // The 3.33 used below is half its depth.
  cella.Draw(kWallRed).Block({8.06F, 1.6F, 6.66F});
  cella.Solid({8, kColumns, 6.6F});
  const Pen front = cella.Draw().At({0, 0, 3.33F});
  Door(front.Scaled(1.8F), {1.4F, 2.4F}, kBronze);
  front.Mirror([](const Pen& side) { Banner(side.At({2.9F, 5.4F, 0}), {1.2F, 3.2F}, kPurple); });
  // The turn comes before the shift, so the pen ends up on the rear wall, looking outward.
  const Pen back = cella.Draw(kMarble).Turned(180).At({0, 0, 3.33F});
  back.Mirror([](const Pen& side) {
    for (float x : {1.3F, 3.75F}) side.At({x, 0, 0}).Block({0.6F, kColumns, 0.3F});
    Banner(side.At({2.5F, 5.4F, 0}), {1.2F, 3.2F}, kPurple);
  });
  RoundTopped(back.At({0, 1.6F, 0}).Colored(kSea.Shaded(0.6F)), {1.6F, 3.4F});
  back.At({0, 1.5F, 0.2F}).Box({1.8F, 0.2F, 0.7F}, 0.04F);
  Orator(back.At({0, 1.55F, 0.28F}).Scaled(1.35F).DropsBelow(0.36F));
  Pediment(floor.Draw().At({0, kColumns, 0}), kFloor - 0.4F, "MARTI VICTORI", kMarble, kWallRed);
}

void Fountain(const Site& site) {
  const Pen pen = site.Draw(kTravertine);
  pen.Colored(kStone).Cylinder(2.95F, 0.1F, 12);
  pen.Only(Detail::kAlways)
      .Lathe({{2.52F, 0}, {2.42F, 0.55F}, {2.6F, 0.6F}, {2.6F, 0.72F}, {2.2F, 0.72F}, {2.2F, 0.4F}}, 12);
  const Pen water = pen.Colored(kSpring).Glowing(0.15F).Grain(0.07F);
  // The water is a little wider than the basin's inner wall at 2.2, which hides its edge in the
  // stone.
  water.At({0, 0.5F, 0}).Cone(2.25F, 0, 0.04F, 12);
  pen.Colored(kMarble).Lathe(
      {{0.6F, 0.4F}, {0.32F, 0.9F}, {0.3F, 1.4F}, {1.1F, 1.75F}, {1.2F, 1.92F}, {1.05F, 1.9F}}, 12);
  water.At({0, 1.9F, 0}).Cone(1.06F, 0, 0.03F, 12);
  water.Colored(Rgb(0xC4EAF0)).Glowing(0.3F).Only(Detail::kUpToMiddle).Around(6, [](const Pen& side, int) {
    // Three rods make a falling arc, each starting a hair inside the last so that the bends stay
    // closed. The last ends at 0.5, the level of the lower water.
    side.Rod({0, 1.9F, 1.1F}, {0, 1.72F, 1.42F}, 0.04F, 0.035F, 3);
    side.Rod({0, 1.73F, 1.41F}, {0, 1.25F, 1.62F}, 0.035F, 0.03F, 3);
    side.Rod({0, 1.26F, 1.62F}, {0, 0.5F, 1.74F}, 0.03F, 0.025F, 3);
    side.At({0, 0.5F, 1.74F}).Cone(0.22F, 0, 0.09F, 6);
  });
  pen.Colored(kMarble).Lathe({{0.42F, 1.9F}, {0.3F, 2.1F}, {0.44F, 2.35F}}, 8);
  Orator(pen.At({0, 2.3F, 0}).Scaled(1.1F).Colored(kBronze).DropsBelow(0.36F));
  // Three squares, 30 degrees apart, stand in for the round basin. Their twelve corners reach 1.85
  // * 1.414 = 2.62, close to the rim at 2.6.
  for (float yaw : {0.0F, 30.0F, 60.0F}) site.Turned(yaw).Solid({3.7F, 1.2F, 3.7F});
}

void Stoa(const Site& site, float length) {
  constexpr float kHeight = 3.7F;
  // One more column than there are whole gaps of 2.7: a length of 14 has 5 gaps and so 6 columns.
  const int columns = int(length / 2.7F) + 1;
  for (float z : {-1.3F, 1.3F}) Colonnade(site, {-length / 2, 0, z}, {length / 2, 0, z}, columns, kHeight);
  GableRoof(site.Draw().At({0, kHeight + kBeamHeight, 0}), {length + 0.6F, 3.2F}, 0.95F, kMarble);
}

void TriumphalArch(const Site& site, const char* words) {
  constexpr Vec3 kBody{9, 6.6F, 2.2F};
  Archway(site, kBody, {4.4F, 5.5F});
  const Pen attic = site.Draw(kTravertine).At({0, kBody.y + 0.2F, 0});
  attic.Block({kBody.x - 0.3F, 1.5F, kBody.z - 0.2F});
  attic.At({0, 1.5F, 0}).Colored(kMarble).Block({kBody.x + 0.2F, 0.25F, kBody.z + 0.3F});
  // Scaled by 1.2, the tail hangs 0.72 below the pen, to 1.73, and so just touches the cap that
  // ends at 1.75. The larger scale in Z thickens the flat figure.
  Eagle(attic.At({0, 2.45F, 0}).Colored(kGold).Scaled({1.2F, 1.2F, 2.5F}));
  // Both fronts are dressed by the same code after half a turn, so the single torch on each ends
  // up at opposite ends of the arch.
  for (float yaw : {0.0F, 180.0F}) {
    const Site face = site.Turned(yaw).At({0, 0, kBody.z / 2});
    Inscription(face.Draw(kWallRed).At({0, kBody.y + 0.95F, -0.1F}), words, 0.6F);
    for (float side : {-1.0F, 1.0F}) {
      Column(face.At({side * 4, 0, 0.1F}), kBody.y);
      Banner(face.Draw().At({side * 3.05F, 5.6F, 0}), {0.8F, 2.2F}, kSea);
    }
    WallTorch(face.At({3.05F, 2.1F, 0}));
  }
}

}  // namespace lanista::art
