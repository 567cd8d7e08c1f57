/*
 * Holds the table of helmets and the parts they are made from. An entry passes its limbs and body
 * to On, which picks out the head's pen and form, and then chains parts that draw at once and
 * return the same Helm. Parts that follow the skull are placed by angle, height and distance from
 * the head, with 0 degrees at the face and 180 at the nape; others use plain coordinates on the
 * head's pen. Small differences in distance decide which part covers which.
 */
#include "art/gear/gear.h"

namespace lanista::art {
namespace {

using enum Detail;

constexpr float kCrown = 1.812F;
constexpr float kPuff = 0.02F;
constexpr Color kSlit = Rgb(0x17110E);

// Builds one helmet; each call adds a part.
struct Helm {
  const Helm& Bowl(Color color, Color rim, float nape = 1.68F) const {
    // The edge is given at front, side and back. `above` is the same edge raised by 0.025
    // throughout, so the rim has an even height even when a design lowers the nape, as the
    // headwrap does with 1.63.
    const Edge brow(1.735F, 1.71F, nape);
    const Edge above(1.76F, 1.735F, nape + 0.025F);
    head.Draw(pen.Colored(color), {.from = brow, .to = kCrown, .puff = kPuff, .pleat = 0.92F});
    head.Draw(
        pen.Colored(rim),
        {.from = brow, .to = above, .puff = kPuff + 0.007F, .hem = kPuff + 0.007F, .detail = kNearOnly});
    return *this;
  }

  const Helm& Cheeks(Color color) const {
    pen.Colored(color).Mirror([&](const Pen& side) {
      // The plate reaches up to 1.73, past the bowl's side edge at 1.71, and lies at 0.018 under
      // the bowl's 0.02. That overlap hides the seam. The lower edge rises from 1.58 towards the
      // back.
      head.Draw(side, {.from = Edge({1.58F, 1.58F, 1.585F, 1.63F, 1.65F, 1.65F, 1.65F}),
                       .to = 1.73F,
                       .puff = 0.018F,
                       .arc = {48, 100},
                       .detail = kUpToMiddle});
    });
    return *this;
  }

  const Helm& NeckGuard(Color color, float flare = 0.06F) const {
    head.Draw(pen.Colored(color),
              {.from = 1.63F, .to = 1.715F, .puff = 0.018F, .arc = {100, 260}, .detail = kUpToMiddle});
    // Five flat plates, starting at 105, 135, 165, 195 and 225 degrees, form the flared lip and
    // end at 255.
    for (float angle = 105; angle < 250; angle += 30) {
      const auto at = [&](float turn, float out) {
        // Each step outwards also goes down by 0.6 of its length, so a flare of 0.06 drops the
        // outer edge by 0.036.
        return head.Point(angle + turn, 1.64F, 0.014F + out) - kUp * out * 0.6F;
      };
      pen.Colored(color).Only(kNearOnly).Sheet({at(0, 0), at(0, flare), at(30, flare), at(30, 0)});
    }
    return *this;
  }

  const Helm& Nasal(Color color) const {
    // The top end lies above the brow's 1.735, so the bar joins the bowl.
    pen.Colored(color).Only(kNearOnly).Beam({0, 1.75F, 0.128F}, {0, 1.645F, 0.142F}, {0.022F, 0.008F});
    return *this;
  }

  // Swept down at the sides when it has a droop.
  const Helm& Brim(Color color, float width, float droop = 0) const {
    // The squared sine is 0 at front and back and 1 at both sides, so only the sides droop: 0.4 of
    // the droop at the bowl, all of it at the outer edge. With width 0.075 and droop 0.06 the
    // outer edge falls 0.015 in front and 0.075 at the side. `width` is a divisor and must not be
    // 0.
    const auto at = [&](float angle, float out) {
      const float side = std::sin(Radians(angle));
      return head.Point(angle, 1.735F, kPuff + out) -
             kUp * (0.2F * out + droop * side * side * (0.4F + 0.6F * out / width));
    };
    // The inner edge starts 0.01 inside the bowl's surface, which leaves no gap between bowl and
    // brim.
    for (float angle = 0; angle < 359; angle += 30) {
      pen.Colored(color)
          .Only(kUpToMiddle)
          .Sheet({at(angle, -0.01F), at(angle, width), at(angle + 30, width), at(angle + 30, -0.01F)});
    }
    return *this;
  }

