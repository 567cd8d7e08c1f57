/*
 * Draws what a person can carry, in the space of the hand or bone that holds it, for the meshes
 * that Figure::Holding sets up. DrawProp picks the pen by prop: the left grip for the log, hay,
 * scroll and shield, the chest for the yoke and its loads, and the right grip for the rest. Small
 * helpers build some shapes, while the gear, resource and thing designs supply others, moved and
 * scaled to fit.
 */
#include "art/gear/gear.h"
#include "art/people/look.h"

namespace lanista::art {
namespace {

using enum Detail;

// Yoke and InBaskets draw separate props and share these numbers, so that a load lands where the
// baskets hang.
constexpr float kBasketReach = 0.62F;
constexpr float kBasketRim = 0.98F;

// The grip is at 0, so a negative start reaches below the hand: a hammer's -0.09 leaves a short
// butt.
void Handle(const Pen& pen, float from, float to) {
  pen.Colored(kPaleWood).Only(kUpToMiddle).Rod({0, from, 0}, {0, to, 0}, 0.017F, 0.017F, 5);
}

void Hammer(const Pen& pen, Color color, Vec3 head) {
  Handle(pen, -0.09F, 0.3F);
  pen.Colored(color).Only(kUpToMiddle).At({0, 0.28F, 0}).Box(head, 0.012F);
}

void Yoke(const Pen& pen) {
  Tube(pen.Colored(kPaleWood).Only(kAlways),
       {{-0.7F, 1.47F, -0.08F}, {-0.25F, 1.535F, -0.085F}, {0.25F, 1.535F, -0.085F}, {0.7F, 1.47F, -0.08F}},
       0.024F, 0.024F, 4);
  pen.Mirror([](const Pen& side) {
    const Pen basket = side.At({kBasketReach, kBasketRim, -0.08F});
    Vessel(basket.Colored(kStraw).Grain(0.12F), {{0.11F, -0.17F}, {0.16F, -0.08F}, {0.17F, 0}}, kTimber, 8);
    // The cords start close to the rim's radius of 0.17 and meet 0.5 above it, at 1.48, about
    // where the bar passes at that reach.
    for (float z : {-0.16F, 0.16F})
      basket.Colored(kRag).Only(kUpToMiddle).Rod({0, 0, z}, {0, 0.5F, 0}, 0.007F, 0.007F, 3);
  });
}

// Draws no basket, so a load needs the yoke shown with it.
void InBaskets(const Pen& pen, Resource load, float scale) {
  pen.Mirror([&](const Pen& side) {
    ResourceDesigns()[size_t(load)].draw(side.At({kBasketReach, kBasketRim - 0.05F, -0.08F}).Scaled(scale));
  });
}

void Flute(const Pen& pen) {
  pen.Colored(kStraw).Only(kUpToMiddle).Lathe({{0.009F, -0.25F}, {0.013F, 0.1F}, {0.026F, 0.15F}}, 6);
  // The bands are wider than the flute, which is at most 0.013 in radius up to 0.1, so they stand
  // out from it.
  for (float y : {-0.19F, -0.08F, 0.07F})
    pen.Colored(kWallRed).Only(kNearOnly).At({0, y, 0}).Cylinder(0.015F, 0.012F, 5);
}

void Pitchfork(const Pen& pen) {
  Handle(pen, -1.1F, 0.55F);
  // The tines start at 0.52, inside a shaft that ends at 0.55, so no gap opens at the fork.
  for (float x : {-0.08F, 0.F, 0.08F})
    Tube(pen.Colored(kPaleWood).Only(kUpToMiddle), {{0, 0.52F, 0}, {x, 0.62F, 0}, {x * 1.1F, 0.88F, 0.02F}},
         0.016F, 0.005F, 4);
}

}  // namespace

void DrawProp(const Limbs& limbs, Prop prop) {
  const Pen pen = limbs.rightGrip;
  const Pen chest = limbs.trunk.OnBone(human::kChest);
  // For what stays upright while the arm hangs.
  const Pen upright = pen.Rotated(Inverse(kGripRotation));
  const auto resource = [](Resource kind) { return ResourceDesigns()[size_t(kind)].draw; };
  // There is no default, so a compiler that checks switches over enums can report a prop without a
  // case.
  switch (prop) {
    case Prop::kHammer:
      return Hammer(pen, kIron, {0.06F, 0.065F, 0.15F});
    case Prop::kMallet:
      return Hammer(pen, kTimber, {0.085F, 0.085F, 0.16F});
    case Prop::kAxe:
      return DrawItem(ItemKind::kAxe, 3, pen.At({0, -0.17F, 0}).Scaled({1, 1.15F, 1}));
    case Prop::kLog:
      // Two cylinders make bark with pale ends: the inner one is narrower, 0.07 against 0.085, but
      // sticks out 0.003 at both ends.
      limbs.leftGrip.Colored(kTimber).At({0, -0.16F, 0.06F}).Cylinder(0.085F, 0.32F, 7);
      return limbs.leftGrip.Colored(kPaleWood).At({0, -0.163F, 0.06F}).Cylinder(0.07F, 0.326F, 7);
    case Prop::kPickaxe:
      Handle(pen, -0.36F, 0.5F);
      for (float side : {-1.F, 1.F})
        Tube(pen.Colored(kIron).Only(kUpToMiddle),
             {{0, 0.47F, 0}, {0, 0.455F, side * 0.14F}, {0, 0.39F, side * 0.28F}}, 0.033F, 0.005F, 4);
      return;
    case Prop::kFlute:
      return Flute(pen);
    case Prop::kYoke:
      return Yoke(chest);
    case Prop::kMilk:
      return InBaskets(chest, Resource::kMilk, 0.9F);
    case Prop::kEggs:
      return InBaskets(chest, Resource::kEgg, 1.5F);
    case Prop::kWool:
      return InBaskets(chest, Resource::kWool, 1);
    case Prop::kHay:
      return resource(Resource::kHay)(limbs.leftGrip.At({0.06F, -0.04F, 0.06F}).Scaled(0.55F));
    case Prop::kCup:
      return ThingDesigns()[size_t(Thing::kCup)].draw(pen.At({0, -0.06F, 0.02F}));
    case Prop::kScroll:
      // The roll spans -0.11 to 0.15 and its rod -0.14 to 0.18, which leaves 0.03 bare at both
      // ends.
      limbs.leftGrip.Colored(kParchment).Only(kUpToMiddle).At({0, -0.11F, 0}).Cylinder(0.026F, 0.26F, 6);
      return Handle(limbs.leftGrip, -0.14F, 0.18F);
    case Prop::kStaff:
      return Tube(pen.Colored(kTimber).Only(kAlways),
                  {{0, -1.1F, 0},
                   {0, 0.1F, 0},
                   {0, 0.65F, 0},
                   {0, 0.78F, 0.05F},
                   {0, 0.77F, 0.14F},
                   {0, 0.68F, 0.15F}},
                  0.016F, 0.026F, 4);
    case Prop::kPitchfork:
      return Pitchfork(pen);
    case Prop::kSpear:
      return DrawItem(ItemKind::kSpear, 3, pen.At({0, -0.38F, 0}).Scaled({1, 1.2F, 1}));
    case Prop::kShield:
      return DrawItem(ItemKind::kShield, 5, limbs.leftGrip);
    case Prop::kPracticeSword:
      return DrawItem(ItemKind::kSword, 1, pen);
    case Prop::kPurse:
      return upright.Colored(kWallRed)
          .Only(kUpToMiddle)
          .Lathe({{0.03F, -0.17F}, {0.065F, -0.13F}, {0.055F, -0.08F}, {0.015F, -0.03F}}, 7);
    case Prop::kFlask:
      return DrawItem(ItemKind::kPotion, 4, upright.At({0, -0.17F, 0}));
    case Prop::kJug:
      return resource(Resource::kMilk)(upright.At({0, -0.27F, 0}).Scaled(0.9F));
    case Prop::kCount:
      return;
  }
}

}  // namespace lanista::art
