/*
 * Draws the treasures and the fish as models made with a Pen. Gem, Ring, Goblet and Fish take
 * sizes or colours and serve several entries; the lambdas in the tables supply those values. Gem
 * is also a part of larger pieces, which place its pen first. The bust borrows the head, hair and
 * trunk used for people instead of shapes of its own. Both tables are ordered by worth or rarity,
 * and the closing functions hand them out as spans.
 */
#include "art/items/design.h"
#include "art/people/look.h"

namespace lanista::art {
namespace {

constexpr Color kSilver = Rgb(0xD3D8DE);
constexpr Color kEmerald = Rgb(0x21B56B);
constexpr Color kSapphire = Rgb(0x2F62DB);

void Gem(const Pen& pen, Color color, float radius) {
  // The profile is drawn for a radius of 1 and then scaled. The pen marks the widest part, not the
  // foot: at radius 0.018 the point reaches 0.0198 below it, so callers must lift the gem. The
  // strong grain gives the facets different tones.
  pen.Colored(color).Grain(0.22F).Scaled(radius).Lathe({{0, -1.1F}, {1, 0}, {0.6F, 0.45F}}, 7);
}

void Ring(const Pen& pen, Color metal, Color stone) {
  Tube(pen.Colored(metal), Arc(0.03F, 0, 360, 12), 0.006F, 0.006F);
  pen.Colored(metal).At({0, 0.028F, 0}).Cone(0.01F, 0.018F, 0.013F, 7);
  // The stone's point ends at 0.046 - 0.0198 = 0.0262, hidden in the setting that starts at 0.028
  // and the band beneath it.
  Gem(pen.At({0, 0.046F, 0}), stone, 0.018F);
}

void Goblet(const Pen& pen, Color metal) {
  Vessel(pen.Colored(metal),
         {{0.05F, 0}, {0.012F, 0.025F}, {0.018F, 0.05F}, {0.011F, 0.075F}, {0.055F, 0.11F}, {0.066F, 0.18F}},
         metal.Shaded(0.55F));
  pen.Around(5, [](const Pen& side, int i) {
    // The turn of 95 degrees lays the gem on its side, its flat top facing outward. With five
    // stones, rubies fall on 0, 2 and 4, so two of them are neighbours.
    Gem(side.At({0, 0.14F, 0.058F}).Rotated(95, 0, 0), i % 2 ? kEmerald : kRuby, 0.012F);
  });
}

void Lamp(const Pen& pen) {
  const Pen clay = pen.Colored(kTerracotta);
  Vessel(clay, {{0.035F, 0}, {0.065F, 0.03F}, {0.05F, 0.055F}, {0.022F, 0.06F}}, kUmber);
  clay.Rod({-0.03F, 0.025F, 0}, {-0.11F, 0.05F, 0}, 0.025F, 0.014F);
  Tube(clay.At({0.07F, 0.05F, 0}), Arc(0.025F, -70, 220, 6), 0.007F, 0.007F, 4);
  // The flame sits over the end of the spout at x = -0.11. It starts from the plain pen, so the
  // clay does not glow.
  pen.Colored(kGold).Glowing().At({-0.105F, 0.055F, 0}).Lathe({{0.004F, 0}, {0.014F, 0.018F}, {0, 0.06F}}, 5);
}

void Skull(const Pen& pen) {
  pen.Colored(kLinen).At({0, 0.11F, 0}).Ball({0.075F, 0.072F, 0.085F}, 9);
  pen.Colored(kLinen).At({0, 0.015F, 0.035F}).Taper({0.065F, 0.06F}, {0.1F, 0.085F}, 0.07F);
  pen.Colored(kUmber).Mirror([](const Pen& side) {
    side.At({0.03F, 0.098F, 0.068F}).Ball({0.021F, 0.021F, 0.016F}, 6);
    // This is half of the nose, with one edge on x = 0; the mirrored call adds the other half. Its
    // winding is turned back by Polygon, so both halves face forward.
    side.Face({{0, 0.055F, 0.08F}, {0.01F, 0.055F, 0.08F}, {0, 0.08F, 0.084F}});
    for (float x : {0.006F, 0.02F}) side.At({x, 0.027F, 0.067F}).Box({0.003F, 0.024F, 0.004F});
  });
}

void Vase(const Pen& pen) {
  Vessel(pen.Colored(kUmber.Shaded(1.4F)),
         {{0.05F, 0}, {0.025F, 0.03F}, {0.09F, 0.12F}, {0.095F, 0.19F}, {0.045F, 0.24F}, {0.07F, 0.3F}},
         kBlack);
  // The wall goes from radius 0.09 to 0.095 between heights 0.12 and 0.19. The band covers just
  // that stretch, 0.002 outside it.
  pen.Colored(kTerracotta.Shaded(1.15F)).At({0, 0.12F, 0}).Cone(0.092F, 0.097F, 0.07F, 10);
  // A disc of four sides has its corners to the right, top, left and bottom, so it reads as a
  // diamond.
  pen.Colored(kUmber).Around(10, [](const Pen& side, int) { Disc(side.At({0, 0.155F, 0.093F}), 0.022F, 4); });
  pen.Colored(kTerracotta).Mirror([](const Pen& side) {
    Tube(side.At({0.075F, 0.235F, 0}), Arc(0.045F, -30, 160, 4), 0.009F, 0.009F, 4);
  });
}

void Necklace(const Pen& pen) {
  // Seventeen steps of 20 degrees stop at 340; going on to 360 would put a second pearl on the
  // first.
  for (Vec3 at : Arc(0.08F, 0, 340, 17)) pen.Colored(kMarble).At(at).Ball(Vec3(0.015F), 6);
  Gem(pen.At({0, -0.11F, 0}).Rotated(90, 0, 0), kSapphire, 0.026F);
}

void Bust(const Pen& pen) {
  const Body body(Physique{});
  const Features stone{kMarble, kTravertine, Hair::kCurly, Beard::kShort, Mood::kCalm, kTravertine};
  // Body parts are placed at their height on a standing figure. Lowering the pen by 1.38 brings
  // the trunk's cut at 1.42 to 0.04, inside the plinth that reaches up to 0.05.
  const Pen raised = pen.At({0, -1.38F, 0});
  DrawHead(raised, body, stone);
  DrawHair(raised, body, stone);
  body.trunk.Draw(raised.Colored(kMarble).Scaled({0.8F, 1, 1}), {1.42F, 1.62F});
  pen.Colored(kPurple).Block({0.33F, 0.05F, 0.22F}, 0.01F);
}

void Laurel(const Pen& pen) {
  pen.Colored(kGold).Grain(0.1F).Mirror([](const Pen& side) {
    // Arc measures from the top toward +X. Each branch runs on to 185 degrees, so the two cross at
    // the bottom and leave a gap at the top.
    Tube(side, Arc(0.1F, 25, 185, 7), 0.004F, 0.006F, 4);
    for (float angle = 35; angle < 175; angle += 22) {
      // The leaves are turned 90 degrees less or more 32 from the outward direction, so each pair
      // splays to both sides of the branch and points toward the gap.
      for (float splay : {58.F, 122.F})
        side.Rotated(0, 0, -angle)
            .At({0, 0.1F, 0})
            .Rotated(0, 0, splay)
            .At({0, 0.026F, 0})
            .Ball({0.012F, 0.028F, 0.006F}, 4);
    }
  });
}

void Eagle(const Pen& pen) {
  const Pen gold = pen.Colored(kGold);
  pen.Colored(kWallRed).Block({0.14F, 0.035F, 0.08F}, 0.008F);
  gold.At({0, 0.11F, 0}).Ball({0.04F, 0.08F, 0.035F}, 6);
  gold.At({0, 0.2F, 0.005F}).Ball(Vec3(0.026F), 6);
  gold.Rod({0, 0.205F, 0.005F}, {-0.058F, 0.19F, 0.01F}, 0.016F, 0, 4);
  gold.Mirror([](const Pen& side) {
    // The wing starts at x = 0.02, well inside the body's half width of 0.04, so no gap opens
    // between them.
    side.Extrude({{0.02F, 0.16F},
                  {0.08F, 0.24F},
                  {0.17F, 0.27F},
                  {0.135F, 0.215F},
                  {0.16F, 0.2F},
                  {0.115F, 0.17F},
                  {0.135F, 0.145F},
                  {0.085F, 0.13F},
                  {0.095F, 0.1F},
                  {0.02F, 0.09F}},
                 0.018F, 0.005F);
  });
}

void Casket(const Pen& pen) {
  pen.Colored(kWallRed).Block({0.24F, 0.11F, 0.16F}, 0.006F);
  // The lid turns about the back top edge of the chest: go to the edge, rotate, then move half the
  // lid's depth forward. With the last two steps swapped it would turn about its own middle.
  pen.Colored(kWallRed)
      .At({0, 0.11F, -0.08F})
      .Rotated(-65, 0, 0)
      .At({0, 0, 0.08F})
      .Block({0.24F, 0.035F, 0.16F}, 0.012F);
  for (float x : {-0.09F, 0.F, 0.09F}) pen.Colored(kGold).At({x, 0, 0}).Block({0.024F, 0.113F, 0.168F});
  pen.Colored(kGold).Grain(0.2F).At({0, 0.11F, 0}).Ball({0.11F, 0.045F, 0.072F}, 9);
  Gem(pen.At({0.04F, 0.16F, 0.03F}), kEmerald, 0.024F);
  Gem(pen.At({-0.05F, 0.152F, 0.035F}), kSapphire, 0.02F);
}

using P = const Pen&;

// From the cheapest to the dearest.
constexpr Design kTreasures[] = {
    {"Old Skull", Skull},
    {"Clay Lamp", Lamp},
    {"Bronze Ring", [](P p) { Ring(p, kBronze, kSea); }},
    {"Painted Vase", Vase},
    {"Silver Torc",
     [](P p) {
       // The ring is open for 50 degrees at the top. Its ends lie at 0.07 * sin 25 = 0.03 and 0.07
       // * cos 25 = 0.063, where the two gold balls cap them.
       Tube(p.Colored(kSilver).Grain(0.12F), Arc(0.07F, 25, 335, 14), 0.01F, 0.01F);
       for (float x : {-0.027F, 0.027F}) p.Colored(kGold).At({x, 0.064F, 0}).Ball(Vec3(0.018F), 6);
     }},
    {"Silver Goblet", [](P p) { Goblet(p, kSilver); }},
    {"Marble Bust", Bust},
    {"Pearl Necklace", Necklace},
    {"Signet Ring", [](P p) { Ring(p, kGold, kRuby); }},
    {"Emerald", [](P p) { Gem(p, kEmerald, 0.04F); }},
    {"Golden Goblet", [](P p) { Goblet(p, kGold); }},
    {"Ruby", [](P p) { Gem(p, kRuby, 0.045F); }},
    {"Golden Laurel", Laurel},
    {"Legion's Eagle", Eagle},
    {"Jewel Casket", Casket},
};

// Swims towards -X. `depth` is its height for its length; `bill` is a snout's length likewise.
void Fish(const Pen& pen, float length, float depth, Color back, Color belly, Color fins, float bill = 0) {
  // From here on lengths are fractions of the fish's length, so one set of numbers serves an
  // anchovy and a tuna.
  const Pen fish = pen.Scaled(length);
  const float h = depth / 2;
  const Form body({{-0.38F, 0.012F, 0.03F, -0.03F},
                   {-0.15F, h * 0.35F, h * 0.75F, -h * 0.7F},
                   {0.1F, h * 0.45F, h, -h, 0, Detail::kAlways},
                   {0.33F, h * 0.36F, h * 0.72F, -h * 0.75F},
                   {0.46F, h * 0.14F, h * 0.2F, -h * 0.35F},
                   {0.5F, 0, -h * 0.1F, -h * 0.1F}},
                  {10, 6, 4}, 0);
  // A Form is built upright. This turns its height toward -X and its front upward, so the snout at
  // 0.5 lies at x = -0.5 and angle 0 is the ridge of the back.
  const Pen along = fish.Rotated(LookRotation(kUp, -kRight));
  // The arcs close the circle without overlap: 144 degrees of back, 144 of belly and, through the
  // mirror, two flanks of 36 in a blended colour.
  body.Draw(along.Colored(back), {.from = -0.38F, .to = 0.5F, .arc = {-72, 72}});
  body.Draw(along.Colored(belly), {.from = -0.38F, .to = 0.5F, .arc = {108, 252}});
  along.Colored(Mix(back, belly, 0.55F)).Mirror([&](const Pen& side) {
    body.Draw(side, {.from = -0.38F, .to = 0.5F, .arc = {72, 108}});
    Disc(body.On(side, 80, 0.37F, 0.008F).Colored(kWhite), 0.028F);
    // The pupil floats 0.004 above the white, so it is not lost in it.
    Disc(body.On(side, 80, 0.37F, 0.012F).Colored(kUmber), 0.016F);
    side.Colored(fins).Sheet(
        {body.Point(105, 0.24F, 0.004F), body.Point(95, 0.08F, 0.03F), body.Point(135, 0.1F, 0.03F)});
  });
  // The fins use the fish's own axes, not the turned ones, so the tail is at positive x here.
  const Pen fin = fish.Colored(fins);
  fin.Extrude({{0.35F, 0}, {0.56F, 0.16F}, {0.49F, 0}, {0.56F, -0.16F}}, 0.012F);
  fin.Extrude({{-0.2F, h * 0.7F}, {-0.06F, h + 0.1F}, {0.1F, h + 0.02F}, {0.24F, h * 0.4F}}, 0.012F);
  fin.Extrude({{0.05F, -h * 0.6F}, {0.2F, -h * 0.7F - 0.07F}, {0.24F, -h * 0.3F}}, 0.012F);
  if (bill > 0) fin.Rod({-0.45F, 0, 0}, {-0.5F - bill, 0, 0}, 0.02F, 0.003F, 4);
}

// From the commonest to the rarest.
constexpr Design kFish[] = {
    {"Anchovy", [](P p) { Fish(p, 0.15F, 0.15F, kOlive, kSilver, kIron); }},
    {"Sardine", [](P p) { Fish(p, 0.2F, 0.22F, Rgb(0x4F7FA6), kSilver, kSteel); }},
    {"Mackerel", [](P p) { Fish(p, 0.3F, 0.24F, Rgb(0x1F7F78), kMarble, kCypress); }},
    {"Red Mullet", [](P p) { Fish(p, 0.3F, 0.3F, Rgb(0xD5473A), Rgb(0xF5C7B0), kGold); }},
    {"Sea Bream", [](P p) { Fish(p, 0.35F, 0.48F, Rgb(0x8C93B5), kMarble, kPurple); }},
    {"Sea Bass", [](P p) { Fish(p, 0.5F, 0.3F, kIron, kSilver, kIron); }},
    {"Tuna", [](P p) { Fish(p, 0.8F, 0.38F, Rgb(0x23427F), kSilver, kGold); }},
    {"Swordfish", [](P p) { Fish(p, 0.9F, 0.24F, Rgb(0x4A4590), kSilver, Rgb(0x5F6FC0), 0.3F); }},
    {"Golden Dorado", [](P p) { Fish(p, 0.6F, 0.42F, Rgb(0xF0A51E), Rgb(0xFFE98A), Rgb(0xE5642A)); }},
};

}  // namespace

std::span<const Design> TreasureDesigns() { return kTreasures; }
std::span<const Design> FishDesigns() { return kFish; }

}  // namespace lanista::art
