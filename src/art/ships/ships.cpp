/*
 * Builds a ship's mesh from one row of a table of designs. ShipMesh picks the row by rank and lets
 * DrawShip lay the parts on a Pen, with X pointing outboard, Y up and Z toward the bow. The parts
 * take their places from the Design's own formulas for beam, deck and rail, so a change of length
 * moves hull, oars, masts and stays together. The fittings bits decide which extras are drawn.
 * Hull sides, oars and shields are modelled for +X alone and mirrored.
 */
#include "art/ships/ships.h"

#include "art/kit/palette.h"
#include "art/kit/pen.h"

namespace lanista::art {
namespace {

constexpr Color kPlank = Rgb(0xA8794A);
constexpr Color kPitch = Rgb(0x3A2C26);
constexpr Color kNavy = Rgb(0x274B73);
constexpr Color kCordage = Rgb(0x8C7448);
constexpr Color kWornSail = Rgb(0xCDB98E);

// Each value is a bit of its own, so that a design can join several with | and the drawing code
// can test them with &. A new fitting needs the next free power of two.
enum Fitting : uint8_t {
  kCargo = 1,
  kSwan = 2,
  kCabin = 4,
  kRam = 8,
  kShields = 16,
  kTower = 32,
  kEagle = 64
};

// The measures grow with the length: 10 gives a half beam of 1.55, a deck at 0.85 and a rail at
// 1.3 amidships. The 1.02 in HalfWidthAt leaves 2% of the half beam at t = -1 and 1, so the hull
// never closes to nothing or turns inside out.
struct Design {
  float length;
  int masts;
  int oarBanks;
  Color hull, trim, sail, stripe;
  int fittings;

