/*
 * Draws the training yard's equipment: five strength pieces, four defence pieces and the furniture
 * of the exercise course. The pieces are assembled from shared helpers for feet, torso, bands,
 * chains and arms, with heights measured from the ground at the pen. TrainingPieceMesh turns them
 * into meshes once and hands out the stored ones, picked by the enum's value. The remaining public
 * functions draw straight into the caller's pen. Bodies and their fittings are fitted by hand, so
 * a changed profile usually means changing the bands, pins or arms that touch it.
 */
#include "art/training/training_pieces.h"

#include "art/kit/palette.h"

namespace lanista::art {
namespace {

constexpr Color kSacking = Rgb(0xB99A68);
constexpr Color kRope = Rgb(0xC9AE74);
constexpr Color kPine = Rgb(0xB98A52);
constexpr Color kLacquer = Rgb(0x7A2A20);

void DrawCrossFoot(const Pen& pen, float postHeight) {
  const Pen wood = pen.Colored(kTimber);
  wood.Block({0.9F, 0.1F, 0.14F});
  // One centimetre higher than the other beam, so their tops do not coincide where they cross.
  wood.Block({0.14F, 0.11F, 0.9F});
  wood.Cylinder(0.06F, postHeight, 6);
  wood.Only(Detail::kNearOnly).Around(4, [](const Pen& side, int) {
    side.Beam({0, 0.08F, 0.36F}, {0, 0.45F, 0.03F}, {0.05F, 0.05F});
  });
}

void DrawStoneFoot(const Pen& pen) {
  pen.Colored(kTravertine.Shaded(0.85F)).Lathe({{0.44F, 0}, {0.44F, 0.1F}, {0.34F, 0.2F}});
}

// `y` is the band's lower edge. The radius has to be larger than the body at that height, or the
// band vanishes inside it.
void DrawBand(const Pen& pen, float y, float radius, Color color) {
  pen.Only(Detail::kUpToMiddle).At({0, y, 0}).Colored(color).Cylinder(radius, 0.05F);
}

// Reaches from the hips at 0.82 to the neck at 1.54, flattened front to back. Callers that widen
// it must scale their bands to suit, as DrawChainedPuppet does: its torso has a depth of 1.15 *
// 0.7 = 0.805 of its radius and its band 0.82.
void DrawTorso(const Pen& pen, Color color) {
  pen.Scaled({1, 1, 0.7F})
      .Colored(color)
      .Lathe({{0.16F, 0.82F}, {0.23F, 0.92F}, {0.2F, 1.1F}, {0.28F, 1.38F}, {0.2F, 1.5F}, {0.07F, 1.54F}});
}

// The pen is at the middle of the head.
void DrawCrossedEyes(const Pen& pen, Color color) {
  pen.Only(Detail::kNearOnly).Colored(color).Mirror([](const Pen& side) {
    for (const float roll : {45.F, -45.F}) {
      // Two bars rolled opposite ways make one cross, and Mirror adds the other eye. They are 0.03
      // deep around z = 0.135, so they break the surface of a head about 0.15 deep. A much deeper
      // head would swallow them.
      side.At({0.06F, 0.03F, 0.135F}).Rotated(0, 0, roll).Box({0.075F, 0.016F, 0.03F});
    }
  });
}

void DrawChain(const Pen& pen, Vec3 from, Vec3 to) {
  // Rounds down to links of at least 0.09 each; a chain of 0.54 gets 5. The minimum of two keeps a
  // very short chain from dividing by zero.
  const int links = std::max(2, int(Distance(from, to) / 0.09F));
  const Pen iron = pen.Colored(kIron);
  for (int i = 0; i < links; ++i) {
    const Vec3 a = Lerp(from, to, float(i) / float(links));
    // Each link is 1.15 steps long and so overlaps the next. Swapping width and thickness on every
    // other link makes them look threaded together.
    const Vec3 b = Lerp(from, to, (float(i) + 1.15F) / float(links));
    iron.Only(Detail::kNearOnly).Beam(a, b, i % 2 ? Vec2{0.05F, 0.015F} : Vec2{0.015F, 0.05F});
  }
  iron.Only(Detail::kFromMiddle).Rod(from, to, 0.02F, 0.02F, 3);
}

void DrawGallows(const Pen& pen, Color fittings) {
  // The beam spans 2.37 to 2.53 in height. Chains that end at 2.38 are therefore anchored just
  // inside it, and the posts, 2.4 high, run into it as well.
  pen.Colored(kTimber).At({0, 2.45F, 0}).Box({1.9F, 0.16F, 0.16F}, 0.02F);
  pen.Mirror([&](const Pen& side) {
    const Pen post = side.At({0.75F, 0, 0}).Colored(kTimber);
    post.Block({0.14F, 2.4F, 0.14F}, 0.02F);
    post.Block({0.18F, 0.12F, 0.8F}, 0.02F);
    post.Beam({0, 2, 0}, {-0.36F, 2.4F, 0}, {0.08F, 0.08F});
    post.At({0, 2.45F, 0}).Colored(fittings).Box({0.2F, 0.2F, 0.2F}, 0.03F);
  });
}

void DrawRoundShield(const Pen& pen, float radius, Color face, Color rim) {
  // Turns the pen's Y toward +Z, so the layers below stack outward from the shield's back.
  const Pen flat = pen.Rotated(90, 0, 0);
  flat.Colored(rim).Cylinder(radius, 0.03F, 10);
  // Starts at 0.86 of the radius, which leaves a ring of the rim's colour showing around the face.
  flat.Colored(face).Lathe({{radius * 0.86F, 0.03F}, {radius * 0.3F, 0.07F}}, 10);
  flat.Colored(kIron).At({0, 0.07F, 0}).Cone(radius * 0.24F, radius * 0.08F, 0.06F, 6);
}

// The pen is at the butt of the grip with the blade pointing up, so callers turn the sword about
// the end of its handle.
void DrawPracticeSword(const Pen& pen) {
  pen.Colored(kPine).Extrude({{-0.035F, 0.14F}, {0.035F, 0.14F}, {0.04F, 0.6F}, {0, 0.72F}, {-0.04F, 0.6F}},
                             0.025F);
  pen.Colored(kTimber).At({0, 0.13F, 0}).Box({0.15F, 0.035F, 0.05F});
  pen.Colored(kLeather).Cylinder(0.022F, 0.13F, 4);
}

void DrawCursedPuppet(const Pen& pen) {
  DrawCrossFoot(pen, 1.3F);
  // Moving up, rolling and moving back down tilts the doll about a point 1.2 m up, while the foot
  // stays upright. Heights on `doll` can still be given from the ground.
  const Pen doll = pen.At({0, 1.2F, 0}).Rotated(0, 0, 5).At({0, -1.2F, 0});
  DrawTorso(doll.Scaled({0.85F, 1, 1}), kSacking);
  doll.Colored(kPurple).At({0.05F, 1.28F, 0.17F}).Rotated(0, 0, 20).Box({0.15F, 0.15F, 0.04F});
  const Pen head = doll.At({0, 1.66F, 0}).Rotated(8, 0, -16);
  head.Colored(kSacking).Ball({0.16F, 0.17F, 0.15F});
  DrawCrossedEyes(head, kWallRed);
  doll.Mirror([](const Pen& side) {
    side.Colored(kSacking).Rod({0.16F, 1.42F, 0}, {0.55F, 1.3F, 0}, 0.075F, 0.05F);
    side.Colored(kSacking).Rod({0.1F, 0.9F, 0.04F}, {0.16F, 0.52F, 0.1F}, 0.08F, 0.05F);
    // Straw flares out of the cuff. It starts at 0.53, inside the sleeve that ends at 0.55.
    side.Colored(kStraw).Rod({0.53F, 1.3F, 0}, {0.66F, 1.25F, 0}, 0.03F, 0.08F, 5);
  });
  for (const Vec3 tip : {Vec3{-0.2F, 1.5F, 0.4F}, Vec3{0.18F, 1.2F, 0.42F}, Vec3{0.3F, 1.95F, 0.1F}}) {
    const Pen pin = doll.Only(Detail::kNearOnly);
    // Each pin starts on the doll's axis, hidden in the body, and comes out toward its tip.
    pin.Colored(kSteel).Rod({0, tip.y - 0.2F, 0}, tip, 0.008F, 0.008F, 3);
    pin.At(tip).Colored(kWallRed).Ball(Vec3(0.03F), 4);
  }
}

void DrawWoodDummy(const Pen& pen) {
  DrawCrossFoot(pen, 1);
  pen.Colored(kPine).At({0, 0.85F, 0}).Taper({0.34F, 0.24F}, {0.54F, 0.3F}, 0.62F);
  pen.Colored(kPine).At({0, 1.45F, 0}).Cylinder(0.06F, 0.12F, 6);
  pen.Colored(kPine.Shaded(1.1F)).At({0, 1.69F, 0}).Box({0.24F, 0.28F, 0.24F}, 0.05F);
  // The chest widens upward, its front moving from 0.12 to 0.15 over 0.62, a lean of about 3
  // degrees. Turning by 93 instead of 90 lays the target flat against it.
  const Pen target = pen.At({0, 1.2F, 0.13F}).Rotated(93, 0, 0);
  target.Colored(kWallRed).Cylinder(0.17F, 0.025F, 10);
  // Each smaller disc is also thicker, so it shows above the one around it.
  target.Colored(kLinen).Cylinder(0.115F, 0.032F, 10);
  target.Colored(kWallRed).Cylinder(0.055F, 0.04F);
  pen.Colored(kTimber).Mirror([](const Pen& side) {
    side.Rod({0.24F, 1.4F, 0}, {0.46F, 1.18F, 0.05F}, 0.055F, 0.05F);
    side.Rod({0.46F, 1.18F, 0.05F}, {0.4F, 1.36F, 0.3F}, 0.05F, 0.045F);
    side.At({0.4F, 1.38F, 0.32F}).Colored(kPine).Ball(Vec3(0.07F), 6);
  });
}

void DrawSadDummy(const Pen& pen) {
  DrawStoneFoot(pen);
  pen.Colored(kTimber).Cylinder(0.08F, 1, 6);
  // Leans the figure forward and thickens it about a point 0.85 m up. Height is not scaled, so
  // bands and limbs keep their places, and the head inherits both changes.
  const Pen body = pen.At({0, 0.85F, 0}).Rotated(6, 0, 0).Scaled({1.15F, 1, 1.2F}).At({0, -0.85F, 0});
  DrawTorso(body, kLinen.Shaded(0.92F));
  DrawBand(body.Scaled({1, 1, 0.72F}), 1.04F, 0.225F, kLeather);
  body.Mirror([](const Pen& side) {
    side.Colored(kLinen.Shaded(0.88F)).Rod({0.25F, 1.42F, 0}, {0.34F, 0.9F, 0.06F}, 0.08F, 0.055F);
    side.Colored(kLeather).At({0.24F, 1.45F, 0}).Ball({0.12F, 0.07F, 0.11F}, 6);
  });
  const Pen head = body.At({0, 1.66F, 0.02F}).Rotated(10, 0, 6);
  head.Colored(kLinen).Ball({0.15F, 0.18F, 0.14F});
  head.Colored(kIron).At({0, 0.1F, -0.01F}).Rotated(-12, 0, 0).Cone(0.16F, 0.11F, 0.15F);
  head.Only(Detail::kNearOnly).Colored(kUmber).Mirror([](const Pen& side) {
    // The negative roll lowers the outer end, and Mirror does the same on the other side. The
    // brows here and the mouth below both droop that way.
    side.At({0.055F, 0.02F, 0.125F}).Rotated(0, 0, -20).Box({0.05F, 0.025F, 0.03F});
    side.At({0.03F, -0.08F, 0.118F}).Rotated(0, 0, -28).Box({0.07F, 0.016F, 0.03F});
  });
  // Drawn outside the Mirror, so the tear appears on one side only.
  head.Only(Detail::kNearOnly).Colored(kSea).At({0.07F, -0.03F, 0.125F}).Ball({0.014F, 0.025F, 0.014F}, 4);
}

void DrawChainedPuppet(const Pen& pen) {
  DrawGallows(pen, kIron);
  DrawTorso(pen.Scaled({1.1F, 1, 1.15F}), kLeather);
  DrawBand(pen.Scaled({1.1F, 1, 0.82F}), 1.05F, 0.23F, kIron);
  pen.Colored(kIron).At({0, 1.67F, 0}).Ball({0.15F, 0.17F, 0.15F});
  DrawCrossedEyes(pen.At({0, 1.67F, 0}), kUmber);
  pen.Mirror([](const Pen& side) {
    side.Colored(kLeather).Rod({0.22F, 1.42F, 0}, {0.46F, 1.85F, 0}, 0.08F, 0.055F);
    side.Colored(kLeather).Rod({0.11F, 0.9F, 0}, {0.26F, 0.35F, 0}, 0.1F, 0.06F);
    // Starts exactly where the forearm's rod ends; move the two together.
    DrawChain(side, {0.46F, 1.85F, 0}, {0.55F, 2.38F, 0});
    // Ends at x = 0.7, just inside the post, whose inner face is at 0.75 - 0.07 = 0.68.
    DrawChain(side, {0.26F, 0.37F, 0}, {0.7F, 0.14F, 0});
  });
}

void DrawPunchingBag(const Pen& pen) {
  DrawGallows(pen, kGold);
  pen.Colored(kWallRed).Lathe({{0.14F, 0.66F}, {0.29F, 0.76F}, {0.3F, 1.25F}, {0.28F, 1.74F}, {0.16F, 1.86F}},
                              10);
  // One radius serves both bands, since it clears the bag's widest point of 0.3.
  for (const float y : {0.82F, 1.62F}) DrawBand(pen, y, 0.32F, kGold);
  pen.At({0, 1.24F, 0.28F}).Rotated(90, 0, 0).Colored(kGold).Cone(0.13F, 0.09F, 0.04F);
  pen.Mirror([](const Pen& side) {
    DrawChain(side, {0.18F, 1.82F, 0}, {0.02F, 2.38F, 0});
    side.At({0.75F, 2.55F, 0}).Colored(kGold).Cone(0.08F, 0, 0.22F, 4);
  });
}

void DrawStrawMan(const Pen& pen) {
  DrawCrossFoot(pen, 1.2F);
  const Pen straw = pen.Colored(kStraw).Grain(0.1F);
  // A single profile gives skirt, waist, chest, neck, head and the tuft on top. The narrow places
  // at 1.02 and 1.52 are where the leather bands go.
  straw.Lathe({{0.3F, 0.6F},
               {0.16F, 1.02F},
               {0.25F, 1.32F},
               {0.08F, 1.52F},
               {0.15F, 1.66F},
               {0.05F, 1.82F},
               {0.12F, 1.96F}},
              9);
  DrawBand(pen, 1, 0.18F, kLeather);
  DrawBand(pen, 1.49F, 0.1F, kLeather);
  straw.Mirror([](const Pen& side) {
    side.Rod({0.1F, 1.38F, 0}, {0.5F, 1.36F, 0.1F}, 0.09F, 0.045F);
    side.Rod({0.5F, 1.36F, 0.1F}, {0.64F, 1.35F, 0.13F}, 0.045F, 0.1F);
  });
  // The grip runs from about 1.26 to 1.39, so it passes through the wrist at 1.36.
  DrawPracticeSword(pen.At({-0.5F, 1.26F, 0.12F}).Rotated(20, 0, 10));
}

void DrawRealBody(const Pen& pen) {
  DrawStoneFoot(pen);
  constexpr Color kHide = Rgb(0xC69468);
  DrawTorso(pen, kHide);
  // Less flattened than the torso, 0.8 against 0.7, so the cloth stays outside the body.
  pen.Colored(kWallRed).Scaled({1, 1, 0.8F}).Lathe({{0.29F, 0.68F}, {0.22F, 1.04F}});
  pen.Colored(kHide).At({0, 1.65F, 0}).Ball({0.12F, 0.15F, 0.13F});
  pen.Colored(kBronze).Lathe({{0.2F, 1.67F}, {0.14F, 1.71F}, {0.11F, 1.81F}, {0.02F, 1.86F}});
  pen.Colored(kHide).Mirror([](const Pen& side) {
    // Ends at 0.18, slightly below the top of the stone foot at 0.2, so the legs stand in it
    // without a gap.
    side.Rod({0.11F, 0.8F, 0}, {0.15F, 0.18F, 0}, 0.095F, 0.055F);
    side.Rod({0.25F, 1.42F, 0}, {0.37F, 1.15F, 0.04F}, 0.07F, 0.055F);
    side.Rod({0.37F, 1.15F, 0.04F}, {0.3F, 1.2F, 0.28F}, 0.055F, 0.045F);
  });
  // Placed at the left hand, which the mirrored forearm above puts at x = -0.3, y = 1.2, z = 0.28.
  // The sword below is held around the right hand in the same way.
  DrawRoundShield(pen.At({-0.26F, 1.2F, 0.28F}), 0.28F, kOlive, kBronze);
  DrawPracticeSword(pen.At({0.3F, 1.13F, 0.27F}).Rotated(15, 0, -10));
}

void DrawSparringArms(const Pen& pen, Color wood, Color tip) {
  for (const Vec3 end : {Vec3{-0.24F, 1.5F, 0.45F}, Vec3{0.24F, 1.46F, 0.45F}, Vec3{0, 1.12F, 0.48F}}) {
    // The arms start on the axis, so the caller must draw a trunk there to hide their inner ends.
    pen.Colored(wood).Rod({0, end.y - 0.04F, 0}, end, 0.05F, 0.032F);
    pen.Colored(tip).At(end).Ball(Vec3(0.05F), 6);
  }
  pen.Colored(wood).Rod({0, 0.72F, 0}, {0, 0.6F, 0.4F}, 0.055F, 0.05F);
  pen.Colored(wood).Rod({0, 0.62F, 0.39F}, {0, 0.24F, 0.48F}, 0.05F, 0.04F);
}

void DrawIpWooden(const Pen& pen) {
  DrawStoneFoot(pen);
  pen.Colored(kPine).Lathe({{0.17F, 0.2F}, {0.17F, 1.82F}, {0.12F, 1.9F}}, 10);
  // Two groups of three bands. They are 0.05 high and 0.06 apart, and the 1 cm gaps make them read
  // as turns of rope.
  for (const float y : {0.86F, 0.92F, 0.98F, 1.62F, 1.68F, 1.74F}) DrawBand(pen, y, 0.19F, kRope);
  DrawBand(pen, 0.3F, 0.19F, kIron);
  DrawSparringArms(pen, kTimber, kLeather);
}

void DrawDragonWood(const Pen& pen) {
  DrawStoneFoot(pen.Scaled({1.15F, 1, 1.15F}));
  pen.Colored(kLacquer).Lathe({{0.22F, 0.2F}, {0.17F, 0.5F}, {0.19F, 1.5F}, {0.12F, 1.95F}}, 10);
  // The trunk is about 0.21 thick in radius at the lowest band but only 0.16 at the highest, so
  // the top band is made tighter to stay close to it.
  for (const float y : {0.25F, 0.9F, 1.28F, 1.7F}) DrawBand(pen, y, y < 1.5F ? 0.225F : 0.18F, kGold);
  DrawSparringArms(pen, kLacquer, kGold);
  const Pen head = pen.At({0, 2.02F, 0});
  // The profile is drawn with its snout along +X, and this turn points it toward +Z. The notch
  // between the two jaws is part of the outline.
  head.Turned(-90)
      .Colored(kCypress.Shaded(1.3F))
      .Extrude({{-0.16F, -0.14F},
                {0.1F, -0.14F},
                {0.4F, -0.16F},
                {0.4F, -0.1F},
                {0.14F, -0.02F},
                {0.48F, 0.02F},
                {0.48F, 0.12F},
                {0.2F, 0.13F},
                {0.08F, 0.22F},
                {-0.16F, 0.16F}},
               0.22F, 0.02F);
  head.Mirror([](const Pen& side) {
    side.Colored(kGold).Rod({0.07F, 0.16F, -0.05F}, {0.18F, 0.44F, -0.28F}, 0.04F, 0, 4);
    side.Colored(kGold).Glowing(0.5F).At({0.11F, 0.11F, 0.1F}).Ball(Vec3(0.035F), 4);
    // A fang: its root is buried in the upper jaw, and its point stops above the lower one.
    side.Colored(kMarble).Rod({0.07F, 0.03F, 0.42F}, {0.07F, -0.07F, 0.42F}, 0.02F, 0, 4);
    side.Colored(kCypress.Shaded(1.3F))
        .At({0.12F, -0.6F, -0.14F})
        .Turned(25)
        .Extrude({{0, 0},
                  {0.2F, -0.2F},
                  {0.28F, 0.02F},
                  {0.46F, -0.08F},
                  {0.48F, 0.16F},
                  {0.68F, 0.16F},
                  {0.36F, 0.52F},
                  {0, 0.22F}},
                 0.03F);
  });
}

}  // namespace

MeshPtr TrainingPieceMesh(StrengthPiece piece) {
  // All five are built on the first call, whichever is asked for, and each later call returns the
  // same meshes. Their order must match StrengthPiece, whose value is the index.
  static const std::array<MeshPtr, kStrengthPieceCount> kMeshes{
      BuildMesh(DrawCursedPuppet), BuildMesh(DrawWoodDummy), BuildMesh(DrawSadDummy),
      BuildMesh(DrawChainedPuppet), BuildMesh(DrawPunchingBag)};
  return kMeshes[size_t(piece)];
}

MeshPtr TrainingPieceMesh(DefensePiece piece) {
  // Listed in the order of DefensePiece, under the same rule. A count larger than this list would
  // leave empty pointers at its end.
  static const std::array<MeshPtr, kDefensePieceCount> kMeshes{
      BuildMesh(DrawStrawMan), BuildMesh(DrawRealBody), BuildMesh(DrawIpWooden), BuildMesh(DrawDragonWood)};
  return kMeshes[size_t(piece)];
}

void DrawExerciseMat(const Pen& pen, Color cloth) {
  pen.Colored(kStraw.Shaded(0.9F)).Block({1.15F, 0.02F, 2.1F});
  // Both layers start at the ground, so the cloth shows 1 cm above the straw, which remains as a
  // border.
  pen.Colored(cloth).Block({0.9F, 0.03F, 1.85F});
  const Pen stand = pen.At(kWeightStand);
  const auto barbell = [](const Pen& bar, float radius) {
    bar.Colored(kIron).Rod({-0.75F, 0, 0}, {0.75F, 0, 0}, 0.025F, 0.025F, 5);
    bar.Colored(kTravertine.Shaded(0.8F)).Mirror([&](const Pen& side) {
      side.Rod({0.5F, 0, 0}, {0.65F, 0, 0}, radius, radius, 8);
    });
  };
  barbell(stand.At({0, 0.95F, 0}), 0.2F);
  // Lies on the ground in front of the stand: its centre is as high as its weights' radius.
  barbell(stand.At({0, 0.27F, 0.28F}), 0.27F);
  stand.Colored(kTimber).Mirror([](const Pen& side) {
    // Turned so that the forked outline lies across the bar. The bar rests in the notch at 0.92,
    // and at x = 0.36 the uprights stay clear of the weights, which begin at 0.5.
    side.At({0.36F, 0, 0})
        .Turned(90)
        .Extrude({{-0.2F, 0},
                  {0.2F, 0},
                  {0.05F, 0.15F},
                  {0.05F, 0.85F},
                  {0.12F, 1.05F},
                  {0, 0.92F},
                  {-0.12F, 1.05F},
                  {-0.05F, 0.85F},
                  {-0.05F, 0.15F}},
                 0.08F);
  });
  pen.Colored(kLeather).At({0.85F, 0.15F, -0.8F}).Ball(Vec3(0.16F), 10);
}

void DrawStartingSill(const Pen& pen) {
  pen.Colored(kMarble).Block({0.7F, 0.035F, 0.4F}, 0.01F);
  pen.Colored(kWallRed).Only(Detail::kUpToMiddle).Block({0.56F, 0.04F, 0.06F});
}

void DrawCoursePost(const Pen& pen, Color pennant) {
  pen.Colored(kTravertine).Cone(0.17F, 0.11F, 0.25F, 6);
  pen.Colored(kTimber).Cone(0.04F, 0.025F, 2.1F, 5);
  pen.Colored(pennant).Sheet({{0, 2.05F, 0}, {0, 1.7F, 0}, {0.55F, 1.82F, 0.12F}});
  pen.Colored(kBronze).At({0, 2.12F, 0}).Ball(Vec3(0.05F), 4);
}

void DrawStartingGate(const Pen& pen, float width) {
  constexpr int kSquares = 10;
  pen.Mirror([&](const Pen& side) {
    const Pen pole = side.At({width / 2, 0, 0});
    pole.Colored(kTravertine).Cone(0.2F, 0.13F, 0.3F, 6);
    pole.Only(Detail::kAlways).Colored(kTimber).Cone(0.07F, 0.05F, 3.5F, 5);
    pole.Colored(kGold).At({0, 3.5F, 0}).Cone(0.1F, 0, 0.3F, 4);
  });
  // The squares scale with the gate, so the banner grows taller as well as wider: a width of 5
  // gives two rows of 0.5.
  const float square = width / kSquares;
  for (int i = 0; i < kSquares * 2; ++i) {
    const int row = i / kSquares;
    pen.At({square * float(i % kSquares) - width / 2, 3.05F - square * float(row), 0})
        .Colored((i + row) % 2 ? kLinen : kWallRed)
        .Sheet({{0, 0, 0}, {square, 0, 0}, {square, square, 0}, {0, square, 0}});
  }
}

void DrawClimbingFrame(const Pen& pen) {
  constexpr Vec3 kTop{kClimbingFrameSize.x / 2, kClimbingFrameSize.y, 0};
  const Pen wood = pen.Only(Detail::kAlways).Colored(kTimber);
  wood.Rod({-kTop.x - 0.25F, kTop.y, 0}, {kTop.x + 0.25F, kTop.y, 0}, 0.09F, 0.09F);
  wood.Mirror([&](const Pen& side) {
    for (const float z : {-0.55F, 0.55F})
      side.Rod({kTop.x, 0, z}, kTop + Vec3{0, 0.3F, -z * 0.2F}, 0.08F, 0.06F, 5);
  });
  const Pen rope = pen.Only(Detail::kUpToMiddle).Colored(kRope);
  // Five ropes, from -1.55 to 0.05. The limit sits halfway to no further rope, so rounding in the
  // sum cannot drop the last or add one.
  for (float x = -1.55F; x < 0.1F; x += 0.4F) rope.Rod({x, 0, 0.45F}, {x, kTop.y, 0}, 0.02F, 0.02F, 3);
  for (float t = 0.12F; t < 0.95F; t += 0.12F) {
    // The rungs follow the same slant as the ropes: at t = 0.48 a rung is 0.48 of the way up and
    // at z = 0.45 * 0.52 = 0.234.
    rope.At({0, kTop.y * t, 0.45F * (1 - t)}).Rod({-1.55F, 0, 0}, {0.05F, 0, 0}, 0.02F, 0.02F, 3);
  }
  for (const float x : {0.7F, 1.25F}) {
    rope.Rod({x, 2.25F, 0}, {x, kTop.y, 0}, 0.018F, 0.018F, 3);
    // Stands the ring upright, facing +Z. Its sides are 0.12 from the centre, so its top is at
    // 2.13 + 0.12 = 2.25, where the rope ends.
    rope.Colored(kBronze).At({x, 2.13F, 0}).Rotated(90, 0, 0).Around(6, [](const Pen& side, int) {
      side.Rod({-0.08F, 0, 0.12F}, {0.08F, 0, 0.12F}, 0.018F, 0.018F, 3);
    });
  }
}

void DrawJavelinButt(const Pen& pen) {
  // The half turn points one leg straight back and leaves two in front to bear the butt.
  pen.Colored(kTimber).Turned(180).Around(3, [](const Pen& side, int) {
    side.Rod({0, 0, 0.55F}, {0, 1.9F, 0}, 0.04F, 0.035F, 4);
  });
  // Short of 90 degrees, so the target faces +Z and looks 10 degrees upward.
  const Pen butt = pen.At({0, 1.15F, 0.14F}).Rotated(80, 0, 0);
  butt.Colored(kStraw).Cylinder(0.58F, 0.16F, 10);
  butt.Colored(kWallRed).Cylinder(0.4F, 0.17F, 10);
  butt.Colored(kLinen).Cylinder(0.27F, 0.18F, 10);
  butt.Colored(kWallRed).Cylinder(0.12F, 0.19F);
  for (const Vec3 hit : {Vec3{0.08F, 0, 0.05F}, Vec3{-0.3F, 0, -0.2F}}) {
    // In the butt's own frame Y points out of the target, so a javelin starts at the back, passes
    // through the straw and sticks out with its tail raised.
    butt.Colored(kPine).Rod(hit, hit * 1.6F + Vec3{0, 1, -0.2F}, 0.018F, 0.018F, 4);
  }
}

void DrawWeaponRack(const Pen& pen) {
  const Pen wood = pen.Colored(kTimber);
  wood.Mirror([](const Pen& side) {
    side.Beam({0.9F, 0, 0.3F}, {0.9F, 1.45F, 0}, {0.08F, 0.08F});
    side.Beam({0.9F, 0, -0.3F}, {0.9F, 1.45F, 0}, {0.08F, 0.08F});
  });
  wood.At({0, 1.3F, 0.04F}).Box({2, 0.08F, 0.07F});
  wood.At({0, 0.55F, 0.2F}).Box({2, 0.08F, 0.07F});
  for (int i = 0; i < 3; ++i) {
    // Leaning back 12 degrees from z = 0.38 brings the shaft to about 0.10 at the height of the
    // upper bar, whose front is at 0.075, so it just rests there. The roll of -1, 0 or 1 degrees
    // fans the three apart.
    const Pen spear = pen.At({-0.72F + 0.2F * float(i), 0, 0.38F}).Rotated(-12, 0, float(i) - 1);
    spear.Colored(kPine).Cylinder(0.02F, 2, 4);
    spear.Colored(kSteel).Scaled({1, 1, 0.4F}).Lathe({{0.02F, 2}, {0.06F, 2.08F}, {0, 2.32F}}, 4);
    DrawPracticeSword(
        pen.Only(Detail::kUpToMiddle).At({0.2F * float(i) - 0.05F, 1.45F, 0.08F}).Rotated(168, 0, 0));
  }
  // Leaning back 16 degrees, the shield's lowest edge is at 0.34 - 0.35 * cos(16), close to 0, so
  // it stands on the ground.
  DrawRoundShield(pen.At({0.68F, 0.34F, 0.36F}).Rotated(-16, 0, 0), 0.35F, kWallRed, kBronze);
}

}  // namespace lanista::art