  // Closes the whole face, with a grille or with two bare eyeholes.
  const Helm& Visor(Color color, bool grille) const {
    // The visor has a form of its own and does not follow the face; the paint below is placed on
    // this form, not on the head.
    const Form mask({{1.52F, 0.115F, 0.135F, -0.125F},
                     {1.57F, 0.102F, 0.136F, -0.105F},
                     {1.65F, 0.11F, 0.145F, -0.12F},
                     {1.74F, 0.108F, 0.124F, -0.124F}},
                    {12, 6, 4}, 0.2F);
    mask.Draw(pen.Colored(color), {.from = 1.52F, .to = 1.74F, .hem = 0.06F});
    pen.Mirror([&](const Pen& side) {
      // One eye opening is painted in two pieces that share the edge at 30 degrees. The second
      // ends at 46 with a grille and at 37 to 39 without, so bare eyeholes are shorter.
      mask.Paint(side.Colored(kSlit), {{7, 1.672F}, {15, 1.66F}, {30, 1.665F}, {30, 1.702F}, {7, 1.694F}});
      mask.Paint(side.Colored(kSlit),
                 {{30, 1.665F}, {grille ? 46.F : 37.F, 1.67F}, {grille ? 46.F : 39.F, 1.702F}, {30, 1.702F}});
      // A single flat slit stands in for the eye at the middle distance.
      side.Colored(kSlit)
          .Only(kMiddleOnly)
          .Face({{0.015F, 1.66F, 0.14F},
                 {0.075F, 1.66F, 0.106F},
                 {0.075F, 1.705F, 0.1F},
                 {0.015F, 1.705F, 0.13F}});
      // Leaves only this side's drawing; the ridge after the mirror is still drawn for both kinds
      // of visor.
      if (!grille) return;
      // The bars run from 1.655 to 1.706, beyond the slit at both ends, and lie 0.004 further out
      // so that they cover it.
      for (float a : {16.F, 27.F, 37.F})
        mask.Paint(side.Colored(color), {{a, 1.655F}, {a + 3, 1.655F}, {a + 3, 1.706F}, {a, 1.706F}}, 0.004F);
      for (float a : {9.F, 21.F, 33.F})
        mask.Paint(side.Colored(kSlit), {{a, 1.585F}, {a + 4, 1.59F}, {a + 4, 1.635F}, {a, 1.635F}});
    });
    pen.Colored(color.Shaded(1.15F))
        .Only(kNearOnly)
        .Beam({0, 1.53F, 0.138F}, {0, 1.66F, 0.147F}, {0.012F, 0.012F});
    return *this;
  }

  // A ridge from brow to nape, in metal or in horsehair.
  const Helm& Crest(Color color, float inner, float outer, float thickness, float back = 100) const {
    // The quarter turn swings the arc, which is built in the XY plane, into the plane from front
    // to back. The pen's forward axis then points across the head, which is why `thickness` is
    // measured along it.
    const Pen crest = pen.At({0, 1.72F, -0.005F}).Turned(90).Colored(color).Grain(0.1F);
    const auto draw = [&](Detail detail, int segments) {
      std::vector<std::vector<Vec3>> rings;
      for (Vec3 out : Arc(1, -42, back, segments)) {
        // Each ring has four corners, and the crest is twice as thick at its outer edge as at its
        // inner one.
        const Vec3 side = kForward * thickness;
        rings.push_back({out * inner + side * 0.25F, out * outer + side * 0.5F, out * outer - side * 0.5F,
                         out * inner - side * 0.25F});
      }
      crest.Only(detail).Loft(rings);
    };
    draw(kNearOnly, 7);
    draw(kMiddleOnly, 3);
    // Only tall crests are kept from afar: the plume that reaches 0.205 is, while the crest of
    // exactly 0.2 is not.
    if (outer > 0.2F) draw(kFarOnly, 2);
    return *this;
  }

  const Helm& Plume(Color metal, Color hair, float reach) const {
    // The hair starts at 0.145, inside the metal holder that ends at 0.15, so its roots are
    // hidden. `reach` has to exceed 0.145 or the hair turns inside out.
    return Crest(metal, 0.09F, 0.15F, 0.028F, 80).Crest(hair, 0.145F, reach, 0.055F);
  }

  const Helm& Feathers(Color color) const {
    pen.Colored(color).Only(kUpToMiddle).Mirror([](const Pen& side) {
      side.At({0.105F, 1.75F, 0})
          .Rotated(-12, 20, -16)
          .Extrude({{0, 0}, {0.024F, 0.12F}, {0.018F, 0.22F}, {-0.006F, 0.27F}, {-0.02F, 0.14F}}, 0.01F);
    });
    return *this;
  }

