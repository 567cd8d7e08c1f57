#include "art/people/look.h"

namespace lanista::art {
namespace {

using enum Detail;

constexpr float kEyeLevel = 1.686F;
constexpr float kCrown = 1.812F;

struct Expression {
  // How far the inner end of a brow, and the corners of the mouth, are raised.
  float brow;
  float smile;
};

// Indexed by the value of the mood, so the entries have to follow the order of that enum.
constexpr Expression kExpressions[] = {
    {-0.002F, 0.003F}, {-0.001F, 0.009F}, {-0.008F, -0.001F}, {0.008F, -0.004F}};

// The layers rise from 0.002 for the white through 0.003 and 0.0036 to the glint at 0.0042, which
// keeps each one in front of what it covers. The lashes at 0.004 lie over the first three.
void DrawEye(const Pen& pen, const Body& body, const Features& features) {
  const Form& head = body.head;
  const float y = kEyeLevel;
  const bool woman = body.physique.woman;
  const float lid = woman ? 0.006F : 0.004F;
  head.Paint(
      pen.Colored(Rgb(0xF6F0E4)),
      {{10, y - 0.002F}, {17, y - 0.008F}, {28, y - 0.007F}, {35, y}, {28, y + 0.008F}, {16, y + 0.008F}},
      0.002F);
  head.Paint(
      pen.Colored(features.eyes),
      {{15.5F, y}, {18, y - 0.0075F}, {25, y - 0.0075F}, {27.5F, y}, {26, y + 0.008F}, {17, y + 0.008F}},
      0.003F);
  head.Paint(pen.Colored(Rgb(0x140D0A)),
             {{19, y - 0.003F}, {24, y - 0.003F}, {24, y + 0.006F}, {19, y + 0.006F}}, 0.0036F);
  head.Paint(pen.Colored(kWhite), {{22.5F, y + 0.002F}, {25.5F, y + 0.002F}, {24, y + 0.0065F}}, 0.0042F);
  const Pen lash = pen.Colored(Rgb(0x2B1A12));
  head.Paint(lash,
             {{9, y - 0.001F}, {16, y + 0.007F}, {28, y + 0.007F}, {28, y + 0.007F + lid}, {15, y + 0.0105F}},
             0.004F);
  head.Paint(
      lash, {{28, y + 0.007F}, {woman ? 40.F : 37.F, y + (woman ? 0.004F : -0.001F)}, {28, y + 0.007F + lid}},
      0.004F);
  // Paint draws at the near level only, so the middle level gets one dark quad for the whole eye.
  lash.Only(kMiddleOnly)
      .Face({{0.02F, y - 0.008F, 0.097F},
             {0.052F, y - 0.008F, 0.079F},
             {0.052F, y + 0.016F, 0.079F},
             {0.02F, y + 0.016F, 0.097F}});

  // Only the inner end moves with the mood; the other stays at 1.711. A brow value of 0.008 puts
  // the inner end at 1.718, and -0.008 at 1.702, sloping down to the nose.
  const float inner = y + 0.024F + kExpressions[size_t(features.mood)].brow;
  const float thick = woman ? 0.005F : 0.01F;
  const Pen brow = pen.Colored(features.hairColor.Shaded(0.8F));
  // Painted in two pieces because the brow bends down at 30 degrees, and Paint takes convex
  // patches.
  head.Paint(brow, {{7, inner}, {30, y + 0.025F}, {30, y + 0.025F + thick}, {8, inner + thick}}, 0.004F);
  head.Paint(brow, {{30, y + 0.025F}, {41, y + 0.018F}, {30, y + 0.025F + thick}}, 0.004F);
}

// The right half of nose and mouth, and the right ear.
void DrawHalfFace(const Pen& pen, const Body& body, const Features& features) {
  const Pen skin = pen.Colored(features.skin).Only(kNearOnly).Grain(0);
  const float size = features.nose * (body.physique.woman ? 0.75F : 1);
  const Vec3 bridge{0, 1.703F, 0.105F};
  // A size of 1 puts the tip at 0.13 and the wing at 0.02 from the middle; a woman's factor of
  // 0.75 gives 0.124 and 0.017. The middle corners have x = 0, so the mirrored half meets this
  // one.
  const Vec3 tip{0, 1.652F, 0.106F + 0.024F * size};
  const Vec3 tipSide = tip + Vec3(0.007F, 0, -0.002F);
  const Vec3 wing{0.008F + 0.012F * size, 1.643F, 0.101F};
  const Pen nose = skin.Colored(Mix(features.skin, Rgb(0xC8604A), 0.14F));
  nose.Face({bridge, tip, tipSide, bridge + Vec3(0.006F, 0, -0.002F)});
  nose.Face({bridge + Vec3(0.006F, 0, -0.002F), tipSide, wing});
  nose.Colored(features.skin.Shaded(0.8F)).Face({tip, {0, 1.639F, 0.103F}, wing, tipSide});
  nose.At({0.09F, 1.672F, -0.004F}).Rotated(-10, -20, -12).Ball({0.012F, 0.027F, 0.018F}, 4);

  // Relies on the order of the enum: kShort and whatever is declared after it count as bearded.
  const bool bearded = features.beard >= Beard::kShort;
  // A full beard's wrap has a puff of 0.008, which would bury lips lifted by 0.003.
  const float lift = bearded ? 0.014F : 0.003F;
  const float corner = 1.613F + kExpressions[size_t(features.mood)].smile;
  const Color lips = Mix(features.skin, Rgb(0xB03A3A), body.physique.woman ? 0.65F : 0.3F);
  body.head.Paint(pen.Colored(lips), {{0, 1.602F}, {10, 1.604F}, {18, corner}, {6, 1.619F}, {0, 1.617F}},
                  lift);
  body.head.Paint(pen.Colored(Rgb(0x4A1F1A)),
                  {{0, 1.6095F}, {11, 1.6105F}, {21, corner + 0.001F}, {11, 1.614F}, {0, 1.613F}},
                  lift + 0.001F);
  if (body.physique.woman || features.mood == Mood::kCheerful) {
    body.head.Paint(pen.Colored(Mix(features.skin, Rgb(0xD8584A), 0.22F)),
                    {{30, 1.657F}, {38, 1.643F}, {50, 1.648F}, {52, 1.662F}, {38, 1.668F}});
  }
}

// Each fuller style adds to the ones before it, so the early returns have to stay in this order.
// The upper lip's hair comes first and is shared by all but stubble.
void DrawBeard(const Pen& pen, const Body& body, const Features& features) {
  const Beard beard = features.beard;
  if (beard == Beard::kNone) return;
  const Pen hair = pen.Colored(features.hairColor).Grain(0.08F);
  const Edge cheeks({1.625F, 1.63F, 1.645F, 1.7F, 1.7F, 1.7F, 1.7F});
  if (beard == Beard::kStubble) {
    // A tint rather than hair: its puff of 0.0012 lies under the painted lips.
    const Pen shadow = pen.Colored(Mix(features.skin, features.hairColor, 0.35F));
    return body.head.Draw(
        shadow, {.from = 1.555F, .to = cheeks, .puff = 0.0012F, .arc = {-85, 85}, .detail = kNearOnly});
  }
  hair.Only(kNearOnly).Mirror([&](const Pen& side) {
    side.Rod({0, 1.632F, 0.113F}, {0.042F, beard == Beard::kMoustache ? 1.606F : 1.616F, 0.106F}, 0.011F,
             0.005F, 4);
  });
  if (beard == Beard::kMoustache) return;
  body.head.Draw(hair, {.from = 1.555F,
                        .to = cheeks,
                        .puff = 0.008F,
                        .arc = {-88, 88},
                        .collar = 0.008F,
                        .detail = kUpToMiddle});
  if (beard == Beard::kShort) return;
  // The chin piece narrows to a point at 1.56 - 0.13 = 1.43 for a long beard and at 1.51
  // otherwise. Its middle section is kept at the near level only.
  const float length = beard == Beard::kLong ? 0.13F : 0.05F;
  const Form chin({{1.56F - length, 0, 0.115F, 0.115F},
                   {1.56F - length * 0.55F, 0.045F, 0.13F, 0.06F},
                   {1.598F, 0.08F, 0.116F, -0.01F}},
                  {8, 4, 4});
  // With no detail set, this is the one part of a beard that is drawn at the far level too.
  chin.Draw(hair, {.from = 1.56F - length, .to = 1.598F, .pleat = 0.9F});
}

// Nine balls circle the head every 40 degrees from 20, higher in front (1.768) than at the back
// (1.72), and five more sit 72 degrees apart near the crown. Those angles pass 360, which Point
// accepts.
void DrawCurls(const Pen& hair, const Body& body) {
  for (int i = 0; i < 14; ++i) {
    const bool brow = i < 9;
    const float angle = brow ? float(i) * 40 + 20 : float(i) * 72;
    const float y = brow ? 1.745F + 0.025F * std::cos(Radians(angle)) : 1.797F;
    hair.Only(kNearOnly)
        .At(body.head.Point(angle, y, 0.008F))
        .Rotated(float(i) * 50, angle, 0)
        .Ball(Vec3(0.036F), 4);
  }
}

}  // namespace

void DrawHead(const Pen& pen, const Body& body, const Features& features) {
  body.head.Draw(pen.Colored(features.skin).Grain(0.008F), {1.555F, kCrown});
  // Both functions draw the right side only, so they need the mirror. The beard stays outside it,
  // as its wraps already span both sides.
  pen.Mirror([&](const Pen& side) {
    DrawEye(side, body, features);
    DrawHalfFace(side, body, features);
  });
  DrawBeard(pen, body, features);
}

// A style either returns with a head wrap of its own or breaks out of the switch, to share the
// parted wrap at the end.
void DrawHair(const Pen& pen, const Body& body, const Features& features) {
  const Pen hair = pen.Colored(features.hairColor).Grain(0.09F);
  const Form& head = body.head;
  const Edge cropped({1.752F, 1.757F, 1.738F, 1.695F, 1.66F, 1.622F, 1.612F});
  const Edge parted({1.776F, 1.742F, 1.685F, 1.63F, 1.6F, 1.595F, 1.595F});
  const Pen tail = hair.Only(kUpToMiddle);
  switch (features.hair) {
    case Hair::kBald:
      return;
    case Hair::kTonsure:
      // The arc leaves the forehead bare evenly, as 360 - 62 = 298, and the low upper edge leaves
      // the crown bare.
      return head.Draw(
          hair,
          {.from = cropped, .to = 1.752F, .puff = 0.011F, .arc = {62, 298}, .hem = 0.011F, .collar = 0.011F});
    case Hair::kCurly:
      // The curls alone would show gaps, so the cropped wrap is drawn beneath them.
      DrawCurls(hair, body);
      [[fallthrough]];
    case Hair::kCropped:
      return head.Draw(hair, {.from = cropped, .to = kCrown, .puff = 0.013F, .hem = 0.013F});
    case Hair::kTopknot:
      tail.At({0, 1.835F, -0.05F}).Ball({0.036F, 0.042F, 0.04F}, 5);
      return head.Draw(hair,
                       {.from = Edge(1.765F, 1.735F, 1.68F), .to = kCrown, .puff = 0.008F, .hem = 0.008F});
    case Hair::kLong:
      // A form of its own, because the hair hangs below the head. The arc from 80 to 280 keeps it
      // off the face.
      Form({{1.52F, 0.085F, 0.04F, -0.115F}, {1.58F, 0.108F, 0.07F, -0.125F}, {1.7F, 0.1F, 0.1F, -0.117F}},
           {12, 6, 4}, 0.25F)
          .Draw(hair, {.from = Edge(1.58F, 1.54F, 1.52F),
                       .to = 1.7F,
                       .arc = {80, 280},
                       .hem = 0.05F,
                       .pleat = 0.88F});
      // The same fall of hair, as seen from the front past the neck.
      hair.Only(kUpToMiddle)
          .Face({{-0.09F, 1.53F, -0.03F},
                 {0.09F, 1.53F, -0.03F},
                 {0.104F, 1.66F, -0.02F},
                 {-0.104F, 1.66F, -0.02F}});
      break;
    case Hair::kBun:
      tail.At({0, 1.805F, -0.095F}).Ball({0.066F, 0.06F, 0.06F}, 6);
      break;
    case Hair::kBraid:
      // Four shrinking balls run down and forward on one side, from height 1.61 to 1.436 and from
      // z -0.005 to 0.121.
      for (float t : {0.F, 1.F, 2.F, 3.F}) {
        tail.At({0.085F, 1.61F - t * 0.058F, -0.005F + t * 0.042F})
            .Rotated(-30, 45, 0)
            .Ball({0.036F - t * 0.003F, 0.05F, 0.033F}, 4);
      }
      break;
  }
  // The hem equals puff plus flare, 0.016 + 0.01, so the lower edge turns in as far as the skin.
  head.Draw(hair,
            {.from = parted, .to = kCrown, .puff = 0.016F, .flare = 0.01F, .hem = 0.026F, .pleat = 0.9F});
}

}  // namespace lanista::art
