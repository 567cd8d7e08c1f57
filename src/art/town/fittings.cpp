/*
 * Draws doors, windows, cloth and lettering as flat faces and simple solids placed relative to the
 * caller's pen. Many parts are split by level of detail, so a plain shape stands in at a distance
 * and separate planks, panels or bars take over up close. Overlapping faces lie at slightly
 * different depths in front of the wall, and that stacking decides which one shows. Letter serves
 * Inscription, and Wreath serves Banner.
 */
#include "art/town/fittings.h"

#include <string_view>

#include "art/kit/faces.h"

namespace lanista::art {
namespace {

constexpr Color kGloom = Rgb(0x33262A);

// Each letter is lines of points on a grid 4 wide and 6 tall: two digits a point, a space between lines.
constexpr std::string_view kLetters[] = {"002640 1232",
                                         "00063645330333423000",
                                         "4536160501103041",
                                         "00062644422000",
                                         "46060040 0333",
                                         "460600 0333",
                                         "453616050110304143",
                                         "0006 4046 0343",
                                         "2026",
                                         "26211000",
                                         "0006 460340",
                                         "060040",
                                         "0006224640",
                                         "00064046",
                                         "100105163645413010",
                                         "000636453303",
                                         "100105163645413010 2240",
                                         "000636453303 2340",
                                         "45361605044241301001",
                                         "0646 2620",
                                         "062046",
                                         "062046",
                                         "0610243046",
                                         "0046 0640",
                                         "062346 2320",
                                         "06460040"};

void Letter(const Pen& pen, std::string_view strokes) {
  // Each step draws from one point to the next and moves on by a single point, so the end of one
  // stroke starts the following one. When a space follows the current point, that point ends its
  // line: nothing is drawn, and the step of 3 skips both the point and the space. The bound keeps
  // i + 3 inside the string.
  for (size_t i = 0; i + 3 < strokes.size(); i += strokes[i + 2] == ' ' ? 3 : 2) {
    if (strokes[i + 2] == ' ') continue;
    const Vec3 from(strokes[i] - '0', strokes[i + 1] - '0', 0);
    const Vec3 to(strokes[i + 2] - '0', strokes[i + 3] - '0', 0);
    // In grid units, a stroke runs 0.25 past both of its points, which closes the corners between
    // strokes, and reaches 0.475 to either side. Two equal points in a row would leave no
    // direction to normalize.
    const Vec3 along = Normalized(to - from) * 0.25F;
    const Vec3 aside = Vec3(-along.y, along.x, 0) * 1.9F;
    pen.Face({from - along - aside, to + along - aside, to + along + aside, from - along + aside});
  }
}

void Wreath(const Pen& pen, float radius) {
  pen.Only(Detail::kUpToMiddle).Mirror([&](const Pen& side) {
    // Six leaves climb one side from 14 to 144 degrees, counted from the bottom, and the mirror
    // adds the other side. That leaves the wreath open for 36 degrees on either side of the top.
    for (int i = 0; i < 6; ++i) {
      const Pen leaf =
          side.Rotated(0, 0, 14 + 26.0F * float(i)).At({0, -radius, 0}).Rotated(0, 0, -18).Scaled(radius);
      leaf.Face({{-0.25F, 0, 0}, {0.05F, -0.15F, 0}, {0.4F, 0, 0}, {0.05F, 0.15F, 0}});
    }
  });
  Disc(pen, radius * 0.38F, 4);
}

}  // namespace

void DoorLeaf(const Pen& pen, Vec2 size, Color color) {
  // Rounding down makes planks at least 0.24 wide unless the minimum of two applies: a leaf 1 wide
  // gets 4 planks of 0.25. The planks fill the same space as the single block above them in the
  // detail order, so the two must not show at the same distance.
  const int planks = std::max(2, int(size.x / 0.24F));
  const float plank = size.x / float(planks);
  const Pen wood = pen.Colored(color).Grain(0.1F);
  const Pen near = wood.Only(Detail::kNearOnly);
  wood.Only(Detail::kFromMiddle).At({size.x / 2, 0, 0}).Block({size, 0.07F});
  for (int i = 0; i < planks; ++i)
    near.At({plank * (float(i) + 0.5F), 0, 0}).Block({plank - 0.008F, size.y, 0.07F});
  for (float height : {0.2F, 0.8F}) {
    wood.Colored(kIron.Shaded(0.6F))
        .Only(Detail::kUpToMiddle)
        .At({size.x / 2, size.y * height, 0})
        .Box({size.x - 0.04F, 0.09F, 0.1F});
  }
  // The pen is the hinge, so the handle sits 0.15 in from the far, free edge.
  near.Colored(kBronze).At({size.x - 0.15F, size.y * 0.47F, 0}).Ball({0.05F, 0.05F, 0.09F}, 5);
}

void BarredLeaf(const Pen& pen, Vec2 size) {
  const Pen iron = pen.Colored(kIron.Shaded(0.62F));
  const int bars = std::max(2, int(size.x / 0.2F));
  // The count is of gaps, so one more bar than that is drawn: a leaf 1.3 wide has 6 gaps and 7
  // bars, the outer two 0.03 in from the edges. Odd bars drop out far away, which thins the grille
  // without changing its outline.
  for (int i = 0; i <= bars; ++i) {
    const Pen bar = iron.At({0.03F + (size.x - 0.06F) * float(i) / float(bars), 0, 0});
    bar.Only(i % 2 ? Detail::kUpToMiddle : Detail::kAlways).Cylinder(0.032F, size.y - 0.14F, 3);
    bar.Only(Detail::kNearOnly).At({0, size.y - 0.14F, 0}).Cone(0.05F, 0, 0.14F, 3);
  }
  for (float height : {0.08F, 0.48F, 0.86F}) {
    iron.Only(Detail::kUpToMiddle).At({size.x / 2, size.y * height, 0}).Box({size.x, 0.08F, 0.07F});
  }
}

void Door(const Pen& pen, Vec2 size, Color color) {
  Upright(pen.At({0, 0, 0.04F}).Colored(color).Only(Detail::kFromMiddle), size);
  const Pen stone = pen.Colored(kTravertine).Only(Detail::kUpToMiddle);
  // Half the jamb's width is added to its offset, so its inner edge meets the edge of the opening
  // exactly.
  stone.Mirror([&](const Pen& side) { side.At({size.x / 2 + 0.1F, 0, 0}).Block({0.2F, size.y, 0.26F}); });
  stone.At({0, size.y, 0}).Taper({size.x + 0.45F, 0.28F}, {size.x + 0.7F, 0.44F}, 0.26F);

  const Pen near = pen.Colored(color).Only(Detail::kNearOnly);
  near.Colored(kTravertine).Block({size.x, 0.08F, 0.4F});
  // From here the depths rise from a dark backing at 0.035 through the leaves at 0.05 and their
  // panels at 0.06 to the rings at 0.07. The leaves stop 0.01 short of the middle on either side,
  // and the backing shows through as the dark line between them.
  Upright(near.At({0, 0, 0.035F}).Colored(color.Shaded(0.6F)), size);
  near.Mirror([&](const Pen& side) {
    const Pen leaf = side.At({size.x / 4, 0, 0.05F});
    Upright(leaf, {size.x / 2 - 0.02F, size.y});
    for (float foot : {0.1F, 0.54F}) {
      Upright(leaf.At({0, size.y * foot, 0.01F}).Colored(color.Shaded(0.8F)),
              {size.x * 0.3F, size.y * 0.37F});
    }
    Disc(side.At({0.09F, size.y * 0.5F, 0.07F}).Colored(kGold), 0.05F, 6);
  });
}

void Window(const Pen& pen, Vec2 size, Color shutters) {
  // The dark pane lies at 0.025 and the bars start at 0.035. HomeWindow slips its night glow
  // between them at 0.03, so these depths must keep their order.
  Upright(pen.At({0, 0, 0.025F}).Colored(kGloom), size);
  const Pen near = pen.Only(Detail::kNearOnly);
  near.Colored(kTravertine).At({0, -0.05F, 0}).Box({size.x + 0.3F, 0.1F, 0.26F});
  near.Colored(kTimber).At({0, size.y + 0.06F, 0}).Box({size.x + 0.35F, 0.12F, 0.14F});
  Upright(near.Colored(kTimber).At({0, 0, 0.035F}), {0.05F, size.y});
  Upright(near.Colored(kTimber).At({0, size.y * 0.55F, 0.04F}), {size.x, 0.05F});
  Upright(pen.Only(Detail::kUpToMiddle).Colored(kTravertine).At({0, -0.1F, 0.02F}), {size.x + 0.3F, 0.1F});
  pen.Colored(shutters).Only(Detail::kUpToMiddle).Mirror([&](const Pen& side) {
    // The turn comes before the second offset, so the shutter swings about the window's edge and
    // not about its own middle.
    Upright(side.At({size.x / 2, 0, 0.03F}).Turned(-14).At({size.x / 4, 0, 0}), {size.x / 2, size.y});
  });
}

void Awning(const Pen& pen, Vec2 size, Color stripe, float drop) {
  // The lowest bit makes the count odd, so both outer bands get the stripe colour, and even a very
  // narrow awning has one band. A width of 2.9 gives 6, then 7 bands.
  const int stripes = int(size.x / 0.42F) | 1;
  const float half = size.x / float(stripes) / 2;
  // Halfway out the cloth has already fallen by 0.66 of the drop, where a straight slope would
  // have 0.5. This makes it sag.
  const Vec3 sag{0, -drop * 0.66F, size.y / 2};
  const Vec3 edge{0, -drop, size.y};
  const auto cloth = [](const Pen& ink, float reach, Vec3 from, Vec3 to) {
    ink.Sheet({from - kRight * reach, to - kRight * reach, to + kRight * reach, from + kRight * reach});
  };
  // Sunlight comes through cloth, so its underside is never as dark as a roof's.
  const Pen lit = pen.Glowing(0.12F);
  for (int i = 0; i < stripes; ++i) {
    const Pen band = lit.At({half * float(2 * i + 1 - stripes), 0, 0})
                         .Colored(i % 2 ? kLinen : stripe)
                         .Only(Detail::kUpToMiddle);
    cloth(band, half, Vec3(0), sag);
    cloth(band, half, sag, edge);
    band.At(edge).Sheet({{-half, 0, 0}, {-half, -0.14F, 0}, {0, -0.24F, 0}, {half, -0.14F, 0}, {half, 0, 0}});
  }
  // One sheet in a blend of both colours replaces the bands from afar. Its edge hangs 0.2 lower to
  // make up for the scallops, which are not drawn there.
  cloth(lit.Colored(Mix(stripe, kLinen, 0.3F)).Only(Detail::kFarOnly), size.x / 2, Vec3(0),
        edge - kUp * 0.2F);
}

void Banner(const Pen& pen, Vec2 size, Color color) {
  const float x = size.x / 2;
  // The side corners end above the middle point: at the default size x is 0.45, so the hem lies at
  // -1.93 and the tip at -2.2.
  const float hem = x * 0.6F - size.y;
  const Pen cloth = pen.At({0, 0, 0.1F}).Colored(color);
  cloth.Sheet({{x, 0, 0}, {-x, 0, 0}, {-x, hem, 0}, {0, -size.y, 0}, {x, hem, 0}});
  cloth.Colored(kBronze).Rod({-x - 0.1F, 0, 0}, {x + 0.1F, 0, 0}, 0.035F, 0.035F, 4);
  const Pen gold = cloth.At({0, 0, 0.015F}).Colored(kGold);
  Wreath(gold.At({0, -size.y * 0.4F, 0}), x * 0.58F);
  gold.Only(Detail::kUpToMiddle).Mirror([&](const Pen& side) {
    side.Face({{0, -size.y, 0}, {x, hem, 0}, {x, hem + 0.1F, 0}, {0, 0.1F - size.y, 0}});
  });
}

void Inscription(const Pen& pen, const char* text, float height) {
  // Advances in grid units. Most letters take their 4 units plus a gap of 2. Characters other than
  // capitals are not drawn but still take up their width.
  const auto width = [](char letter) { return letter == 'I' ? 2.4F : (letter == ' ' ? 4.0F : 6.0F); };
  const std::string_view letters(text);
  float x = 0;
  for (char letter : letters) x -= width(letter) / 2;
  // A reader looks toward -Z, so the line runs toward -X.
  const Pen line = pen.Scaled({-height / 6, height / 6, 1}).Grain(0).Only(Detail::kUpToMiddle);
  for (char letter : letters) {
    // The 2 and the 3 are half the letter grid, which centres the letter in its advance and on the
    // pen's height.
    if (letter >= 'A' && letter <= 'Z')
      Letter(line.At({x + width(letter) / 2 - 2, -3, 0.02F}), kLetters[letter - 'A']);
    x += width(letter);
  }
}

}  // namespace lanista::art
