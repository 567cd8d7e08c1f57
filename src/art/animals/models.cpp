/*
 * Draws each animal from balls, rods, lathed shapes and lofted trunks, binding the parts to the
 * bones that move them. AnimalModel picks the drawing function and reduces the variant to a coat
 * number before it looks for a mesh or builds one. Binding a pen to a bone does not move it:
 * coordinates stay those of the whole animal at rest, so parts that belong at a joint are first
 * placed at its rest position. A change to a skeleton's rest pose therefore shifts some parts,
 * while those with literal coordinates stay behind.
 */
#include <map>
#include <mutex>

#include "art/animals/animals.h"
#include "art/items/design.h"
#include "art/motion/skeletons.h"
#include "art/people/form.h"

namespace lanista::art {
namespace {

using enum Detail;
using namespace quadruped;

constexpr Color kHoof = Rgb(0x3A302A);
constexpr Color kPink = Rgb(0xE5A79A);

// Lays a form along +Z: its heights become distances ahead and its front the underside.
Pen Lengthwise(const Pen& pen) { return pen.Rotated(90, 0, 0); }

// Draws one eye at the given place and its mirror image. The pupil is moved by half a radius and
// has a radius of 0.75, so it reaches 1.25 radii and stands out of the white.
void Eyes(const Pen& head, Vec3 at, float radius) {
  head.Only(kNearOnly).Mirror([&](const Pen& side) {
    side.Colored(kMarble).At(at).Ball(Vec3(radius), 5);
    side.Colored(Rgb(0x17110E)).At(at + Vec3(0.4F, 0, 0.3F) * radius).Ball(Vec3(radius * 0.75F), 5);
  });
}

void Ears(const Pen& head, Vec3 at, float length, float lift) {
  head.Only(kUpToMiddle).Mirror([&](const Pen& side) {
    side.At(at)
        .Rotated(0, 0, lift)
        .At({length * 0.8F, 0, 0})
        .Ball({length, length * 0.5F, length * 0.25F}, 5);
  });
}

// The knee is a ball, so that no gap opens as it bends.
void Legs(const Pen& pen, Species species, float thigh, float shank, Color lower, Color foot) {
  const Skeleton& skeleton = QuadrupedSkeleton(species);
  // Counts on the order of the bones: each upper leg is followed by its lower one, and the front
  // legs come before the hind ones, which get thicker thighs.
  for (int upper = kFrontUpperLeft; upper < kBoneCount; upper += 2) {
    const Vec3 top = skeleton.Rest(upper);
    const Vec3 knee = skeleton.Rest(upper + 1);
    // The foot stands straight below the knee, whatever the skeleton says of the hip.
    const Vec3 ground = Flat(knee);
    const float haunch = upper >= kHindUpperLeft ? thigh * 1.2F : thigh;
    pen.OnBone(upper)
        .Only(kAlways)
        .At(Flat(top))
        .Scaled({0.8F, 1, 1.1F})
        .Lathe(
            {{shank * 1.1F, knee.y}, {haunch, top.y - thigh * 0.4F}, {haunch * 0.5F, top.y + thigh * 0.9F}},
            6);
    const Pen shin = pen.OnBone(upper + 1).Colored(lower);
    shin.Only(kNearOnly).At(knee).Ball(Vec3(shank * 1.3F), 5);
    // Starts one shank radius above the ground, inside the foot, which is 1.6 radii high and hides
    // the end.
    shin.Only(kAlways).Rod(ground + kUp * shank, knee, shank * 0.85F, shank, 5);
    shin.Colored(foot)
        .Only(kUpToMiddle)
        .At(ground + kForward * shank * 0.2F)
        .Cone(shank * 1.45F, shank, shank * 1.6F, 6);
  }
}

void Tail(const Pen& pen, Species species, float length, Color tuft) {
  const Pen tail = pen.OnBone(kTail).At(BuildOf(species).tail).Only(kUpToMiddle);
  tail.Rod({0, 0.02F, 0.03F}, {0, -length, -0.07F}, 0.03F, 0.015F, 4);
  tail.Colored(tuft).At({0, -length, -0.07F}).Ball({0.045F, 0.11F, 0.045F}, 4);
}

void Cow(const Pen& blank, int variant) {
  constexpr Color kCoats[][2] = {{kMarble, Rgb(0x37302E)}, {Rgb(0x9A5B30), kMarble}, {kLinen, Rgb(0xA8622F)}};
  const auto [coat, patch] = kCoats[unsigned(variant) % 3];
  const Pen pen = blank.Colored(coat);
  // Each row gives a distance along the body, a half width, and the underside and back as negated
  // heights, because Lengthwise turns the form's front downwards. The row at -0.05 is 0.38 wide to
  // each side, with its belly at 0.6 and its back at 1.3. The first and last rows have no width,
  // which closes the ends.
  const Form trunk({{-0.83F, 0, -1.08F, -1.08F},
                    {-0.78F, 0.22F, -0.82F, -1.3F, 0, kAlways},
                    {-0.52F, 0.32F, -0.7F, -1.35F},
                    {-0.05F, 0.38F, -0.6F, -1.3F, 0, kAlways},
                    {0.5F, 0.31F, -0.66F, -1.37F},
                    {0.74F, 0.2F, -0.76F, -1.28F, 0, kAlways},
                    {0.8F, 0, -1, -1}},
                   {10, 6, 4}, 0.3F);
  trunk.Draw(Lengthwise(pen), {-0.83F, 0.8F});
  const Pen spots = Lengthwise(pen).Colored(patch);
  // Both edges begin at the middle, where the patch has no length, and then part unevenly for a
  // ragged outline. A middle of -0.18 with a half of 0.2 spans -0.4 to 0.04 at most. The puff
  // lifts the patch off the coat, as surfaces in the same place would flicker.
  const auto spot = [&](Vec2 arc, float middle, float half) {
    trunk.Draw(spots, {.from = Edge({middle, middle, middle - half * 0.5F, middle - half,
                                     middle - half * 0.7F, middle - half * 1.1F, middle - half * 0.6F}),
                       .to = Edge({middle, middle, middle + half * 0.7F, middle + half * 0.8F,
                                   middle + half * 1.1F, middle + half * 0.5F, middle + half * 0.7F}),
                       .puff = 0.008F,
                       .arc = arc,
                       .detail = kUpToMiddle});
  };
  spot({36, 216}, -0.18F, 0.2F);
  spot({108, 180}, 0.42F, 0.15F);
  spot({180, 252}, -0.58F, 0.14F);
  spot({216, 324}, 0.1F, 0.24F);
  pen.Colored(kPink).At({0, 0.66F, -0.36F}).Ball({0.14F, 0.13F, 0.16F}, 6);
  // The teats rise from 0.49 to 0.58, while the udder's lowest point is at 0.53, so their tops are
  // buried in it.
  pen.Colored(kPink).Only(kNearOnly).At({0, 0.49F, -0.36F}).Around(4, [](const Pen& teat, int) {
    teat.At({0.05F, 0, 0.05F}).Cone(0.012F, 0.022F, 0.09F, 4);
  });
  Legs(pen, Species::kCow, 0.14F, 0.052F, coat, kHoof);
  Tail(pen, Species::kCow, 0.6F, patch);

  const Pen neck = pen.OnBone(kNeck);
  neck.Scaled({0.7F, 1, 1}).Rod({0, 1.03F, 0.55F}, {0, 1.17F, 1.06F}, 0.3F, 0.19F, 8);
  // The collar has to be wider than the neck, which has narrowed to a radius of about 0.227 where
  // it begins; 0.24 leaves it just proud. Move it back and it sinks into the neck.
  neck.Colored(kWallRed)
      .Only(kUpToMiddle)
      .Scaled({0.72F, 1, 1})
      .Rod({0, 1.125F, 0.89F}, {0, 1.14F, 0.94F}, 0.24F, 0.23F, 8);
  neck.Colored(kGold).Only(kUpToMiddle).At({0, 0.82F, 0.96F}).Cone(0.05F, 0.025F, 0.1F, 6);
  // A positive pitch tips the muzzle down. Everything drawn with this pen, from eyes to horns,
  // tilts along with it.
  const Pen head = pen.OnBone(kHead).At(BuildOf(Species::kCow).head).Rotated(30, 0, 0);
  Lengthwise(head).Colored(patch).Lathe({{0.1F, -0.1F}, {0.175F, 0.02F}, {0.155F, 0.17F}, {0.11F, 0.32F}}, 8);
  head.Colored(kPink).Only(kUpToMiddle).At({0, -0.01F, 0.35F}).Box({0.22F, 0.18F, 0.15F}, 0.045F);
  Eyes(head, {0.118F, 0.075F, 0.15F}, 0.032F);
  Ears(head.Colored(patch), {0.15F, 0.06F, 0}, 0.085F, -5);
  head.Mirror([](const Pen& side) {
    // The muzzle's front face is at 0.35 + 0.15 / 2 = 0.425, so the nostrils lie 0.002 before it.
    Disc(side.Colored(kHoof).Only(kNearOnly).At({0.04F, 0.01F, 0.427F}), 0.018F, 5);
    Tube(side.Colored(kParchment).Only(kUpToMiddle),
         {{0.08F, 0.12F, 0}, {0.19F, 0.18F, -0.02F}, {0.2F, 0.3F, -0.02F}}, 0.034F, 0.005F);
  });
}

void Sheep(const Pen& blank, int variant) {
  // The face repeats after two variants and the fleece after three, so the whole pattern repeats
  // after six, which is the count that AnimalModel uses for sheep.
  const Color face = variant % 2 ? Rgb(0xC9A987) : Rgb(0x463C39);
  const Pen fleece = blank.Colored(variant % 3 == 2 ? kTravertine : kMarble).Grain(0.06F);
  fleece.At({0, 0.57F, 0}).Ball({0.26F, 0.25F, 0.47F}, 8);
  // Three rings of six tufts along the body. The angle is measured from the top and runs from -130
  // to 130 in steps of 52, which leaves the belly bare; the middle ring is turned by 12 degrees
  // and stands wider. The varied rotations keep the coarse balls from all showing the same facets.
  for (int i = 0; i < 18; ++i) {
    const float angle = Radians(float(i % 6) * 52 - 130 + (i / 6 == 1 ? 12.F : 0.F));
    const float girth = i / 6 == 1 ? 0.16F : 0.13F;
    fleece.Only(kNearOnly)
        .At({std::sin(angle) * girth, 0.57F + std::cos(angle) * girth, float(i / 6 - 1) * 0.25F})
        .Rotated(float(i) * 37, float(i) * 71, 0)
        .Ball(Vec3(0.16F), 5);
  }
  Legs(blank.Colored(face), Species::kSheep, 0.06F, 0.026F, face, kHoof);
  fleece.OnBone(kTail).Only(kUpToMiddle).At({0, 0.6F, -0.49F}).Ball({0.06F, 0.1F, 0.06F}, 5);
  fleece.OnBone(kNeck).At({0, 0.68F, 0.42F}).Rotated(-38, 0, 0).Ball({0.145F, 0.15F, 0.21F}, 7);
  const Pen head = blank.Colored(face).OnBone(kHead).At(BuildOf(Species::kSheep).head).Rotated(28, 0, 0);
  Lengthwise(head).Lathe({{0.06F, -0.04F}, {0.095F, 0.05F}, {0.06F, 0.19F}, {0.035F, 0.22F}}, 7);
  // Wool on the brow, in the colour of the fleece and not of the face.
  head.Colored(fleece.Ink()).Only(kUpToMiddle).At({0, 0.075F, 0.02F}).Ball({0.09F, 0.06F, 0.085F}, 6);
  head.Colored(kPink).Only(kNearOnly).At({0, 0.015F, 0.218F}).Ball({0.024F, 0.016F, 0.012F}, 4);
  Eyes(head, {0.06F, 0.035F, 0.11F}, 0.02F);
  Ears(head, {0.08F, 0.03F, 0.02F}, 0.06F, -20);
}

void Packs(const Pen& pen, const Form& trunk, Color cloth) {
  // Drawn from the camel's own trunk, so the cloth follows the hump if that changes. The arc is
  // centred on 180, the top of the back, and covers 108 degrees to each side, leaving the belly
  // free.
  trunk.Draw(Lengthwise(pen).Colored(cloth), {.from = -0.38F, .to = 0.32F, .puff = 0.02F, .arc = {72, 288}});
  // The bands run from -0.45 to -0.38 and from 0.32 to 0.39, so they meet the ends of the cloth
  // without overlapping it. Change the cloth's ends and these must follow.
  for (float z : {-0.45F, 0.32F})
    trunk.Draw(Lengthwise(pen).Colored(kGold),
               {.from = z, .to = z + 0.07F, .puff = 0.02F, .arc = {72, 288}, .detail = kUpToMiddle});
  pen.Mirror([](const Pen& side) {
    side.Colored(kLeather).At({0.46F, 1.52F, -0.16F}).Rotated(0, 0, 8).Box({0.22F, 0.4F, 0.4F}, 0.05F);
    side.Colored(kLinen).Rod({0.38F, 1.83F, -0.45F}, {0.38F, 1.83F, 0.3F}, 0.11F, 0.11F, 7);
    // Straps around the roll, 0.007 wider than it so that they show.
    for (float z : {-0.3F, 0.12F})
      side.Colored(kTimber).Only(kNearOnly).Rod({0.38F, 1.83F, z}, {0.38F, 1.83F, z + 0.04F}, 0.117F, 0.117F,
                                                7);
    side.Colored(kTerracotta)
        .At({0.46F, 1.28F, 0.19F})
        .Lathe({{0.03F, 0}, {0.13F, 0.22F}, {0.045F, 0.38F}, {0.06F, 0.44F}}, 7);
  });
}

void Camel(const Pen& blank, int variant) {
  const Color coat = Rgb(0xC79A5E);
  const Pen pen = blank.Colored(coat);
  // Rows as in the cow's trunk. The two whose backs reach 2.18, between neighbours at about 1.9,
  // make the hump.
  const Form trunk({{-0.88F, 0, -1.55F, -1.55F},
                    {-0.78F, 0.22F, -1.3F, -1.74F, 0, kAlways},
                    {-0.45F, 0.33F, -1.24F, -1.9F},
                    {-0.2F, 0.37F, -1.16F, -2.18F, 0, kAlways},
                    {0.1F, 0.37F, -1.13F, -2.18F, 0, kAlways},
                    {0.39F, 0.33F, -1.13F, -1.88F},
                    {0.72F, 0.22F, -1.22F, -1.72F, 0, kAlways},
                    {0.82F, 0, -1.45F, -1.45F}},
                   {10, 6, 4}, 0.1F);
  trunk.Draw(Lengthwise(pen), {-0.88F, 0.82F});
  Packs(pen, trunk, variant % 2 ? kSea : kWallRed);
  Legs(pen, Species::kCamel, 0.15F, 0.052F, coat, coat.Shaded(0.7F));
  Tail(pen, Species::kCamel, 0.5F, kTimber);
  // Dips from 1.5 to 1.42 before it climbs to 2.14, which gives the neck its curve.
  Tube(pen.OnBone(kNeck).Scaled({0.8F, 1, 1}),
       {{0, 1.5F, 0.6F}, {0, 1.42F, 0.95F}, {0, 1.55F, 1.22F}, {0, 1.85F, 1.34F}, {0, 2.14F, 1.35F}}, 0.22F,
       0.1F, 7);
  const Pen head = pen.OnBone(kHead).At(BuildOf(Species::kCamel).head + kUp * 0.04F).Rotated(6, 0, 0);
  Lengthwise(head).Lathe(
      {{0.06F, -0.13F}, {0.13F, -0.02F}, {0.115F, 0.12F}, {0.078F, 0.22F}, {0.088F, 0.33F}, {0.04F, 0.39F}},
      7);
  // A noseband: the head's radius is about 0.085 where it starts, so 0.09 just clears it.
  Lengthwise(head).Colored(kWallRed).Only(kUpToMiddle).Lathe({{0.09F, 0.2F}, {0.087F, 0.235F}}, 7);
  Eyes(head, {0.09F, 0.05F, 0.09F}, 0.026F);
  Ears(head, {0.08F, 0.08F, -0.05F}, 0.05F, 50);
}

void Chicken(const Pen& blank, int variant) {
  constexpr Color kFeathers[] = {kMarble, Rgb(0xB4642B), Rgb(0xD9A85B)};
  constexpr Color kComb = Rgb(0xD8322A);
  const Pen pen = blank.Colored(kFeathers[unsigned(variant) % 3]).Grain(0.06F);
  const Pen darker = pen.Colored(pen.Ink().Shaded(0.82F)).Only(kUpToMiddle);
  pen.At({0, 0.25F, 0}).Rotated(10, 0, 0).Ball({0.11F, 0.115F, 0.16F}, 8);
  pen.OnBone(chicken::kNeck).Rod({0, 0.27F, 0.08F}, {0, 0.42F, 0.14F}, 0.08F, 0.04F, 7);
  // Three feathers fanned by 22 degrees. The second shift comes after the rotation and so runs
  // along the tilted feather, which makes them spread from a common root.
  for (float fan : {-1.F, 0.F, 1.F}) {
    darker.OnBone(chicken::kTail)
        .At(chicken::kRest[chicken::kTail])
        .Rotated(-38, 0, fan * 22)
        .At({0, 0.06F, 0})
        .Ball({0.022F, 0.1F, 0.05F}, 4);
  }
  // The side is added to the left bone's number, so each right bone must come directly after its
  // left one.
  for (int side : {0, 1}) {
    darker.OnBone(chicken::kWingLeft + side)
        .At(chicken::kRest[chicken::kWingLeft + side] + Vec3(0, -0.045F, -0.07F))
        .Ball({0.028F, 0.068F, 0.115F}, 6);
    const Vec3 hip = chicken::kRest[chicken::kLegLeft + side];
    // The origin moves to the ground below the hip: the leg rises from there to the hip and the
    // toes spread around it.
    const Pen leg = pen.Colored(kGold).OnBone(chicken::kLegLeft + side).Only(kUpToMiddle).At(Flat(hip));
    leg.Cylinder(0.01F, hip.y, 4);
    for (float yaw : {-40.F, 0.F, 40.F})
      leg.Only(kNearOnly).Turned(yaw).Rod({0, 0.008F, -0.01F}, {0, 0.005F, 0.06F}, 0.009F, 0.004F, 3);
  }
  const Pen head = pen.OnBone(chicken::kHead).At(chicken::kRest[chicken::kHead] + kUp * 0.02F);
  head.Ball({0.046F, 0.05F, 0.054F}, 7);
  head.Colored(kGold).Only(kUpToMiddle).Rod({0, 0, 0.04F}, {0, -0.012F, 0.098F}, 0.02F, 0, 4);
  // The outline is drawn flat and turned by 90 degrees, so that the comb runs along the head and
  // its 0.014 is the thickness across.
  head.Colored(kComb)
      .Only(kUpToMiddle)
      .Turned(90)
      .Extrude({{-0.04F, 0.02F},
                {-0.05F, 0.07F},
                {-0.02F, 0.06F},
                {-0.005F, 0.092F},
                {0.012F, 0.062F},
                {0.04F, 0.075F},
                {0.035F, 0.02F}},
               0.014F);
  head.Colored(kComb).Only(kNearOnly).At({0, -0.042F, 0.046F}).Ball({0.014F, 0.026F, 0.014F}, 4);
  Eyes(head, {0.033F, 0.012F, 0.022F}, 0.011F);
}

}  // namespace

// A herd holds few coats, so the animals that wear the same one share its mesh, here and on the GPU.
MeshPtr AnimalModel(Animal animal, int variant) {
  // Indexed by the value of Animal, as are the counts below, so both must keep the order of that
  // enum.
  constexpr std::array kModels{Cow, Sheep, Chicken, Camel};
  // Must match the number of variants after which each drawing function repeats. Too low a count
  // hides coats; too high a one builds the same mesh more than once.
  constexpr std::array kCoatCounts{3U, 6U, 3U, 2U};
  static std::mutex guard;
  // Weak pointers, so the table keeps no mesh alive: once the last animal with a coat is gone, the
  // next one builds it anew.
  static std::map<std::pair<Animal, unsigned>, std::weak_ptr<const Mesh>> made;
  // A cow's variant 7 becomes coat 1, the same as variant 1. The cast keeps a negative variant
  // from giving a negative index.
  const unsigned coat = unsigned(variant) % kCoatCounts[size_t(animal)];
  // Held while the mesh is built, so that two threads asking for the same coat do not both build
  // it. The mutex is not recursive, so a drawing function must not call AnimalModel.
  const std::scoped_lock lock(guard);
  std::weak_ptr<const Mesh>& slot = made[{animal, coat}];
  if (MeshPtr mesh = slot.lock()) return mesh;
  MeshPtr mesh = BuildMesh([&](const Pen& pen) { kModels[size_t(animal)](pen, int(coat)); });
  slot = mesh;
  return mesh;
}

}  // namespace lanista::art
