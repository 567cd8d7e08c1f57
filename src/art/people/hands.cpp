/*
 * Builds the player's own arms and the things they can hold. The shapes are drawn with the code
 * that serves a whole person, then BuildArms moves the mesh into the arms' space and renumbers its
 * bones. AddHands hangs the arms and a hidden object for each thing under one rig, and returns
 * references into that tree, so the result must not outlive the object.
 */
#include "art/people/hands.h"

#include "art/items/design.h"
#include "art/items/items.h"
#include "art/motion/graphs.h"
#include "art/people/look.h"
#include "engine/animation/rig.h"
#include "engine/render/mesh_renderer.h"

namespace lanista::art {
namespace {

constexpr Color kPlayerSkin = Rgb(0xDCA275);
// Clear of the player's own body, so that what he drops falls free.
constexpr Vec3 kDropPoint{0.2F, -0.35F, 0.7F};

// Moves what was drawn on a person's arms to the same bones of the player's.
MeshPtr BuildArms(const std::function<void(const Limbs&)>& draw) {
  const MeshPtr onPerson = BuildSkinned(draw);
  auto mesh = std::make_shared<Mesh>();
  Pen(*mesh).At(arms::kFromHuman).Stamp(*onPerson);
  for (Vertex& vertex : mesh->vertices) {
    for (uint8_t& bone : vertex.bones) {
      // human::kUpperArmLeft becomes 0 and human::kUpperArmRight becomes arms::kUpperArmRight,
      // with later bones keeping their distance. Whatever is drawn has to hang on arm bones, since
      // a lower number would wrap round in uint8_t.
      bone = bone >= human::kUpperArmRight ? bone - human::kUpperArmRight + arms::kUpperArmRight
                                           : bone - human::kUpperArmLeft;
    }
  }
  mesh->Trim();
  return mesh;
}

void DrawArms(const Limbs& limbs) {
  const Body body(Physique{.muscle = 0.4F});
  limbs.arm.Mirror([&](const Pen& arm) {
    DrawArm(arm.Colored(kPlayerSkin), body, 1.4F, true);
    body.arm.Draw(arm.Colored(kLeather), {.from = 0.925F, .to = 1.06F, .puff = 0.006F});
    // The bands overlap both ends of the leather, 0.915 to 0.929 over its start at 0.925 and 1.055
    // to 1.069 over its end at 1.06, and their puff of 0.009 tops its 0.006.
    for (float y : {0.915F, 1.055F}) {
      body.arm.Draw(arm.Colored(kBronze),
                    {.from = y, .to = y + 0.014F, .puff = 0.009F, .hem = 0.009F, .collar = 0.009F});
    }
  });
}

// `offset` is where the thing's base lies from the fist.
Object& AddHeld(Object& rig, std::string name, Thing thing, Vec3 offset, float scale = 1) {
  Object& held = rig.AddChild(std::move(name), kDropPoint);
  held.Hide();
  // Captures copies, so the builder doesn't depend on this call's parameters still being there
  // when it runs.
  held.Add<SkinnedMesh>([=] {
    return BuildArms([&](const Limbs& limbs) {
      // The offset comes before the scale, so it is measured at full size whatever the scale.
      ThingDesigns()[size_t(thing)].draw(limbs.rightGrip.At(offset).Scaled(scale));
    });
  });
  return held;
}

}  // namespace

Hands AddHands(Object& object) {
  object.Add<Overlay>();
  Object& rig = object.AddChild("arms");
  rig.Add<Rig>(ArmsSkeleton());
  rig.Add<SkinnedMesh>([] { return BuildArms(DrawArms); });
  return {.animator = rig.Add<Animator>(HandsGraph()),
          .sway = object.Add<Animator>(HandSwayGraph()),
          .bucket = AddHeld(rig, "bucketHand", Thing::kBucket, {0, -0.3F, 0}, 0.8F),
          .rod = AddHeld(rig, "fishingrodHand", Thing::kFishingRod, {0, -0.15F, 0}),
          .sack = AddHeld(rig, "sackHand", Thing::kSack, {0, -0.33F, 0}, 0.75F),
          .syringe = AddHeld(rig, "syringeHand", Thing::kSyringe, {0, -0.05F, 0}),
          .medicine = AddHeld(rig, "medicineHand", Thing::kMedicine, {-0.015F, -0.04F, 0.005F}, 0.85F),
          .drink = AddHeld(rig, "drinkHand", Thing::kCup, {-0.015F, -0.04F, 0.005F})};
}

}  // namespace lanista::art
