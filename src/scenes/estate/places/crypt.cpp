/*
 * Builds the estate's crypt under one root object and hands back the spots where people stand at
 * it. BuildCrypt sets a site at the middle of the tomb's front and turns it 90 degrees. BuildTomb,
 * the graves and the plants are then placed in that frame, where +Z leads away from the door and
 * -Z into the chamber. Moving or turning that one site therefore moves the scenery and the
 * returned placements together.
 */
#include "scenes/estate/places/crypt.h"

#include "art/kit/faces.h"
#include "art/landmarks/monuments.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "engine/physics/collider.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr Color kTufa = Rgb(0x9C9890);
constexpr Color kIvy = Rgb(0x47683C);
constexpr Vec3 kTombSize{7, 4.2F, 6};
constexpr Vec2 kDoorway{2.2F, 3};

void BuildChamber(const Site& front) {
  const WallStyle style{.height = kTombSize.y,
                        .color = kTufa,
                        .band = kTufa.Shaded(0.72F),
                        .bandHeight = 0.8F,
                        .coping = false,
                        .piers = false};
  // Each side wall runs 0.25 inside the 7 m width, at x 3.25. The back wall is lengthened by the
  // same 0.25 at both ends, to 3.5, so the corners close.
  const float x = kTombSize.x / 2 - 0.25F;
  Wall(front, {-x, 0, -0.3F}, {-x, 0, -kTombSize.z}, style);
  Wall(front, {x, 0, -0.3F}, {x, 0, -kTombSize.z}, style);
  Wall(front, {-x - 0.25F, 0, -kTombSize.z}, {x + 0.25F, 0, -kTombSize.z}, style);
  Archway(front, {kTombSize.x, kTombSize.y, 0.6F}, kDoorway, kTufa);

  // Darkness fills the doorway. It stops the player, but paths lead through it.
  const Pen doorway = front.Draw(Rgb(0x0E0C14)).At({0, 0, -0.25F});
  // The dark panel is 0.2 larger than the opening each way, 2.4 by 3.2, so no light shows round
  // its edges.
  Upright(doorway, kDoorway + 0.2F);
  // One leaf half as wide as the doorway starts at its left edge, x -1.1, and the mirror supplies
  // the other. They meet in the middle.
  doorway.At({0, 0, 0.2F}).Mirror([](const Pen& side) {
    BarredLeaf(side.At({-kDoorway.x / 2, 0, 0}), {kDoorway.x / 2, 2.2F});
  });
  // The box is raised by half the doorway's height, 1.5, to stand on the ground.
  front.Child("CryptDoor")
      .Add<Collider>(Shape::Box({kDoorway, 0.3F}, {0, kDoorway.y / 2, 0}), ColliderRole::kMovable);
}

void BuildTomb(const Site& front) {
  BuildChamber(front);
  Paving(front.At({0, 0, 2.3F}), {kTombSize.x + 1, 4}, kTufa);
  // The gap between the inner columns is 3.6, which leaves the 2.2 doorway in full view.
  for (float x : {-3.0F, -1.8F, 1.8F, 3.0F}) Column(front.At({x, 0, 1.4F}), kTombSize.y, kTufa.Shaded(1.15F));
  // A depth of 8.2 about z -2.2 reaches from -6.3 to 1.9, so one roof covers both the back wall at
  // -6 and the columns at 1.4.
  Pediment(front.Draw().At({0, kTombSize.y, -2.2F}), {kTombSize.x + 0.1F, 8.2F}, "DIS MANIBVS",
           kTufa.Shaded(1.1F), kUmber);
  Rng random = front.Dice();
  for (float side : {-1.0F, 1.0F}) {
    Brazier(front.At({side * 3.2F, 0, 3.4F}));
    for (int i = 0; i < 5; ++i) {
      // Five lumps climb the chamber's side from 0.3 to 3.5 high, and the last size shrinks from
      // 0.9 to 0.5 on the way up.
      const Vec3 spot{side * 3.5F, 0.8F * float(i) + 0.3F, random.Range(-1.2F, 0.2F)};
      Lump(front.Draw(kIvy).At(spot), random, {0.4F, 0.65F, 0.9F - 0.1F * float(i)});
    }
  }
}

// Tint, kind and tilt come from one generator, so a draw added early on changes whatever is drawn
// after it.
void Grave(const Site& site) {
  Rng random = site.Dice();
  const Pen pen = site.Draw(Mix(kTufa, kTravertine, random.Value()));
  if (random.Chance(0.35F)) {
    pen.Block({0.95F, 0.75F, 2}, 0.05F);
    // The gabled lid is 2.15 long on a chest of 2, and 1.12 wide on 0.95, so it overhangs on every
    // side.
    pen.At({0, 0.75F, 0})
        .Extrude({{-0.56F, 0}, {0.56F, 0}, {0.56F, 0.1F}, {0, 0.36F}, {-0.56F, 0.1F}}, 2.15F, 0.03F);
    Inscription(pen.At({0, 0.42F, 1}).Colored(kUmber), "D M", 0.2F);
    site.Solid({1, 1, 2});
    return;
  }
  // The stone and its lettering share the tilted pen. The mound and the jug use the upright one
  // and stay level.
  const Pen stele = pen.Rotated(random.Range(-6, 6), random.Range(-12, 12), random.Range(-4, 4));
  // The outline starts 0.1 below ground, which hides the gap a leaning stone would leave at its
  // foot.
  stele.Extrude({{-0.35F, -0.1F}, {0.35F, -0.1F}, {0.35F, 1.1F}, {0, 1.35F}, {-0.35F, 1.1F}}, 0.18F, 0.03F);
  Inscription(stele.At({0, 0.85F, 0.08F}).Colored(kUmber), "D M", 0.16F);
  pen.At({0, 0, 0.9F}).Colored(kTimber.Shaded(1.25F)).Taper({0.9F, 1.5F}, {0.5F, 1.1F}, 0.13F);
  Jug(pen.At({0.5F, 0, 0.3F}));
  site.Solid({0.7F, 1.2F, 0.3F});
}

}  // namespace

Crypt BuildCrypt(Object& parent) {
  Crypt crypt{.root = &parent.AddChild("Crypt")};
  const Site front = Site(*crypt.root).At({-35.5F, 0, -12}, 90);
  Earth(front.At({0, -0.01F, -0.5F}), {27, 16}, Mix(kGrass, kCypress, 0.2F));
  BuildTomb(front);
  for (float side : {-1.0F, 1.0F}) {
    for (Vec2 spot : {Vec2(6.2F, 3.5F), Vec2(8.6F, 4), Vec2(6.6F, -1), Vec2(9, -0.5F), Vec2(11.2F, 1.5F)}) {
      Grave(front.At({side * spot.x, 0, spot.y}));
    }
    Cypress(front.At({side * 5, 0, -4}), 10);
    Cypress(front.At({side * 8.5F, 0, -6.5F}), 8);
    Cypress(front.At({side * 12, 0, -4}), 9);
    Bush(front.At({side * 4.6F, 0, 1}), 1.2F, kMarble);
    Weeds(front.At({side * 8.5F, 0, 2}), {8, 10}, 24);
  }
  crypt.monk = front.Spot({1.2F, 0, 2.7F}, -10);
  crypt.visitor = front.Spot({1, 0, 4.5F}, 180);
  // Between the door at z 0 and the back wall at -6.
  crypt.expeditionWait = front.Spot({0, 0, -3.5F});
  return crypt;
}

}  // namespace lanista::scenes
