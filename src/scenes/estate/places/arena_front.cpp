/*
 * Furnishes the street side of the arena: the war sign and the betting booth on either side of the
 * front door, with the guards' spots between them. BuildArenaFront works in the door's frame, with
 * +Z toward the street, and writes only the outside members of an Arena that the caller has
 * already made. The two builders draw their parts and return the spots and objects to be kept
 * there.
 */
#include "scenes/estate/places/arena_front.h"

#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/masonry.h"
#include "art/town/props.h"
#include "art/town/roofs.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr Vec2 kSheetSize{1.05F, 1.4F};
// Middle of the poster. The duel's notice uses the same point with x negated; as the board is read
// from +Z, the reader has positive x on his left.
constexpr Vec3 kSheetCentre{0.66F, 1.65F, 0.09F};
constexpr float kViewHeight = 1.8F;

// The sheet that a notice is pasted on. Drawn about the notice's middle.
void DrawBacking(const Pen& pen) {
  // Lies 0.04 behind the notice and is 0.06 larger, which leaves a rim of 0.03 on each side.
  pen.At(-kForward * 0.04F).Colored(kParchment.Shaded(0.85F)).Box({kSheetSize + 0.06F, 0.02F});
}

void DrawBoard(const Pen& pen) {
  pen.Colored(kTimber).Mirror([](const Pen& side) {
    side.At({1.45F, 0, 0}).Block({0.2F, 3, 0.2F}, 0.03F);
    side.At({1.45F, 0, 0}).Colored(kStone).Taper(Vec2(0.45F), Vec2(0.3F), 0.35F);
  });
  DrawBacking(pen.At(kSheetCentre));
  // Planks of 0.275 set 0.285 apart leave gaps of 0.01. The last starts at 0.8 + 5 * 0.285 = 2.225
  // and ends at 2.5, where the red band begins.
  for (int i = 0; i < 6; ++i) {
    pen.Colored(kPlank)
        .Grain(0.1F)
        .Only(Detail::kAlways)
        .At({0, 0.8F + 0.285F * float(i), 0})
        .Block({2.8F, 0.275F, 0.08F});
  }
  pen.Colored(kWallRed).At({0, 2.5F, 0}).Block({2.8F, 0.46F, 0.12F}, 0.02F);
  Inscription(pen.At({0, 2.69F, 0.06F}).Colored(kGold), "MVNERA", 0.24F);
  GableRoof(pen.At({0, 3.18F, 0}), {2.9F, 0.3F}, 0.08F, kTimber);
}

WarSignBoard BuildWarSign(const Site& site) {
  Object& board = site.Child("WarSign");
  board.Add<MeshRenderer>(BuildMesh([](const Pen& pen) { DrawBoard(pen.Grounded().DropsBelow(0.5F)); }),
                          DrawAs::kStill);
  board.Add<Collider>(Shape::Box({3.1F, 3, 0.25F}, {0, 1.5F, 0}));
  Torch(site.At({-2.1F, 0, 0.6F}));
  // The duel's notice comes down with its sheet, and leaves the bare planks.
  Object& duelNotice = board.AddChild("DuelNotice", kSheetCentre * Vec3(-1, 1, 1));
  duelNotice.AddChild("Backing").Add<MeshRenderer>(BuildMesh(DrawBacking), DrawAs::kStill);
  return {
      .board = &board,
      .poster = &board.AddChild("Poster", kSheetCentre),
      .duelNotice = &duelNotice,
      .sheetSize = kSheetSize,
      .marker = &board.AddChild("Marker", {0, 4, 0}),
      // Far enough for the roof at the top of the screen and the entries under the planks.
      .view = {site.Spot({0, kViewHeight, 4.25F}).position, site.Spot({0, kViewHeight - 0.06F, 0}).position},
      .reader = site.Spot({0, 0, 1.8F}, 180)};
}

Placement BuildBettingBooth(const Site& site) {
  Table(site.At({0.5F, 0, 0}), {1.6F, 0.85F, 0.8F});
  const Pen pen = site.Draw(kTimber);
  const Pen top = pen.At({0.5F, 0.85F, 0}).DropsBelow(0.3F);
  top.At({0.45F, 0, -0.1F}).Block({0.45F, 0.25F, 0.3F}, 0.04F);
  top.At({0.45F, 0.16F, -0.1F}).Colored(kBronze).Box({0.47F, 0.04F, 0.32F});
  Rng random = site.Dice();
  top.At({-0.25F, 0, 0.1F}).Colored(kGold).Scatter(random, 7, {0.7F, 0.4F}, [&](const Pen& pile) {
    pile.Cylinder(0.045F, random.Range(0.03F, 0.16F), 6);
  });
  pen.Only(Detail::kAlways).Mirror([](const Pen& side) {
    side.At({1.6F, 0, 0.5F}).Cylinder(0.07F, 2.6F, 4);
    side.At({1.6F, 0, -1.2F}).Cylinder(0.07F, 3.05F, 4);
  });
  Awning(pen.At({0, 3.1F, -1.3F}), {3.4F, 2.1F}, kGold.Shaded(0.85F));

  // The slate on which the two teams' wins are tallied.
  const Pen slate = pen.At({0, 1, -1.2F});
  slate.Colored(kUmber).Block({3.1F, 1.5F, 0.06F});
  Inscription(slate.At({0, 1.22F, 0.03F}).Colored(kGold), "SPONSIONES", 0.24F);
  // These tallies are fixed lettering and take nothing from the game's results.
  Inscription(slate.At({0.7F, 0.65F, 0.03F}).Colored(Rgb(0xD8604A)), "XII", 0.32F);
  Inscription(slate.At({-0.7F, 0.65F, 0.03F}).Colored(Rgb(0x6FA8D8)), "IX", 0.32F);
  // As tall as the slate's top edge, 1 + 1.5, so that the open space below the slate is blocked
  // too.
  site.At({0, 0, -1.2F}).Solid({3.2F, 2.5F, 0.15F});
  Torch(site.At({2.2F, 0, 0.6F}));
  // The table spans x -0.3 to 1.3, so the bettor stands clear beside it.
  return site.Spot({-0.95F, 0, 0.1F});
}

}  // namespace

void BuildArenaFront(const Site& door, Arena& arena) {
  arena.frontDoor = door.Spot({0, 0, 3.5F});
  arena.guards = {door.Spot({-2.55F, 0, 2.6F}), door.Spot({2.55F, 0, 2.6F})};
  // The sign and the booth are turned 8 degrees in opposite ways, each toward the line that leads
  // out from the door.
  arena.warSign = BuildWarSign(door.At({7.2F, 0, 1.6F}, -8));
  arena.bettor = BuildBettingBooth(door.At({-7.6F, 0, 1.9F}, 8));
  for (float side : {-1.0F, 1.0F}) Standard(door.At({side * 12, 0, 0.2F}));
}

}  // namespace lanista::scenes
