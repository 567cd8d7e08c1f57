/*
 * Draws one worn extra, such as a garment, strap, ornament, hat or scar, over a person's body.
 * DrawExtra colours the trunk and head pens, switches on the kind, and either draws a wrap at once
 * or hands over to a helper. Most pieces are wraps on the body's own forms, lifted off the surface
 * by their puff, so they follow the build; the hood, turban and straw hat are separate shapes set
 * at fixed heights round the head. Nothing is kept between calls.
 */
#include "art/gear/gear.h"
#include "art/people/look.h"

namespace lanista::art {
namespace {

using enum Detail;

// DrawHead ends the skin at this same height through a constant of its own, so the two have to
// change together.
constexpr float kCrown = 1.812F;

// The negative tilts leave the cloth low on the right and high on the left: the wool's upper edge
// is 1.26 in front, 1.26 - 0.21 = 1.05 at 90 degrees and 1.47 at -90.
void Toga(const Limbs& limbs, const Body& body, Color border) {
  const Pen wool = limbs.trunk.Colored(kMarble);
  const Edge top = Edge(1.3F).Tilted(-0.21F);
  body.trunk.Draw(wool, {.from = 1.0F, .to = Edge(1.26F).Tilted(-0.21F), .puff = 0.028F, .pleat = 0.9F});
  // The border starts 0.005 below the wool's edge and stands further out, 0.036 against 0.028, so
  // the two overlap without sharing a surface.
  body.trunk.Draw(wool.Colored(border), {.from = Edge(1.255F).Tilted(-0.21F),
                                         .to = top,
                                         .puff = 0.036F,
                                         .collar = 0.03F,
                                         .detail = kUpToMiddle});
  const Form skirt = body.Skirt(0.3F);
  // One edge ends the white cloth and begins its border, so they meet at every angle.
  const Edge hem = Edge(0.56F).Tilted(-0.14F);
  skirt.Draw(limbs.skirt.Colored(kMarble), {.from = hem, .to = 1.03F, .puff = 0.02F, .pleat = 0.88F});
  skirt.Draw(limbs.skirt.Colored(border),
             {.from = Edge(0.51F).Tilted(-0.14F), .to = hem, .puff = 0.02F, .detail = kUpToMiddle});
  // Flipped in x rather than mirrored, the sleeve goes on the left arm alone, where the tilt has
  // raised the cloth.
  body.arm.Draw(limbs.arm.Scaled({-1, 1, 1}).Colored(kMarble),
                {.from = 1.08F, .to = 1.5F, .puff = 0.02F, .flare = 0.03F, .hem = 0.04F, .pleat = 0.9F});
}

// In three pieces, so that the shoulders lift with the arms.
void Shawl(const Limbs& limbs, const Body& body, Color color, float front) {
  // `front` sets how far the shawl hangs down the chest, since its upper edge there stays at 1.49:
  // 1.28 gives a depth of 0.21, while the cloak's 1.42 leaves 0.07.
  body.trunk.Draw(limbs.trunk.Colored(color), {.from = Edge(front, 1.39F, 1.28F),
                                               .to = Edge(1.49F, 1.54F, 1.55F),
                                               .puff = 0.024F,
                                               .flare = 0.008F,
                                               .hem = 0.02F,
                                               .collar = 0.024F,
                                               .pleat = 0.9F});
  limbs.arm.Colored(color).Mirror([&](const Pen& arm) {
    body.arm.Draw(
        arm,
        {.from = 1.36F, .to = 1.5F, .puff = 0.013F, .flare = 0.016F, .pleat = 0.9F, .detail = kUpToMiddle});
  });
}

// A high-cut shawl covers the shoulders, sheets fall behind it, and a gold ball sits at the
// throat. The sheets begin at 1.42, above the shawl's back edge at 1.28, so the two overlap.
void Cloak(const Limbs& limbs, const Body& body, Color color) {
  Shawl(limbs, body, color, 1.42F);
  const float back = body.trunk.Point(180, 1.33F).z - 0.025F;
  limbs.trunk.Colored(color).Mirror([&](const Pen& side) {
    for (int fold = 0; fold < 3; ++fold) {
      // Places a corner on column `i`, from 0 at the spine to 3 at the side. Even columns go back
      // by a further 0.3 of `away`, 0.033 at the hem, which makes the zigzag of the folds. The
      // squared term brings the outer columns forward, by 0.045 at column 3, to curve round the
      // body.
      const auto at = [&](int i, float y, float spread, float away) {
        return Vec3(float(i) * spread, y, back - away - (i % 2 ? 0.F : away * 0.3F) + float(i * i) * 0.005F);
      };
      const Pen strip = side.Colored(color.Shaded(fold % 2 ? 0.82F : 1)).Only(kUpToMiddle);
      // Each fold ends on the column where the next begins, so the sheets join without gaps.
      strip.Sheet({at(fold, 1.42F, 0.065F, 0), at(fold + 1, 1.42F, 0.065F, 0),
                   at(fold + 1, 0.62F, 0.095F, 0.11F), at(fold, 0.62F, 0.095F, 0.11F)});
    }
    // The far level gets one flat sheet a side in place of the three folds.
    side.Only(kFarOnly).Sheet(
        {{0, 1.42F, back}, {0.2F, 1.42F, back}, {0.28F, 0.62F, back - 0.1F}, {0, 0.62F, back - 0.1F}});
  });
  body.trunk.On(limbs.trunk.Colored(kGold), 0, 1.455F, 0.03F)
      .Only(kNearOnly)
      .Ball({0.028F, 0.028F, 0.016F}, 5);
}

void Apron(const Limbs& limbs, const Body& body, Color color, bool bib) {
  // The arc passes through negative angles to cross the front in one piece; Edge::At and
  // Form::PointAt both accept them.
  body.Skirt(0.52F).Draw(limbs.skirt.Colored(color),
                         {.from = 0.52F, .to = 1.02F, .puff = 0.016F, .arc = {-40, 40}, .pleat = 0.95F});
  if (!bib) return;
  const Pen pen = limbs.trunk.Colored(color);
  body.trunk.Draw(pen, {.from = 1.05F, .to = 1.39F, .puff = 0.018F, .arc = {-36, 36}});
  // The straps take over at 1.39, where the bib ends, and share its outer angle of 36, so the side
  // edges run on in one line.
  pen.Mirror([&](const Pen& side) {
    body.trunk.Draw(side,
                    {.from = 1.39F, .to = 1.525F, .puff = 0.016F, .arc = {25, 36}, .detail = kNearOnly});
  });
}

// Both edges take the same tilt, which keeps the strap 0.05 high all the way round. A positive
// tilt raises it on the right.
void Baldric(const Pen& pen, const Body& body, float tilt) {
  body.trunk.Draw(pen, {.from = Edge(1.255F).Tilted(tilt),
                        .to = Edge(1.305F).Tilted(tilt),
                        .puff = 0.02F,
                        .detail = kUpToMiddle});
}

void Satchel(const Limbs& limbs, const Body& body, Color color) {
  Baldric(limbs.trunk.Colored(color), body, 0.2F);
  // Angle -55 is on the left, where the strap runs low: its lower edge there is 1.255 - 0.2 * 0.82
  // = 1.09, so the bag, placed from 1.04 downwards, hangs just under it.
  const Pen bag = body.trunk.On(limbs.trunk.Colored(color), -55, 1.04F, 0.05F).At({0, -0.05F, 0.01F});
  bag.Only(kUpToMiddle).Box({0.17F, 0.15F, 0.07F});
  // Wider and deeper than the bag, so that the flap's faces stand clear of the bag's.
  bag.Only(kNearOnly).Colored(color.Shaded(1.25F)).At({0, 0.04F, 0.004F}).Box({0.178F, 0.08F, 0.076F});
}

// Open at the face, and falling to the shoulders.
void Hood(const Pen& pen, float peak) {
  // `peak` draws the upper sections backwards. At the top the width is 0 and the depth is `peak`,
  // so 0.03 gives a short ridge and 0 a point. The section at 1.73 is kept at every level; without
  // it the far level would run straight from shoulders to top.
  const Form hood({{1.5F, 0.12F, 0.07F, -0.12F},
                   {1.6F, 0.118F, 0.11F, -0.125F},
                   {1.73F, 0.116F, 0.135F, -0.135F - peak, 0, kAlways},
                   {1.8F, 0.088F, 0.125F, -0.115F - peak, 0, kUpToMiddle},
                   {1.845F, 0, 0, -peak}},
                  {12, 6, 4}, 0.25F);
  // One height for every 30 degrees from front to back. The edge falls from 1.74 at 30 to 1.5 at
  // 60, passing 1.62 at 45, which leaves the face bare.
  const Edge opening({1.765F, 1.74F, 1.5F, 1.5F, 1.5F, 1.5F, 1.5F});
  hood.Draw(pen, {.from = opening, .to = 1.845F, .hem = 0.045F, .pleat = 0.92F});
}

void Wreath(const Pen& pen, const Body& body) {
  pen.Only(kUpToMiddle).Mirror([&](const Pen& side) {
    // Runs from 22 to 154, seven places a side, so the wreath stays open at brow and nape. The
    // height sinks from about 1.768 to 1.729 on the way back.
    for (float angle = 22; angle < 170; angle += 22) {
      const Pen leaf = body.head.On(side, angle, 1.775F - angle * 0.0003F, 0.022F).Grain(0.15F);
      for (float up : {-1.F, 1.F})
        leaf.Sheet({{0.018F, 0, 0},
                    {-0.012F, up * 0.003F, 0.006F},
                    {-0.03F, up * 0.026F, 0.012F},
                    {0.002F, up * 0.02F, 0.003F}});
    }
  });
}

void Turban(const Pen& pen) {
  // The two coils lean opposite ways, 8 and -10 about z, so that they seem to cross. This one is
  // open on top; the next closes it with a last radius of 0.
  pen.At({0, 1.765F, -0.008F})
      .Rotated(-12, 0, 8)
      .Scaled({1, 1, 1.14F})
      .Lathe({{0.092F, -0.04F}, {0.118F, -0.005F}, {0.1F, 0.03F}}, 9);
  pen.Colored(pen.Ink().Shaded(0.9F))
      .At({0, 1.795F, -0.014F})
      .Rotated(-12, 0, -10)
      .Scaled({1, 1, 1.14F})
      .Lathe({{0.09F, -0.03F}, {0.112F, 0.005F}, {0.07F, 0.055F}, {0, 0.07F}}, 9);
  pen.Colored(kWallRed).At({0, 1.785F, 0.125F}).Only(kNearOnly).Ball({0.018F, 0.024F, 0.012F}, 4);
}

void Cap(const Pen& pen, const Body& body, bool pointed) {
  body.head.Draw(
      pen, {.from = Edge(1.75F, 1.73F, 1.7F), .to = kCrown, .puff = 0.024F, .flare = 0.008F, .hem = 0.03F});
  if (!pointed) return;
  pen.Rod({0, 1.79F, -0.02F}, {0, 1.895F, 0.005F}, 0.088F, 0.045F, 7);
  // Starts at 1.875, below the first cone's end at 1.895, so no gap shows where the tip bends
  // forward.
  pen.Rod({0, 1.875F, -0.012F}, {0, 1.895F, 0.09F}, 0.046F, 0.012F, 6);
}

}  // namespace

void DrawExtra(const Limbs& limbs, const Body& body, Worn worn) {
  const Pen trunk = limbs.trunk.Colored(worn.color);
  const Pen head = limbs.head.Colored(worn.color);
  const auto onArms = [&](const Wrap& wrap) {
    limbs.arm.Colored(worn.color).Mirror([&](const Pen& arm) { body.arm.Draw(arm, wrap); });
  };
  // An extra without a case draws nothing. Where a case takes several steps, the return belongs on
  // the last of them.
  switch (worn.extra) {
    case Extra::kToga:
      return Toga(limbs, body, worn.color);
    case Extra::kCloak:
      return Cloak(limbs, body, worn.color);
    case Extra::kShawl:
      return Shawl(limbs, body, worn.color, 1.28F);
    case Extra::kApron:
      return Apron(limbs, body, worn.color, false);
    case Extra::kBibApron:
      return Apron(limbs, body, worn.color, true);
    case Extra::kStripes:
      return trunk.Mirror([&](const Pen& side) {
        // The back arc mirrors the front one, 180 - 36 = 144 and 180 - 25 = 155, so the stripes
        // line up over the shoulder.
        for (Vec2 arc : {Vec2(25, 36), Vec2(144, 155)})
          body.trunk.Draw(side,
                          {.from = 1.06F, .to = 1.475F, .puff = 0.011F, .arc = arc, .detail = kNearOnly});
      });
    case Extra::kSatchel:
      return Satchel(limbs, body, worn.color);
    case Extra::kBaldric:
      return Baldric(trunk, body, -0.2F);
    case Extra::kNecklace:
      body.trunk.On(trunk, 0, 1.43F, 0.016F).Only(kNearOnly).Ball({0.02F, 0.026F, 0.01F}, 4);
      return body.trunk.Draw(trunk, {.from = Edge(1.45F, 1.505F, 1.51F),
                                     .to = Edge(1.465F, 1.515F, 1.52F),
                                     .puff = 0.014F,
                                     .detail = kNearOnly});
    case Extra::kBracers:
      return onArms({.from = 0.91F, .to = 1.05F, .puff = 0.007F, .detail = kUpToMiddle});
    case Extra::kShackles:
      body.trunk.Draw(trunk,
                      {.from = 1.522F, .to = 1.55F, .puff = 0.012F, .collar = 0.012F, .detail = kNearOnly});
      // Hem and collar equal the puff, so the turned-in lips reach back to the skin and the ring
      // looks solid.
      return onArms({.from = 0.91F,
                     .to = 0.95F,
                     .puff = 0.013F,
                     .hem = 0.013F,
                     .collar = 0.013F,
                     .detail = kUpToMiddle});
    case Extra::kScars:
      body.head.Paint(head, {{-33, 1.675F}, {-29, 1.675F}, {-38, 1.635F}}, 0.003F);
      // Two parallel cuts, each starting from a point at 8 degrees and opening to a height of 0.01
      // at 34.
      for (float y : {1.35F, 1.375F}) body.trunk.Paint(trunk, {{8, y}, {34, y + 0.035F}, {34, y + 0.045F}});
      return;
    case Extra::kLeatherCuirass:
      // DrawArmour is given no colour, so `worn.color` has no effect on the cuirasses and helmets.
      return DrawArmour(ItemKind::kChest, 7, limbs, body);
    case Extra::kBandedCuirass:
      return DrawArmour(ItemKind::kChest, 12, limbs, body);
    case Extra::kMuscleCuirass:
      return DrawArmour(ItemKind::kChest, 14, limbs, body);
    case Extra::kHeadband:
      // The puff of 0.029 clears the fullest hair wrap on the head form, which reaches 0.016 +
      // 0.01 = 0.026 at its lower edge.
      return body.head.Draw(head, {.from = Edge(1.755F, 1.745F, 1.72F),
                                   .to = Edge(1.772F, 1.764F, 1.74F),
                                   .puff = 0.029F,
                                   .hem = 0.029F,
                                   .detail = kUpToMiddle});
    case Extra::kWreath:
      return Wreath(head, body);
    case Extra::kHood:
      Shawl(limbs, body, worn.color, 1.33F);
      return Hood(head, 0.03F);
    case Extra::kVeil:
      return Hood(head, 0);
    case Extra::kTurban:
      return Turban(head);
    case Extra::kStrawHat:
      return head.Grain(0.08F)
          .At({0, 1.765F, -0.005F})
          .Rotated(-10, 0, 0)
          .Lathe({{0.22F, -0.015F}, {0.115F, 0.025F}, {0.085F, 0.08F}, {0, 0.1F}}, 10);
    case Extra::kCap:
      return Cap(head, body, false);
    case Extra::kPointedCap:
      return Cap(head, body, true);
    case Extra::kMask:
      // The front edge at 1.668 stays below the eye, whose lowest painted corner is at 1.686 -
      // 0.008 = 1.678.
      return body.head.Draw(head, {.from = 1.555F,
                                   .to = Edge(1.668F, 1.65F, 1.65F),
                                   .puff = 0.028F,
                                   .arc = {-90, 90},
                                   .collar = 0.028F,
                                   .pleat = 0.9F});
    case Extra::kEyepatch:
      // Not mirrored, so it covers the right eye only. The lift of 0.007 puts it over every layer
      // of DrawEye, the highest of which is at 0.0042.
      body.head.Paint(head, {{8, 1.7F}, {10, 1.678F}, {23, 1.668F}, {36, 1.678F}, {37, 1.7F}}, 0.007F);
      // The tilt takes the strap down to the patch: at 22 degrees its lower edge is 1.712 - 0.035
      // * 0.37 = 1.699, level with the patch's top at 1.7.
      return body.head.Draw(head, {.from = Edge(1.712F).Tilted(-0.035F),
                                   .to = Edge(1.72F).Tilted(-0.035F),
                                   .puff = 0.006F,
                                   .detail = kNearOnly});
    case Extra::kGuardHelmet:
      return DrawArmour(ItemKind::kHelmet, 6, limbs, body);
    case Extra::kOfficerHelmet:
      return DrawArmour(ItemKind::kHelmet, 9, limbs, body);
  }
}

}  // namespace lanista::art
