/*
 * Builds animated people and fighters from a look, an animation graph and meshes handed over as
 * functions. AddPerson and AddFighter both go through AddFigure, which puts the rig and body mesh
 * on a child called model, and the animator and head look on the object itself. Props, armour and
 * weapons become further objects under that model, so showing or hiding one changes what is held
 * or worn. A person's props are made on demand by Holding, while a fighter gets the whole stock at
 * once in a Wardrobe.
 */
#include "art/people/people.h"

#include <algorithm>

#include "art/gear/gear.h"
#include "art/motion/ragdoll.h"
#include "art/people/look.h"
#include "engine/animation/rig.h"
#include "engine/kits/equipment_part.h"
#include "engine/kits/head_look.h"
#include "engine/physics/ragdoll.h"

namespace lanista::art {
namespace {

// clang-format off
constexpr std::string_view kPropNames[] = {
    "hammer", "mallet", "axe", "handLog", "pickaxe", "flute", "yoke", "basketMilk", "basketEggs", "basketWool", "hay", "cup",
    "scroll", "staff", "pitchfork", "guardSpear", "guardShield", "practiceSword", "purse", "flask", "jug"};
// clang-format on
static_assert(std::size(kPropNames) == size_t(Prop::kCount));

// The variant matters for guests alone: an even one drinks and an odd one talks. Roles that
// GraphOf gives a graph of their own may be missing here, as it does not read their manner.
Manner MannerOf(Role role, int variant) {
  using enum Role;
  switch (role) {
    case kSlaveVeryLow:
    case kSlaveLow:
      return Manner::kDejected;
    case kSlaveHigh:
    case kBandit:
    case kWeaponSeller:
      return Manner::kArmsCrossed;
    case kSlaveUltra:
    case kMotherInLaw:
    case kShieldSeller:
      return Manner::kHandsOnHips;
    case kFoodSeller:
    case kGoodsTrader:
      return Manner::kSelling;
    case kFarmer:
    case kMonk:
    case kGuard:
      return Manner::kStaff;
    case kBettor:
    case kShipOfficer:
      return Manner::kReading;
    case kGuest:
      return variant % 2 ? Manner::kSeatedTalking : Manner::kSeatedDrinking;
    default:
      return Manner::kPlain;
  }
}

GraphPtr GraphOf(Role role, Manner manner) {
  switch (role) {
    case Role::kArchitect:
      return ArchitectGraph();
    case Role::kBlacksmith:
      return BlacksmithGraph();
    case Role::kSon:
      return SonGraph();
    case Role::kWife:
      return WifeGraph();
    case Role::kUncle:
      return UncleGraph();
    case Role::kGrandfather:
      return GrandfatherGraph();
    case Role::kGambler:
      return GamblerGraph();
    case Role::kHostess:
      return HostessGraph();
    default:
      return PersonGraph(manner);
  }
}

// The rig sits on a child, so that a figure's height never scales the colliders that a scene adds.
Figure AddFigure(Object& object, float scale, GraphPtr graph, std::function<MeshPtr()> make) {
  Object& model = object.AddChild("model");
  model.SetLocalScale(Vec3(scale));
  Rig& rig = model.Add<Rig>(HumanSkeleton());
  model.Add<SkinnedMesh>(std::move(make));
  return {rig, object.Add<Animator>(std::move(graph)), object.Add<HeadLook>()};
}

// Helmet 0 draws the hair, because FighterMesh has none. Other helmets leave it out, so it cannot
// poke through them.
MeshPtr ArmourMesh(ItemKind kind, int number, const Features& features) {
  return BuildSkinned([&](const Limbs& limbs) {
    const Body body(kAthlete);
    DrawArmour(kind, number, limbs, body);
    if (kind == ItemKind::kHelmet && number == 0) DrawHair(limbs.head, body, features);
  });
}

// Fills the list in number order, so that an index into it is an item number.
EquipmentPart* AddRegion(Object& region, ItemKind kind, const Features& features,
                         std::vector<Object*>& list) {
  EquipmentPart& part = region.Add<EquipmentPart>();
  for (int number = 0; number < ItemCount(kind); ++number) {
    // The function takes copies of kind, number and features, since the look behind them is local
    // to AddFighter and the mesh may be built after that returns.
    list.push_back(&part.AddVariant(std::string(ItemName(kind, number)),
                                    [=] { return ArmourMesh(kind, number, features); }));
  }
  // Needs at least one item of the kind, as an empty list has no front.
  list.front()->Show();
  part.Bake();
  return &part;
}

// The member pointer picks the hand, so one function serves both. Unlike in AddRegion, number 0
// stays hidden too.
std::vector<Object*> AddWeapons(Object& rack, ItemKind kind, Pen Limbs::*grip) {
  std::vector<Object*> list;
  for (int number = 0; number < ItemCount(kind); ++number) {
    Object& weapon = *list.emplace_back(&rack.AddChild(std::string(ItemName(kind, number))));
    weapon.Hide();
    weapon.Add<SkinnedMesh>(
        [=] { return BuildSkinned([&](const Limbs& limbs) { DrawItem(kind, number, limbs.*grip); }); });
  }
  return list;
}

}  // namespace

Object& Figure::Holding(Prop prop) const {
  // The enum's value is the index, so the names must keep the order of Prop; the assert checks
  // their count alone.
  const std::string_view name = kPropNames[size_t(prop)];
  // A second call for the same prop finds the first object and leaves its visibility alone, so a
  // prop that AddPerson has shown comes back visible.
  if (Object* held = rig.Owner().FindChild(name)) return *held;
  Object& held = rig.Owner().AddChild(std::string(name));
  held.Hide();
  held.Add<SkinnedMesh>([prop] { return BuildSkinned([&](const Limbs& limbs) { DrawProp(limbs, prop); }); });
  return held;
}

Figure AddPerson(Object& object, Role role, int variant) {
  return AddPerson(object, role, variant, MannerOf(role, variant));
}

Figure AddPerson(Object& object, Role role, int variant, Manner manner) {
  const Look look = LookOf(role, variant);
  const Figure figure =
      AddFigure(object, look.scale, GraphOf(role, manner), [look] { return PersonMesh(look); });
  for (Prop prop : look.carries) figure.Holding(prop).Show();
  return figure;
}

Fighter AddFighter(Object& object, int variant) {
  const Look look = FighterLook(variant);
  // The scale is 1 whatever the look says, unlike in AddPerson.
  const Figure figure = AddFigure(object, 1, GladiatorGraph(), [look] { return FighterMesh(look); });
  Object& model = figure.rig.Owner();

  Wardrobe gear{};
  gear.arm = AddRegion(model.AddChild("arm"), ItemKind::kArm, look.features, gear.arms);
  gear.chest = AddRegion(model.AddChild("chest"), ItemKind::kChest, look.features, gear.chests);
  gear.leg = AddRegion(model.AddChild("leg"), ItemKind::kLeg, look.features, gear.legs);
  gear.helmet = AddRegion(model.AddChild("helmet"), ItemKind::kHelmet, look.features, gear.helmets);
  // The dagger is the one kind built twice, under two child names, so that either hand can show
  // its own.
  gear.axe = AddWeapons(model.AddChild("axe"), ItemKind::kAxe, &Limbs::rightGrip);
  gear.daggerRight = AddWeapons(model.AddChild("daggerRight"), ItemKind::kDagger, &Limbs::rightGrip);
  gear.spear = AddWeapons(model.AddChild("spear"), ItemKind::kSpear, &Limbs::rightGrip);
  gear.sword = AddWeapons(model.AddChild("sword"), ItemKind::kSword, &Limbs::rightGrip);
  gear.daggerLeft = AddWeapons(model.AddChild("daggerLeft"), ItemKind::kDagger, &Limbs::leftGrip);
  gear.shield = AddWeapons(model.AddChild("shield"), ItemKind::kShield, &Limbs::leftGrip);
  gear.net = AddWeapons(model.AddChild("net"), ItemKind::kNet, &Limbs::leftGrip);
  return {figure, object.Add<Ragdoll>(HumanRagdoll()), std::move(gear)};
}

}  // namespace lanista::art