  float HalfBeam() const { return 0.45F + length * 0.11F; }
  float Deck() const { return 0.15F + length * 0.07F; }
  // `t` runs from -1 at the stern to 1 at the bow.
  float HalfWidthAt(float t) const { return HalfBeam() * (1.02F - std::pow(std::abs(t), 2.6F)); }
  // The cube keeps the rail nearly level amidships and lifts it at both ends alike: at length 10
  // it climbs from 1.3 to 1.9. DrawEnds relies on this symmetry when it uses RailAt(1) for the
  // stern too.
  float RailAt(float t) const { return Deck() + 0.45F + std::pow(std::abs(t), 3.F) * length * 0.06F; }
  // Lies on the +X side; the other rail comes from mirroring.
  Vec3 RailPoint(float t) const { return {HalfWidthAt(t), RailAt(t), t * length / 2}; }
};

constexpr int kWarship = kCabin | kRam | kShields;
// The row is the rank, so the order matters, and there may be no more rows than kShipCount.
constexpr Design kDesigns[kShipCount] = {
    {7, 1, 0, kPlank, kTimber, kWornSail, kWornSail, 0},
    {8, 1, 0, kPlank, kOlive, kWornSail, kLinen, kCargo},
    {9, 1, 0, kTimber, kSea, kLinen, kLinen, kCargo},
    {10, 1, 0, kPlank, kWallRed, kLinen, kRoofTile, kCargo | kSwan},
    {11, 2, 0, kTimber, kStraw, kLinen, kOlive, kCargo | kSwan},
    {12, 2, 0, kPlank, kNavy, kLinen, kSea, kCargo | kSwan | kCabin},
    {13, 2, 1, kTimber, kWallRed, kLinen, kWallRed, kCargo | kSwan | kCabin},
    {14, 2, 1, kPitch, kStraw, kStraw, kLinen, kCargo | kCabin | kRam},
    {15, 2, 1, kNavy, kLinen, kLinen, kNavy, kWarship},
    {16, 2, 2, kPitch, kWallRed, kWallRed, kLinen, kWarship},
    {17.5F, 3, 2, kCypress, kBronze, kLinen, kCypress, kWarship | kTower},
    {19, 3, 2, kWallRed, kGold, kWallRed, kWallRed, kWarship | kTower | kEagle},
    {20, 3, 3, kPitch, kGold, kPurple, kPurple, kWarship | kTower | kEagle | kSwan},
};

// Cuts the side into 12 sections from stern to bow and gives each five strakes, a capping on the
// rail and a piece of deck.
void DrawHullSide(const Pen& pen, const Design& ship) {
  constexpr int kFrames = 12;
  // Each strake's upper edge, as shares of the hull's width and height.
  constexpr Vec2 kEdges[] = {{0.45F, -0.25F}, {0.78F, 0.14F}, {0.92F, 0.42F},
                             {1, 0.68F},      {1.01F, 0.86F}, {1, 1}};
  // Strake i lies between kEdges[i] and kEdges[i + 1], so kEdges must keep one entry more than
  // this array.
  const Color colors[] = {kPitch, ship.hull.Shaded(0.85F), ship.hull, ship.trim, ship.hull};
  // The lower an edge, the more it is drawn in toward midships: its z is scaled by 1 at the rail
  // but by 0.825 at the lowest edge, where y is -0.25. That rakes both ends of the hull. The
  // negative y also carries the bottom below the waterline.
  const auto point = [&](float t, Vec2 edge) {
    return ship.RailPoint(t) * Vec3{edge.x, edge.y, 0.86F + 0.14F * edge.y};
  };
  for (int frame = 0; frame < kFrames; ++frame) {
    // Maps the sections onto t: the first runs from -1 to -0.83, the last from 0.83 to 1.
    const float aft = 2.F * float(frame) / kFrames - 1;
    const float fore = aft + 2.F / kFrames;
    for (size_t i = 0; i < std::size(colors); ++i) {
      pen.Colored(colors[i]).Sheet({point(aft, kEdges[i]), point(aft, kEdges[i + 1]),
                                    point(fore, kEdges[i + 1]), point(fore, kEdges[i])});
    }
    pen.Colored(ship.trim)
        .Only(Detail::kUpToMiddle)
        .Beam(ship.RailPoint(aft), ship.RailPoint(fore), {0.14F, 0.1F});
    // The deck's outer edge sits just inside the rail and 0.45 below it. Amidships that is exactly
    // Deck(), the height on which masts and cargo stand; toward the ends the deck climbs with the
    // rail.
    const Vec3 a = ship.RailPoint(aft) * Vec3{0.96F, 1, 0.95F} - kUp * 0.45F;
    const Vec3 b = ship.RailPoint(fore) * Vec3{0.96F, 1, 0.95F} - kUp * 0.45F;
    // Reaches from the centre line to the side, and the mirrored half closes the rest. Alternating
    // shades tell neighbouring sections apart.
    pen.Colored(kPlank.Shaded(frame % 2 ? 1.15F : 1.05F)).Face({{0, a.y, a.z}, {0, b.y, b.z}, b, a});
  }
  // The turn follows the hull's narrowing toward the bow, so that the eye lies along the planks.
  const Pen eye = pen.At(point(0.76F, {1, 0.6F})).Turned(-25).Scaled(ship.length / 12);
  eye.Colored(kMarble).Ball({0.07F, 0.17F, 0.36F}, 6);
  eye.Colored(kUmber).Ball({0.11F, 0.13F, 0.13F}, 6);
}

// The stem or stern post, rising from the pen and curling toward -Z. Returns its tip.
Vec3 DrawCurl(const Pen& pen, float size, int joints) {
  // Joint i pitches by 28 - 30 * i degrees, so five joints run 28, -2, -32, -62, -92: first
  // outward, then over and back. They also shorten and thin, each starting about as thick as the
  // last one ended. Ten joints are the limit, as an eleventh would end in a negative radius.
  Vec3 at{0};
  for (int i = 0; i < joints; ++i) {
    const Vec3 step = Euler(28 - 30 * float(i), 0, 0) * kUp * size * (0.5F - 0.04F * float(i));
    // Starting a tenth of a step early makes the joints overlap, which hides the gap at the bend.
    pen.Rod(at - step * 0.1F, at + step, size * (0.17F - 0.016F * float(i)),
            size * (0.155F - 0.016F * float(i)));
    at += step;
  }
  return at;
}

// Draws the posts, the stern ornament, the ram and the steering oars. Half a turn of the pen makes
// the stern another bow, so `post` serves both ends.
void DrawEnds(const Pen& pen, const Design& ship) {
  const float size = ship.length / 11;
  const Vec3 post{0, ship.RailAt(1) - 0.2F, ship.length / 2 - 0.1F};
  for (const Pen& end : {pen, pen.Turned(180)}) {
    end.Colored(ship.hull).Rod({0, -0.4F, ship.length * 0.41F}, post, 0.13F * size, 0.17F * size);
  }
  const Pen bow = pen.At(post).Colored(ship.trim);
  // DrawCurl returns the tip in the space of the pen it was given, so the ball must be placed from
  // that same pen.
  bow.At(DrawCurl(bow, size * 0.8F, 3)).Ball(Vec3(0.19F * size), 6);

  const bool swan = ship.fittings & kSwan;
  // A swan is white unless the ship is trimmed in gold: rank 3 gets a marble one, rank 12 a golden
  // one.
  const Pen stern = pen.Turned(180).At(post).Colored(swan && ship.trim != kGold ? kMarble : ship.trim);
  // The two shortest ships, of 7 and 8, get a stump of two joints instead of the full curl.
  const Pen tip = stern.At(DrawCurl(stern, size, ship.length < 9 ? 2 : 5)).Scaled(size);
  if (swan) {
    tip.Ball({0.16F, 0.17F, 0.26F}, 6);
    // This pen is turned round, so its -Z is the ship's bow and the beak points forward.
    tip.Colored(kRoofTile).Rod({0, 0, -0.2F}, {0, -0.14F, -0.55F}, 0.09F, 0.01F, 4);
  } else if (ship.fittings & kRam) {
    // Without a swan, a ship with a ram carries a fan of four plumes, pitched by -30, -54, -78 and
    // -102 degrees. Rank 12 has both bits, and there the swan wins.
    for (int i = 0; i < 4; ++i)
      tip.Rotated(-30 - 24 * float(i), 0, 0).Taper({0.1F, 0.1F}, {0.04F, 0.22F}, 0.75F);
  }
  if (ship.fittings & kRam) {
    // Pitching the pen by 90 degrees makes its up point ahead, so Taper's height becomes the ram's
    // reach. The three blades start at 0.9 and are 1.3 long, ending 0.5 beyond the ram's own 1.7.
    const Pen ram = pen.At({0, 0.15F, ship.length * 0.41F}).Rotated(90, 0, 0).Colored(kBronze);
    ram.Taper({0.6F, 1}, {0.14F, 0.55F}, 1.7F);
    for (const float z : {-0.24F, 0.F, 0.24F}) ram.At({0, 0.9F, z}).Taper({0.6F, 0.16F}, {0.1F, 0.04F}, 1.3F);
  }
  pen.Mirror([&](const Pen& side) {
    const Vec3 pivot = ship.RailPoint(-0.72F);
    const Vec3 blade{pivot.x + 0.5F, -0.3F, pivot.z - 1.2F * size};
    // The shaft runs on past the pivot by 0.3 of its outer length, which gives the steersman a
    // handle inboard.
    side.Colored(kTimber).Rod(pivot + (pivot - blade) * 0.3F, blade, 0.05F, 0.06F, 5);
    side.Colored(ship.trim).Beam(Lerp(pivot, blade, 0.55F), blade, {0.07F, 0.4F * size});
  });
}

// Half an outline, beginning and ending on x = 0 so that the mirrored half joins it without a gap.
void DrawEagle(const Pen& pen) {
  pen.Colored(kGold).Mirror([](const Pen& side) {
    side.Extrude({{0, -0.7F},
                  {0.26F, -0.75F},
                  {0.12F, -0.25F},
                  {0.5F, -0.2F},
                  {0.48F, -0.05F},
                  {0.8F, 0.05F},
                  {0.74F, 0.2F},
                  {1, 0.55F},
                  {0.35F, 0.38F},
                  {0.12F, 0.2F},
                  {0.1F, 0.55F},
                  {0, 0.6F}},
                 0.1F);
  });
}

// A mast standing on the pen with a square sail that bellies toward +Z.
void DrawMast(const Pen& pen, const Design& ship, float height, bool main) {
  // An odd number of cloths makes the stripes symmetric: 0, 2, 4 and 6 are plain, 1, 3 and 5
  // striped.
  constexpr int kCloths = 7;
  constexpr int kRows = 4;
  const float width = height * 0.85F;
  const float yard = height * 0.86F;
  const auto point = [&](int cloth, int row) {
    const float u = 2.F * float(cloth) / kCloths - 1;
    const float v = float(row) / kRows;
    // Flat at the yard, fullest about two thirds of the way down and still three quarters full at
    // the foot. The sides belly 45% as much as the middle.
    const float belly = std::sin(v * 2.3F) * (1 - 0.55F * u * u) * height * 0.13F;
    return Vec3{u * width / 2, yard - v * height * (0.52F + 0.06F * u * u), 0.15F + belly};
  };
  pen.Colored(kTimber).Cone(height * 0.018F, height * 0.01F, height, 6);
  pen.Colored(ship.trim).Sheet(
      {{0, height, 0}, {0, height * 0.94F, 0}, {0.3F, height * 0.96F, height * 0.2F}});
  // The yard is braced round, so that the sail shows from the quay.
  const Pen rig = pen.Turned(28);
  rig.Colored(kTimber).Rod({-width * 0.55F, yard, 0.13F}, {width * 0.55F, yard, 0.13F}, 0.06F, 0.06F, 5);
  for (int cloth = 0; cloth < kCloths; ++cloth) {
    for (int row = 0; row < kRows; ++row) {
      const bool hem = ship.fittings & kEagle && (cloth == 0 || cloth == kCloths - 1);
      rig.Colored(hem ? kGold : (cloth % 2 ? ship.stripe : ship.sail))
          .Sheet(
              {point(cloth, row), point(cloth + 1, row), point(cloth + 1, row + 1), point(cloth, row + 1)});
    }
  }
  // At this spot the sail bulges by about 0.126 of the height, and the eagle sits at 0.12. Change
  // the belly and this must follow, or the eagle sinks into the cloth or floats off it.
  if (main && ship.fittings & kEagle) {
    DrawEagle(
        rig.At({0, yard - height * 0.3F, 0.15F + height * 0.12F}).Scaled(Vec3{1, 1, 1.8F} * height * 0.15F));
  }
  rig.Only(Detail::kUpToMiddle).Colored(kCordage).Mirror([&](const Pen& side) {
    // Both ropes end on the sail's own corners, and they use `rig` so as to turn with it.
    side.Rod({0, height * 0.98F, 0}, point(kCloths, 0), 0.02F, 0.02F, 3);
    side.Rod(point(kCloths, kRows), {height * 0.1F, 0.2F, -height * 0.05F}, 0.02F, 0.02F, 3);
  });
}

// The main mast is 1.5 + 0.52 * length high, 6.7 for a length of 10. The second leans forward near
// the bow, the third stands aft of the main one; neither carries an eagle.
void DrawRigging(const Pen& pen, const Design& ship) {
  const float height = 1.5F + ship.length * 0.52F;
  const Vec3 step{0, ship.Deck(), 0};
  DrawMast(pen.At(step), ship, height, true);
  if (ship.masts > 1)
    DrawMast(pen.At(step + kForward * ship.length * 0.34F).Rotated(20, 0, 0), ship, height * 0.55F, false);
  if (ship.masts > 2) DrawMast(pen.At(step - kForward * ship.length * 0.19F), ship, height * 0.68F, false);
  const Vec3 top = step + kUp * height * 0.9F;
  pen.Only(Detail::kUpToMiddle).Colored(kCordage).Mirror([&](const Pen& side) {
    for (const float t : {-0.97F, -0.5F, -0.38F}) side.Rod(top, ship.RailPoint(t), 0.02F, 0.02F, 3);
  });
}

// Spaces the benches evenly from t = -0.55 to 0.55. At least two are needed, as the spacing
// divides by benches - 1; the shortest ship, of 7, has four.
void DrawOarsAndShields(const Pen& side, const Design& ship) {
  const int benches = int(ship.length * 0.6F);
  for (int bench = 0; bench < benches; ++bench) {
    const float t = 1.1F * float(bench) / float(benches - 1) - 0.55F;
    const Vec3 rail = ship.RailPoint(t);
    for (int bank = 0; bank < ship.oarBanks; ++bank) {
      const float tier = float(bank);
      // Each lower bank leaves the hull 0.15 of the rail's height further down and 0.3 further
      // forward, and reaches 0.5 less outboard, which keeps the banks apart.
      const Vec3 port = rail * Vec3{0.9F, 0.66F - 0.15F * tier, 1} + kForward * 0.3F * tier;
      const Vec3 tip{rail.x + 2.2F - 0.5F * tier, -0.1F, port.z - 0.7F};
      side.Colored(kPlank).Rod(port, tip, 0.04F, 0.035F, 3);
      side.Colored(ship.trim).Only(Detail::kUpToMiddle).Beam(Lerp(port, tip, 0.72F), tip, {0.2F, 0.05F});
    }
    if (!(ship.fittings & kShields)) continue;
    // The roll turns the pen's up to +X, so the cones stand out from the hull.
    const Pen shield = side.At(rail + Vec3{0.06F, 0.05F, 0}).Rotated(0, 0, -90);
    shield.Colored(bench % 2 ? kWallRed : kLinen).Cone(0.36F, 0.3F, 0.08F);
    shield.Colored(kGold).Only(Detail::kUpToMiddle).Cone(0.14F, 0.05F, 0.16F, 5);
  }
}

void DrawCargo(const Pen& deck, const Design& ship) {
  for (int i = 0; i < int(ship.length * 0.6F); ++i) {
    // Jars stand three abreast, in rows 0.55 apart: a ship of 8 has four, three at z = 0.7 and one
    // at 1.25.
    deck.At({float(i % 3 - 1) * 0.5F, 0, 0.7F + float(i / 3) * 0.55F})
        .Colored(kRoofTile)
        .Lathe({{0.06F, 0}, {0.22F, 0.5F}, {0.18F, 0.7F}, {0.07F, 0.8F}, {0.1F, 1}}, 6);
  }
  deck.At({0.35F, 0, -1}).Turned(12).Colored(kPlank).Block({0.75F, 0.75F, 0.75F}, 0.05F);
  deck.At({-0.45F, 0.3F, -1.1F}).Colored(kWornSail).Ball({0.35F, 0.38F, 0.5F}, 6);
}

void DrawCabin(const Pen& pen, const Design& ship) {
  const float half = ship.HalfBeam() * 0.52F;
  pen.Colored(kPlaster).Block({half * 1.6F, 1.7F, half * 1.8F});
  pen.Colored(kUmber).At({0, 0, half * 0.9F}).Block({0.6F, 1.4F, 0.04F});
  // Slightly wider than the walls, so that one box shows as a window on both sides.
  pen.Colored(kUmber).At({0, 1.1F, 0}).Box({half * 1.62F, 0.45F, 0.5F});
  pen.Around(4, [&](const Pen& corner, int) {
    corner.At({half * 0.9F, 0, half}).Colored(ship.trim).Cylinder(0.08F, 1.7F, 6);
  });
  pen.At({0, 1.7F, 0})
      .Colored(ship.fittings & kEagle ? kGold : kRoofTile)
      .Extrude({{-half * 1.15F, 0}, {half * 1.15F, 0}, {0, half * 0.6F}}, half * 2.4F);
}

void DrawTower(const Pen& pen, const Design& ship) {
  pen.Colored(kTravertine).Taper({1.8F, 1.8F}, {1.5F, 1.5F}, 1.7F);
  pen.At({0, 1.7F, 0}).Colored(ship.trim).Block({1.9F, 0.25F, 1.9F}, 0.04F);
  pen.At({0, 1.95F, 0}).Colored(kTravertine).Around(4, [](const Pen& side, int) {
    // Draws the middle block and one corner of a side. The other corner belongs to the next
    // quarter turn, so eight blocks result and no corner is drawn twice.
    for (const float x : {0.F, 0.75F}) side.At({x, 0, 0.75F}).Block({0.36F, 0.4F, 0.36F});
  });
}

void DrawShip(const Pen& pen, const Design& ship) {
  pen.Mirror([&](const Pen& side) {
    DrawHullSide(side, ship);
    DrawOarsAndShields(side, ship);
  });
  DrawEnds(pen, ship);
  DrawRigging(pen, ship);
  const Pen deck = pen.At({0, ship.Deck(), 0});
  if (ship.fittings & kCargo) DrawCargo(deck, ship);
  // The deck has risen toward the stern here, by about 0.19 on a ship of 15, so the cabin is set
  // 0.15 above the midships level.
  if (ship.fittings & kCabin) DrawCabin(deck.At({0, 0.15F, -ship.length * 0.3F}), ship);
  if (ship.fittings & kTower) DrawTower(deck.At({0, 0, ship.length * 0.22F}), ship);
}

}  // namespace

// `rank` indexes the table directly and must lie between 0 and kShipCount - 1.
MeshPtr ShipMesh(int rank) {
  const Design& design = kDesigns[rank];
  return BuildMesh([&](const Pen& pen) { DrawShip(pen, design); });
}

}  // namespace lanista::art
