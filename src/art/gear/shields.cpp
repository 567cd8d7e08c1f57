/*
 * Draws the shields, each from a board with its trimmings placed in front of the fist. Round and
 * Scutum take a size and colours and finish with the same Boss, while Planks is a design of its
 * own. The kShields table pairs the drawings with names, and a shield's number is its place in
 * that table.
 */
#include "art/gear/gear.h"

namespace lanista::art {
namespace {

using enum Detail;

// How far the board stands in front of the fist.
constexpr float kStandOff = 0.075F;

// The profile is lathed about Y, then tipped so that its axis points forward. With z at 0.11, as
// Round passes it, the tip stands at 0.165.
void Boss(const Pen& pen, Color metal, float z) {
  pen.Colored(metal)
      .Only(kUpToMiddle)
      .At({0, 0, z})
      .Rotated(90, 0, 0)
      .Lathe({{0.075F, -0.02F}, {0.055F, 0.03F}, {0, 0.055F}}, 8);
}

// A round or oval board, painted with rays.
void Round(const Pen& pen, Vec2 radii, Color field, Color rays, Color rim, Color boss) {
  // Everything on the board is drawn to a unit circle and stretched in X and Y alone, so the
  // thickness stays true.
  const Pen board = pen.At({0, 0, kStandOff}).Scaled({radii.x, radii.y, 1});
  const Pen turned = board.Rotated(90, 0, 0);
  turned.Colored(rim).Only(kNearOnly).Lathe(
      {{0.9F, -0.02F}, {1, -0.02F}, {1, 0.006F}, {0.88F, 0.012F}, {0.87F, 0}}, 12);
  turned.Colored(field).Only(kFromMiddle).Lathe({{1, -0.02F}, {0, 0.04F}}, 11);
  // Thirteen points thirty degrees apart, so edge[i + 1] exists for the twelfth ray too. Running
  // from 375 down to 15 winds the faces anticlockwise as seen from the front.
  const std::vector<Vec3> edge = Arc(0.88F, 375, 15, 12);
  for (size_t i = 0; i < 12; ++i)
    board.Colored(i % 2 ? rays : field)
        .Only(kNearOnly)
        .Face({{0, 0, 0.04F}, edge[i] + kForward * 0.002F, edge[i + 1] + kForward * 0.002F});
  Disc(board.Colored(kTimber).Only(kNearOnly).At({0, 0, -0.023F}).Turned(180), 0.88F, 12);
  // Drawn with the unscaled pen, so the boss stays round on an oval board.
  Boss(pen, boss, kStandOff + 0.035F);
}

// A tall board curved round the bearer, with wings and a spine painted on it.
void Scutum(const Pen& pen, Vec2 half, Color field, Color paint, Color rim) {
  const Form board({{-half.y, 0.34F, kStandOff, -0.45F}, {half.y, 0.34F, kStandOff, -0.45F}}, {20, 12, 8}, 0);
  // The angle at which a curve of half width 0.34 reaches half.x: 0.26 gives about 50 degrees. A
  // half.x above 0.34 has no arcsine.
  const float edge = Degrees(std::asin(half.x / 0.34F));
  const Vec2 arc{-edge, edge};
  board.Draw(pen.Colored(field), {.from = -half.y, .to = half.y, .arc = arc});
  // The same curve a board's thickness behind, seen from within, is its back.
  const Form back(
      {{-half.y, 0.34F, kStandOff - 0.012F, -0.462F}, {half.y, 0.34F, kStandOff - 0.012F, -0.462F}},
      {20, 12, 8}, 0);
  back.Draw(pen.Colored(kTimber),
            {.from = -half.y, .to = half.y, .arc = arc, .pleat = 0.85F, .inward = true});
  for (float up : {-1.F, 1.F}) {
    const Pen end = pen.Scaled({1, up, 1});
    board.Draw(end.Colored(rim), {.from = half.y - 0.035F,
                                  .to = half.y,
                                  .puff = 0.006F,
                                  .arc = arc,
                                  .collar = 0.02F,
                                  .detail = kUpToMiddle});
    end.Colored(paint).Mirror([&](const Pen& side) {
      board.Paint(side, {{0, 0.06F}, {3, 0.06F}, {5, half.y * 0.65F}, {0, half.y * 0.86F}});
      // Each further feather ends higher and less far round: on the Legionary Scutum the tips go
      // from 40 degrees at height 0.11 to 27 degrees at 0.31.
      for (float i : {0.F, 1.F, 2.F})
        board.Paint(side,
                    {{9, 0.07F + i * 0.02F},
                     {edge * (0.8F - i * 0.13F), half.y * (0.25F + i * 0.23F)},
                     {8, 0.13F + i * 0.045F}},
                    0.008F);
    });
  }
  pen.Colored(rim).Only(kUpToMiddle).Mirror([&](const Pen& side) {
    side.Rod(board.Point(edge, -half.y), board.Point(edge, half.y), 0.018F, 0.018F, 4);
  });
  Boss(pen, rim, kStandOff + 0.005F);
}

void Planks(const Pen& pen) {
  // The 0.2 sets the shading off centre, so no two planks match: the factors are about 0.84, 0.96,
  // 0.92 and 0.80 from -X to +X.
  for (float i : {-1.5F, -0.5F, 0.5F, 1.5F}) {
    pen.Colored(kPaleWood.Shaded(1 - 0.06F * std::abs(i + 0.2F) * 2))
        .Only(kUpToMiddle)
        .At({i * 0.1F, i * 0.008F, kStandOff})
        .Box({0.095F, 0.58F - std::abs(i) * 0.08F, 0.022F});
  }
  for (float y : {-0.14F, 0.14F})
    pen.Colored(kTimber).Only(kNearOnly).At({0, y, kStandOff + 0.015F}).Box({0.4F, 0.045F, 0.014F});
  pen.Colored(kPaleWood).Only(kFarOnly).At({0, 0, kStandOff}).Box({0.4F, 0.5F, 0.02F});
}

using P = const Pen&;

// Entry 0 draws nothing and keeps number 0 for the bare hand. The lambdas capture nothing, which
// lets them become plain function pointers.
constexpr Design kShields[] = {
    {"Unarmed", [](P) {}},
    {"Plank Shield", Planks},
    {"Hide Buckler",
     [](P p) {
       Round(p, {0.23F, 0.23F}, kLeather, kLeather.Shaded(1.15F), kRag, kIron);
     }},
    {"Painted Parma",
     [](P p) {
       Round(p, {0.29F, 0.29F}, kSea, kLinen, kIron, kSteel);
     }},
    {"Thracian Parmula",
     [](P p) {
       Scutum(p, {0.22F, 0.29F}, kCypress, kLinen, kSteel);
     }},
    {"Legionary Scutum",
     [](P p) {
       Scutum(p, {0.26F, 0.43F}, kPlume.Shaded(0.88F), kGold, kBrass);
     }},
    {"Sun Shield",
     [](P p) {
       Round(p, {0.35F, 0.39F}, kPurple, kGold, kGold, kGold);
     }},
};

}  // namespace

std::span<const Design> ShieldDesigns() { return kShields; }

}  // namespace lanista::art
