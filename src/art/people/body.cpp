/*
 * Shapes a person at rest from stacked cross-sections whose sizes follow a Physique, and turns
 * what is drawn on them into a skinned mesh. Drawing and binding are two passes: the pens in Limbs
 * first mark vertices with a chain, and BuildSkinned then swaps each mark for two real bones
 * chosen by the vertex's resting height and side. Everything must therefore be modelled in the
 * rest pose of kRest. The section heights, the link heights and the joints are tuned to each
 * other, so moving one usually means moving the others.
 */
#include "art/people/body.h"

#include <algorithm>
#include <span>

namespace lanista::art {
namespace {

using enum Detail;
using namespace human;

// Stand-ins for bones, which BuildSkinned replaces vertex by vertex.
enum Chain : uint8_t { kTrunkChain = kMaxBones, kArmChain, kLegChain, kSkirtChain };

// A bone has the vertices at this height to itself, and shares those on the way to the next link.
struct Link {
  // Resting height. It must rise strictly from link to link, since BindToChain divides by the
  // difference.
  float y;
  // The left side's bone on paired limbs; BindToChain adds the step to the right.
  Bone bone;
};

// The chest stands twice so that everything from 1.28 to 1.505 moves rigidly with it, and blending
// happens only at the waist and the neck.
constexpr Link kTrunkLinks[] = {
    {0.98F, kHips}, {1.1F, kSpine}, {1.28F, kChest}, {1.505F, kChest}, {1.62F, kHead}};
// The elbow, at 1.14, is midway between the links at 1.07 and 1.21, so it is shared equally and
// bends smoothly. The knee, at 0.51, is placed the same way below.
constexpr Link kArmLinks[] = {
    {0.87F, kHandLeft}, {0.91F, kForearmLeft}, {1.07F, kForearmLeft}, {1.21F, kUpperArmLeft}};
constexpr Link kLegLinks[] = {
    {0.07F, kFootLeft}, {0.13F, kShinLeft}, {0.44F, kShinLeft}, {0.58F, kThighLeft}};

// Blend is the share of the second bone. Clamping it gives vertices beyond either end of a chain
// wholly to the end bone.
void Bind(Vertex& vertex, int first, int second, float blend) {
  vertex.bones = {uint8_t(first), uint8_t(second)};
  vertex.blend = Color::Byte(Clamp01(blend) * 255);
}

void BindToChain(Vertex& vertex, std::span<const Link> links, int side) {
  // Finds the first link at or above the vertex but stops at the last one, so the chain needs at
  // least two links. An arm vertex at 1.14 ends between 1.07 and 1.21 and gets 0.07 / 0.14, half
  // forearm and half upper arm.
  size_t upper = 1;
  while (upper + 1 < links.size() && links[upper].y < vertex.position.y) ++upper;
  const Link& a = links[upper - 1];
  const Link& b = links[upper];
  Bind(vertex, a.bone + side, b.bone + side, (vertex.position.y - a.y) / (b.y - a.y));
}

// Cloth below the hips is shared between the legs, so that it stretches over a stride or a lap.
void BindToSkirt(Vertex& vertex, int side) {
  const Vec3 at = vertex.position;
  // Runs from 0 at x = -0.11 through 0.5 on the centre line to 1 at x = 0.11.
  const float rightness = SmoothStep(at.x / 0.22F + 0.5F);
  if (at.y < 0.4F) return Bind(vertex, kShinLeft, kShinRight, rightness);
  if (at.y < 0.83F) return Bind(vertex, kThighLeft, kThighRight, rightness);
  // A vertex holds only two bones, so the hips can be shared with just the thigh on its own side.
  // The share falls to zero on the centre line, where the left and right halves would otherwise
  // tear apart, and at 0.97, where the trunk takes over.
  if (at.y < 0.97F)
    return Bind(vertex, kHips, kThighLeft + side, std::abs(rightness - 0.5F) * (0.97F - at.y) / 0.12F);
  BindToChain(vertex, kTrunkLinks, 0);
}

// Each section gives height, half width, front, back, sideways shift and detail. Fat counts most
// at the waist: at fat 1 its half width grows from 0.143 to 0.203 and passes the hips, which reach
// 0.197.
Form Trunk(Physique p) {
  const float m = p.muscle;
  const float f = p.fat;
  const float w = p.woman ? 1 : 0;
  return {{{0.85F, 0.09F, 0.04F, -0.06F},
           {0.98F, 0.162F + 0.035F * f + 0.008F * w, 0.1F + 0.05F * f, -0.112F - 0.02F * f, 0, kAlways},
           {1.1F, 0.143F + 0.06F * f + 0.004F * m - 0.024F * w, 0.1F + 0.1F * f - 0.014F * w,
            -0.088F - 0.025F * f, 0, kUpToMiddle},
           {1.28F, 0.16F + 0.03F * f + 0.026F * m - 0.016F * w, 0.112F + 0.05F * f + 0.012F * m + 0.008F * w,
            -0.104F - 0.014F * m - 0.02F * f},
           {1.33F, 0.167F + 0.02F * f + 0.028F * m - 0.016F * w, 0.12F + 0.03F * f + 0.028F * m + 0.024F * w,
            -0.11F - 0.016F * m - 0.015F * f},
           {1.455F, 0.2F + 0.014F * m - 0.024F * w, 0.082F + 0.018F * m - 0.008F * w, -0.098F - 0.014F * m, 0,
            kAlways},
           {1.505F, 0.1F + 0.035F * m - 0.03F * w, 0.048F, -0.066F - 0.01F * m},
           {1.53F, 0.052F + 0.012F * (m + f) - 0.009F * w, 0.047F - 0.005F * w,
            -0.056F - 0.008F * m + 0.008F * w, 0, kUpToMiddle},
           {1.62F, 0.05F + 0.008F * (m + f) - 0.009F * w, 0.05F, -0.05F}},
          {10, 6, 4},
          0.3F};
}

// Upper parts gain more from muscle and fat than joints do.
Form::Section Round(float y, float radius, float x, float z, Detail detail = kNearOnly) {
  // A section slightly deeper than wide, centred on x and z. A radius of 0 closes the form to a
  // point.
  return {y, radius, z + radius * 1.08F, z - radius * 1.08F, x, detail};
}

Form Arm(Physique p) {
  // Negative for a lean build or an average woman, which thins the limb below the plain radii. An
  // athlete's 0.015 widens the section at 1.41 from 0.055 to 0.0715.
  const float bulk = 0.015F * p.muscle + 0.009F * p.fat - (p.woman ? 0.008F : 0);
  // Pulls the shoulder in by as much as Trunk narrows there for a woman, so that the arm stays
  // attached.
  const float narrow = p.woman ? 0.024F : 0;
  return {{Round(0.87F, 0.025F + bulk * 0.25F, 0.288F, 0), Round(0.91F, 0.026F + bulk * 0.3F, 0.281F, 0),
           Round(1.07F, 0.042F + bulk * 0.7F, 0.26F, 0),
           Round(1.14F, 0.037F + bulk * 0.5F, 0.25F, -0.003F, kAlways),
           Round(1.21F, 0.044F + bulk, 0.241F, 0.003F),
           Round(1.33F, 0.047F + bulk * 0.9F, 0.222F - narrow * 0.6F, 0),
           Round(1.41F, 0.055F + bulk * 1.1F, 0.208F - narrow, 0, kAlways),
           Round(1.462F + bulk * 0.5F, 0.046F + bulk, 0.188F - narrow, 0),
           Round(1.482F + bulk * 0.7F, 0, 0.16F - narrow, 0)},
          {7, 4, 3},
          0.1F};
}

// The calf is set back and the knee forward. The form runs above the hip joint into the trunk,
// which hides its open top.
Form Leg(Physique p) {
  const float bulk = 0.016F * p.muscle + 0.014F * p.fat - (p.woman ? 0.004F : 0);
  return {{Round(0.06F, 0.035F, 0.1F, -0.004F), Round(0.13F, 0.033F + bulk * 0.3F, 0.1F, -0.004F),
           Round(0.36F, 0.056F + bulk * 0.9F, 0.102F, -0.016F, kUpToMiddle),
           Round(0.44F, 0.048F + bulk * 0.6F, 0.1F, -0.004F),
           Round(0.51F, 0.052F + bulk * 0.5F, 0.1F, 0.008F, kAlways),
           Round(0.58F, 0.06F + bulk * 0.8F, 0.1F, 0.006F),
           Round(0.78F, 0.078F + bulk, 0.095F, 0.004F, kUpToMiddle),
           Round(0.97F, 0.07F + bulk * 0.5F, 0.078F, 0)},
          {7, 4, 3},
          0.1F};
}

Form Head(Physique p) {
  // Fades out upwards and is gone from 1.725 on, so the skull keeps one shape for every build.
  const float jaw = 0.006F * p.muscle + 0.012F * p.fat - (p.woman ? 0.005F : 0);
  return {{{p.woman ? 1.566F : 1.555F, 0, 0.05F, 0.05F},
           {p.woman ? 1.57F : 1.557F, 0.036F + jaw, 0.094F, 0.01F, 0, kUpToMiddle},
           {1.6F, 0.07F + jaw, 0.104F, -0.045F, 0, kAlways},
           {1.655F, 0.087F + jaw * 0.3F, 0.104F, -0.088F},
           {1.725F, 0.088F, 0.104F, -0.106F, 0, kUpToMiddle},
           {1.772F, 0.078F, 0.09F, -0.096F, 0, kAlways},
           {1.802F, 0.048F, 0.052F, -0.064F},
           {1.812F, 0, -0.005F, -0.005F}},
          {12, 6, 4},
          0.25F};
}

// A loose fist, closed around the grip.
void DrawHand(const Pen& skin, bool fingers) {
  // Moved to the grip but not turned, so these are body axes: a held handle runs along Z here, and
  // the fingers close beneath it.
  const Pen hand = skin.At(kRest[kGripRight]).Only(kNearOnly);
  const auto ring = [](float y, float inner, float outer, float depth) {
    return std::vector<Vec3>{
        {inner, y, depth}, {outer, y, depth * 0.8F}, {outer, y, -depth * 0.8F}, {inner, y, -depth}};
  };
  // The first ring is 0.07 above the grip, at 0.88, exactly the height of the wrist joint.
  hand.Loft({ring(0.07F, -0.022F, 0.022F, 0.024F), ring(0.03F, -0.016F, 0.036F, 0.044F),
             ring(-0.012F, 0.012F, 0.04F, 0.046F)});
  const std::vector<Vec2> curl{{0.04F, -0.01F},    {0.016F, -0.043F},  {-0.024F, -0.036F},
                               {-0.034F, -0.004F}, {-0.016F, -0.002F}, {0.012F, -0.004F}};
  if (fingers) {
    for (float z : {-0.033F, -0.011F, 0.011F, 0.033F}) {
      // Fingers shrink away from z = 0.008: the rearmost, the little finger, gets 1 - 0.041 * 2.5,
      // about 0.9 of full size.
      hand.At({0, 0, z}).Scaled(1 - std::abs(z - 0.008F) * 2.5F).Extrude(curl, 0.023F, 0.005F);
    }
  } else {
    hand.Extrude(curl, 0.08F);
  }
  const int sides = fingers ? 6 : 4;
  hand.Rod({0, 0.05F, 0.018F}, {-0.02F, 0.014F, 0.05F}, 0.02F, 0.015F, sides);
  // Starts a little inside the end of the first thumb joint, so that no gap shows at the bend.
  hand.Rod({-0.019F, 0.019F, 0.049F}, {-0.026F, -0.02F, 0.046F}, 0.015F, 0.011F, sides);
  hand.Only(kMiddleOnly).At({0, 0.012F, 0}).Box({0.055F, 0.105F, 0.075F});
}

// Corners go from the inner sole to the outer sole, the outer top and the inner top. DrawSandal
// relies on this order.
std::vector<Vec3> FootRing(float z, float halfWidth, float height) {
  return {{0.1F - halfWidth, 0.008F, z},
          {0.1F + halfWidth, 0.008F, z},
          {0.1F + halfWidth * 0.6F, height, z},
          {0.1F - halfWidth * 0.7F, height, z}};
}

}  // namespace

// The forms are worked out once from the build; changing `physique` later does not reshape them.
Body::Body(Physique build)
    : physique(build), trunk(Trunk(build)), arm(Arm(build)), leg(Leg(build)), head(Head(build)) {}

Form Body::Skirt(float hem) const {
  // Measured on this wearer's own hips, so the skirt grows with the body beneath it.
  const Vec3 side = trunk.Point(90, 0.98F);
  const float front = trunk.Point(0, 0.98F).z;
  const float back = trunk.Point(180, 0.98F).z;
  const auto section = [&](float y, float wider, Detail detail) {
    return Form::Section{y, side.x + wider, front + wider * 0.9F, back - wider * 0.8F, 0, detail};
  };
  // Sections are added from the hem up and must keep rising. A hem of 0.42 gives 0.42, 0.5, 0.82,
  // 0.98 and 1.03, while a hem of 0.8 leaves out both 0.5 and 0.82.
  std::vector<Form::Section> sections{section(hem, hem < 0.45F ? 0.07F : 0.05F, kAlways)};
  if (hem < 0.45F) sections.push_back(section(0.5F, 0.055F, kAlways));
  if (hem < 0.8F) sections.push_back(section(0.82F, 0.04F, kUpToMiddle));
  sections.push_back(section(0.98F, 0.012F, kUpToMiddle));
  // Lies exactly on the trunk, so the skirt closes at the waist.
  sections.push_back({1.03F, trunk.Point(90, 1.03F).x, trunk.Point(0, 1.03F).z, trunk.Point(180, 1.03F).z});
  return {sections, {14, 6, 4}, 0.3F};
}

// Head and grips are bound to real bones at once, and BuildSkinned leaves them as they are. The
// head is scaled about 1.67 and set down at 1.66, which keeps the crown, at 1.812, almost in
// place.
Limbs::Limbs(const Pen& pen)
    : trunk(pen.OnBone(kTrunkChain)),
      arm(pen.OnBone(kArmChain)),
      leg(pen.OnBone(kLegChain)),
      skirt(pen.OnBone(kSkirtChain)),
      // A head a little over life size lets the face read from across the yard.
      head(pen.OnBone(kHead).At({0, 1.66F, 0}).Scaled({1.1F, 1.06F, 1.06F}).At({0, -1.67F, 0})),
      leftGrip(pen.OnBone(kGripLeft).At(kRest[kGripLeft]).Rotated(kGripRotation)),
      rightGrip(pen.OnBone(kGripRight).At(kRest[kGripRight]).Rotated(kGripRotation)) {}

MeshPtr BuildSkinned(const std::function<void(const Limbs&)>& draw) {
  auto mesh = std::make_shared<Mesh>();
  draw(Limbs(Pen(*mesh).Grain(0.025F).DropsBelow(0.14F)));
  for (Vertex& vertex : mesh->vertices) {
    // Mirrored parts have negative x and take the left bones. Adding 7 turns kForearmLeft into
    // kForearmRight.
    const int side = vertex.position.x > 0 ? kLeftToRight : 0;
    // The first bone still holds the chain here. Real bones match no case and stay untouched.
    switch (vertex.bones[0]) {
      case kTrunkChain:
        BindToChain(vertex, kTrunkLinks, 0);
        break;
      case kArmChain:
        BindToChain(vertex, kArmLinks, side);
        break;
      case kLegChain:
        BindToChain(vertex, kLegLinks, side);
        break;
      case kSkirtChain:
        BindToSkirt(vertex, side);
        break;
    }
  }
  mesh->Trim();
  return mesh;
}

// `top` lets clothes cut the skin off just inside a sleeve.
void DrawArm(const Pen& skin, const Body& body, float top, bool fingers) {
  body.arm.Draw(skin, {0.87F, top});
  DrawHand(skin, fingers);
}

void DrawLeg(const Pen& skin, const Body& body, float top) {
  body.leg.Draw(skin, {0.06F, top});
  // The foot has a separate shape for each level of detail: four rings near, two at middle
  // distance and a single triangle far away.
  skin.Only(kNearOnly).Loft({FootRing(-0.058F, 0.03F, 0.065F), FootRing(0.035F, 0.04F, 0.08F),
                             FootRing(0.125F, 0.05F, 0.04F), FootRing(0.175F, 0.036F, 0.028F)});
  skin.Only(kMiddleOnly).Loft({FootRing(-0.055F, 0.04F, 0.085F), FootRing(0.17F, 0.045F, 0.03F)});
  skin.Only(kFarOnly).Face({{0.05F, 0.07F, -0.03F}, {0.1F, 0.01F, 0.17F}, {0.15F, 0.07F, -0.03F}});
}

void DrawSandal(const Pen& leather, const Body& body) {
  const Pen near = leather.Only(kNearOnly);
  near.At({0.1F, 0.007F, 0})
      .Rotated(90, 0, 0)
      .Extrude({{-0.036F, -0.066F},
                {0.036F, -0.066F},
                {0.057F, 0.13F},
                {0.03F, 0.185F},
                {-0.04F, 0.185F},
                {-0.056F, 0.13F}},
               0.014F);
  // Both rings stand about 0.005 outside the foot: at z = 0.075 the foot is some 0.044 in half
  // width, the strap 0.049.
  const std::vector<Vec3> a = FootRing(0.075F, 0.049F, 0.067F);
  const std::vector<Vec3> b = FootRing(0.11F, 0.053F, 0.051F);
  // Starting at 1 skips the side between the two sole corners, as the strap does not pass under
  // the foot.
  for (size_t i = 1; i < 4; ++i) near.Face({a[i], a[(i + 1) % 4], b[(i + 1) % 4], b[i]});
  body.leg.Draw(leather, {.from = 0.085F, .to = 0.12F, .puff = 0.005F, .detail = kNearOnly});
}

}  // namespace lanista::art