  const Helm& Horns() const {
    pen.Colored(kLinen).Only(kUpToMiddle).Mirror([](const Pen& side) {
      Tube(side, {{0.085F, 1.77F, 0}, {0.16F, 1.79F, 0.01F}, {0.2F, 1.86F, 0.03F}, {0.175F, 1.95F, 0.05F}},
           0.034F, 0.004F);
    });
    return *this;
  }

  // The default place is on top of the crown. Designs also use it elsewhere: as a knot at the nape
  // of the headwrap and as a jewel on a brow.
  const Helm& Knob(Color color, Vec3 radii, Vec3 at = {0, 1.845F, -0.005F}) const {
    pen.Colored(color).Only(kUpToMiddle).At(at).Ball(radii, 5);
    return *this;
  }

  const Pen& pen;
  const Form& head;
};

using L = const Limbs&;
using B = const Body&;

// The Helm refers to the caller's pen and form, so it must not outlive them.
Helm On(L limbs, B body) { return {limbs.head, body.head}; }

// clang-format off
constexpr ArmourDesign kHelmets[] = {
    {"Bare Head", [](L, B) {}},
    {"Rag Headwrap", [](L l, B b) { On(l, b).Bowl(kRag, kLinen, 1.63F).Knob(kLinen, {0.04F, 0.05F, 0.03F}, {0, 1.63F, -0.11F}); }},
    {"Leather Cap", [](L l, B b) { On(l, b).Bowl(kOxblood, kDarkLeather).NeckGuard(kOxblood, 0.02F); }},
    {"Ribbed Leather Helm", [](L l, B b) {
       On(l, b).Bowl(kDarkLeather, kIron).Cheeks(kOxblood).NeckGuard(kOxblood, 0.03F).Crest(kIron, 0.08F, 0.128F, 0.03F); }},
    {"Iron Skullcap", [](L l, B b) { On(l, b).Bowl(kIron, kSteel).Nasal(kSteel).NeckGuard(kDarkLeather, 0.02F).Knob(kSteel, {0.018F, 0.04F, 0.018F}); }},
    {"Brimmed Iron Helm", [](L l, B b) { On(l, b).Bowl(kSteel, kIron).Brim(kSteel, 0.055F).Cheeks(kIron).NeckGuard(kIron, 0.02F); }},
    {"Legionary Helm", [](L l, B b) { On(l, b).Bowl(kSteel, kBrass).Cheeks(kSteel).NeckGuard(kSteel, 0.08F).Plume(kBrass, kPlume, 0.205F); }},
    {"Secutor Helm", [](L l, B b) { On(l, b).Bowl(kSteel, kSteel).Visor(kSteel, false).Crest(kIron, 0.08F, 0.165F, 0.016F); }},
    {"Horned Gallic Helm", [](L l, B b) { On(l, b).Bowl(kBrass, kDarkLeather).Cheeks(kBrass).NeckGuard(kBronze).Nasal(kBrass).Horns(); }},
    {"Crested Attic Helm", [](L l, B b) { On(l, b).Bowl(kBrass, kGold).Cheeks(kBrass).NeckGuard(kBrass).Plume(kGold, kMarble, 0.25F); }},
    {"Thracian Helm", [](L l, B b) {
       On(l, b).Bowl(kBrass, kBronze).Visor(kBrass, true).Brim(kBrass, 0.06F, 0.04F).Crest(kBronze, 0.08F, 0.2F, 0.026F, 70).Feathers(kSea); }},
    {"Murmillo Helm", [](L l, B b) { On(l, b).Bowl(kSteel, kGold).Visor(kBrass, true).Brim(kSteel, 0.075F, 0.06F).Plume(kGold, kPlume, 0.26F); }},
    {"Champion's Helm", [](L l, B b) {
       On(l, b).Bowl(kGold, kGold).Visor(kGold, true).Brim(kGold, 0.08F, 0.06F).Plume(kGold, kPlume, 0.3F).Feathers(kMarble)
           .Knob(kRuby, Vec3(0.02F), {0, 1.77F, 0.12F}); }},
};
// clang-format on

}  // namespace

std::span<const ArmourDesign> HelmetDesigns() { return kHelmets; }

}  // namespace lanista::art
