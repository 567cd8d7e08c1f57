/*
 * Dresses a body according to a Look and returns the finished mesh. PersonMesh and FighterMesh
 * both run DrawDressed inside BuildSkinned: skin is drawn only where it shows, plus a margin under
 * the cloth, then come garment, belt and extras. Cloth is drawn from the body's own forms, puffed
 * slightly outwards, so it fits any build and bends with the same bones.
 */
#include <algorithm>

#include "art/people/look.h"

namespace lanista::art {
namespace {

using enum Detail;

struct Pattern {
  // Resting height of the garment's lower edge.
  float hem;
  // Where the sleeves end; above the shoulder for none.
  float cuff;
};

// Higher than the arm form reaches, and also the value DrawGarment tests to leave out sleeves.
constexpr float kSleeveless = 1.52F;
// Indexed by Cut, so entries must stay in the order of that enum, and a new cut needs a row in its
// place.
constexpr Pattern kPatterns[] = {{0.8F, kSleeveless}, {0.66F, kSleeveless}, {0.6F, 1.27F},
                                 {0.42F, 1.19F},      {0.11F, 0.95F},       {0.09F, 1.3F}};

void DrawLoincloth(const Limbs& limbs, const Body& body, const Look& look) {
  const Pen cloth = limbs.skirt.Colored(look.cloth);
  // Bare skin begins just below the skirt's top at 1.03, so no gap opens between them.
  body.trunk.Draw(limbs.trunk.Colored(look.features.skin), {1.02F, 1.62F});
  const Form skirt = body.Skirt(0.7F);
  skirt.Draw(cloth, {.from = Edge({0.7F, 0.74F, 0.82F, 0.85F, 0.81F, 0.77F, 0.75F}),
                     .to = 1.03F,
                     .hem = Wrap::kClosed,
                     .pleat = 0.9F});
  if (look.trim)
    skirt.Draw(cloth.Colored(*look.trim), {.from = Edge(0.68F, 0.8F, 0.8F),
                                           .to = 1.02F,
                                           .puff = 0.008F,
                                           .arc = {-22, 22},
                                           .detail = kUpToMiddle});
}

void DrawGarment(const Limbs& limbs, const Body& body, const Look& look, Pattern pattern) {
  const bool work = look.cut == Cut::kWorkTunic;
  const Edge neck =
      work ? Edge(1.385F).Tilted(-0.125F) : Edge({1.44F, 1.475F, 1.505F, 1.51F, 1.51F, 1.505F, 1.5F});
  // Skin starts a little under the lowest point of the neckline: 1.24 against 1.385 - 0.125 = 1.26
  // for the work tunic, 1.43 against 1.44 for the rest.
  body.trunk.Draw(limbs.trunk.Colored(look.features.skin), {work ? 1.24F : 1.43F, 1.62F});
  body.trunk.Draw(limbs.trunk.Colored(look.cloth),
                  {.from = 1.02F, .to = neck, .puff = 0.008F, .collar = 0.01F, .pleat = 0.95F});

  const Form skirt = body.Skirt(pattern.hem);
  // A trim takes over the lowest 0.05: with a hem at 0.42 the cloth stops at 0.47 and the border
  // fills the rest. Without one the border has no height and takes the cloth's colour.
  const float border = pattern.hem + (look.trim ? 0.05F : 0);
  const Pen cloth = limbs.skirt.Colored(look.cloth);
  const Pen trim = cloth.Colored(look.trim.value_or(look.cloth));
  const Edge hem = work ? Edge(border + 0.03F).Tilted(0.03F) : Edge(border);
  skirt.Draw(cloth, {.from = hem, .to = 1.03F, .pleat = 0.88F});
  skirt.Draw(trim, {.from = work ? hem : Edge(pattern.hem), .to = hem, .hem = Wrap::kClosed, .pleat = 0.9F});

  if (pattern.cuff >= kSleeveless) return;
  limbs.arm.Mirror([&](const Pen& arm) {
    const float edge = pattern.cuff + (look.trim ? 0.03F : 0);
    const float flare = look.cut == Cut::kRobe ? 0.028F : 0.01F;
    body.arm.Draw(arm.Colored(look.cloth), {.from = edge, .to = 1.5F, .puff = 0.006F, .flare = flare});
    // Continues at the width the flared sleeve ends with. Only the colour is taken from `trim`, as
    // that pen would bind the cuff to the legs.
    body.arm.Draw(arm.Colored(trim.Ink()), {.from = pattern.cuff,
                                            .to = edge,
                                            .puff = 0.006F + flare,
                                            .hem = 0.006F + flare,
                                            .detail = kUpToMiddle});
  });
}

void DrawBelt(const Limbs& limbs, const Body& body, const Look& look) {
  const Pen belt = limbs.trunk.Colored(look.belt);
  const bool wide = look.cut == Cut::kLoincloth && look.trim;
  const float top = wide ? 1.1F : 1.06F;
  // Covers the seam where skirt and upper garment overlap, between 1.02 and 1.03, and stands
  // further out than the 0.008 of the cloth.
  body.trunk.Draw(
      belt,
      {.from = 1.005F, .to = top, .puff = 0.014F, .flare = 0.008F, .collar = 0.014F, .detail = kUpToMiddle});
  const Pen clasp = body.trunk.On(belt, 0, (1.005F + top) / 2, 0.02F).Only(kNearOnly);
  clasp.Colored(look.belt == kLeather ? kBronze : look.belt.Shaded(0.85F))
      .Ball({wide ? 0.055F : 0.03F, wide ? 0.05F : 0.03F, 0.014F}, wide ? 6 : 4);
}

// Lines of a bare chest and belly, a shade darker than the skin.
void DrawMuscles(const Limbs& limbs, const Body& body, Color skin) {
  // Points are degrees round from the front and a height. Only the right half is listed; the
  // mirror adds the left.
  limbs.trunk.Colored(skin.Shaded(0.84F)).Mirror([&](const Pen& side) {
    body.trunk.Paint(side, {{2, 1.305F}, {20, 1.283F}, {36, 1.29F}, {36, 1.303F}, {20, 1.297F}});
    body.trunk.Paint(side, {{36, 1.29F}, {56, 1.325F}, {36, 1.303F}});
    body.trunk.Paint(side, {{0, 1.33F}, {2.5F, 1.33F}, {0, 1.43F}});
    // Belly lines need some muscle; the chest lines above are drawn for everyone.
    if (body.physique.muscle < 0.3F) return;
    body.trunk.Paint(side, {{0, 1.11F}, {1.6F, 1.11F}, {1.6F, 1.275F}, {0, 1.275F}});
    for (float y : {1.165F, 1.22F}) body.trunk.Paint(side, {{0, y}, {24, y}, {0, y + 0.009F}});
  });
}

void DrawDressed(const Limbs& limbs, const Body& body, const Look& look) {
  const Pattern pattern = kPatterns[size_t(look.cut)];
  const Color skin = look.features.skin;
  DrawHead(limbs.head, body, look.features);
  // A cuff at 1.19 gives skin up to 1.23, just inside the sleeve. Without sleeves the limit of 1.5
  // shows the whole arm.
  limbs.arm.Colored(skin).Mirror(
      [&](const Pen& arm) { DrawArm(arm, body, std::min(pattern.cuff + 0.04F, 1.5F)); });
  limbs.leg.Colored(skin).Mirror([&](const Pen& leg) {
    // The margin is wider than on the arm, because a skirt stands off the leg and can be seen into
    // from below.
    DrawLeg(leg, body, std::min(pattern.hem + 0.17F, 0.97F));
    if (!look.barefoot) DrawSandal(leg.Colored(kLeather.Shaded(0.8F)), body);
  });
  if (look.cut == Cut::kLoincloth) {
    DrawLoincloth(limbs, body, look);
    DrawMuscles(limbs, body, skin);
  } else {
    DrawGarment(limbs, body, look, pattern);
  }
  DrawBelt(limbs, body, look);
  for (Worn worn : look.extras) DrawExtra(limbs, body, worn);
}

bool CoversHair(Worn worn) {
  // Relies on the order of Extra: kGuardHelmet and whatever follows it count as covering the hair.
  return worn.extra == Extra::kHood || worn.extra == Extra::kTurban || worn.extra >= Extra::kGuardHelmet;
}

}  // namespace

MeshPtr PersonMesh(const Look& look) {
  return BuildSkinned([&](const Limbs& limbs) {
    const Body body(look.physique);
    DrawDressed(limbs, body, look);
    // One covering extra is enough to leave the hair out, so it cannot poke through.
    if (std::ranges::none_of(look.extras, CoversHair)) DrawHair(limbs.head, body, look.features);
  });
}

// Never calls DrawHair, whatever hair the look names.
MeshPtr FighterMesh(const Look& look) {
  return BuildSkinned([&](const Limbs& limbs) { DrawDressed(limbs, Body(look.physique), look); });
}

}  // namespace lanista::art
