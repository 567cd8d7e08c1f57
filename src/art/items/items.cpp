/*
 * Finds the design behind an item's kind and number, and builds models that can stand by
 * themselves. Armour and other items live in differently typed tables, so each lookup first asks
 * which sort the kind is. DrawArmour and DrawItem draw in place on a given body or pen, while
 * ItemModel goes through the same two and then sets the result on the ground.
 */
#include "art/items/items.h"

#include <algorithm>

#include "art/gear/gear.h"

namespace lanista::art {
namespace {

constexpr Color kDummy = Rgb(0x625C66);

// The list follows the order of ItemKind from kArm to kHelmet, and the kind is used as an index
// unchecked, so only armour may come here.
std::span<const ArmourDesign> ArmourOf(ItemKind kind) {
  constexpr std::array kLists{ArmDesigns, ChestDesigns, LegDesigns, HelmetDesigns};
  return kLists[size_t(kind)]();
}

// Syringe and medicine are single entries borrowed from the things, so 0 is their only number.
// They must be caught first: the list below ends at kFish, and their index would run past it.
std::span<const Design> DesignsOf(ItemKind kind) {
  if (kind == ItemKind::kSyringe) return ThingDesigns().subspan(size_t(Thing::kSyringe), 1);
  if (kind == ItemKind::kMedicine) return ThingDesigns().subspan(size_t(Thing::kMedicine), 1);
  constexpr std::array kLists{SwordDesigns, AxeDesigns,    SpearDesigns,    DaggerDesigns, ShieldDesigns,
                              NetDesigns,   PotionDesigns, TreasureDesigns, FishDesigns};
  return kLists[size_t(kind) - size_t(ItemKind::kSword)]();
}

bool Exists(ItemKind kind, int number) { return number >= 0 && number < ItemCount(kind); }

// Armour has no inside, so on its own it is shown on a slate dummy.
void DrawOnDummy(ItemKind kind, int number, const Limbs& limbs) {
  const Body body(kAthlete);
  const Pen dummy = limbs.trunk.Colored(kDummy);
  DrawArmour(kind, number, limbs, body);
  if (kind == ItemKind::kHelmet) body.head.Draw(limbs.head.Colored(kDummy), {1.555F, 1.812F});
  if (kind == ItemKind::kChest)
    body.trunk.Draw(dummy, {.from = 0.98F, .to = 1.55F, .hem = 0.1F, .collar = 0.06F});
  if (kind == ItemKind::kLeg)
    dummy.Mirror([&](const Pen& leg) { body.leg.Draw(leg, {.from = 0.08F, .to = 0.5F, .collar = 0.06F}); });
  if (kind == ItemKind::kArm) DrawArm(dummy, body, number < 3 ? 1.13F : 1.5F);
}

// Indices are dropped one by one, so this relies on no triangle crossing x = 0.
Mesh RightSide(const Mesh& mesh) {
  Mesh side{.vertices = mesh.vertices};
  for (size_t level = 0; level < kLodCount; ++level) {
    for (uint32_t index : mesh.indices[level]) {
      if (mesh.vertices[index].position.x <= 0) continue;
      side.indices[level].push_back(index);
      side.bounds.Include(mesh.vertices[index].position);
    }
  }
  // All vertices stay, as the indices still count from the full list. The unused ones are pulled
  // inside the bounds, so they cannot widen the model.
  for (Vertex& vertex : side.vertices)
    vertex.position = glm::clamp(vertex.position, side.bounds.min, side.bounds.max);
  return side;
}

// Puts the middle over the origin and the lowest point at height 0, so a spear reaching 0.6 below
// the fist is raised by 0.6.
MeshPtr Standing(const Mesh& mesh) {
  const Vec3 middle = mesh.bounds.Center();
  return BuildMesh([&](const Pen& pen) { pen.At({-middle.x, -mesh.bounds.min.y, -middle.z}).Stamp(mesh); });
}

}  // namespace

// The number is not checked here or in DrawItem, so it must be below ItemCount.
void DrawArmour(ItemKind kind, int number, const Limbs& limbs, const Body& body) {
  ArmourOf(kind)[size_t(number)].draw(limbs, body);
}

void DrawItem(ItemKind kind, int number, const Pen& pen) { DesignsOf(kind)[size_t(number)].draw(pen); }

int ItemCount(ItemKind kind) { return int(IsArmour(kind) ? ArmourOf(kind).size() : DesignsOf(kind).size()); }

std::string_view ItemName(ItemKind kind, int number) {
  if (!Exists(kind, number)) return {};
  return IsArmour(kind) ? ArmourOf(kind)[size_t(number)].name : DesignsOf(kind)[size_t(number)].name;
}

MeshPtr ItemModel(ItemKind kind, int number) {
  // Kinds up to kNet are gear, where 0 means bare. For a potion 0 is a real item and gets its
  // model.
  if (!Exists(kind, number) || (number == 0 && kind <= ItemKind::kNet)) return std::make_shared<Mesh>();
  if (IsArmour(kind)) {
    const MeshPtr worn = BuildSkinned([&](const Limbs& limbs) { DrawOnDummy(kind, number, limbs); });
    return Standing(kind == ItemKind::kArm ? RightSide(*worn) : *worn);
  }
  // Blades show their flat to the front.
  const float yaw = kind < ItemKind::kShield ? 90 : 0;
  return Standing(*BuildMesh([&](const Pen& pen) { DrawItem(kind, number, pen.Turned(yaw)); }));
}

// Things and resources skip Standing and keep the origin of their design, as the centred die
// needs.
MeshPtr ThingModel(Thing thing) { return BuildMesh(ThingDesigns()[size_t(thing)].draw); }
MeshPtr ResourceModel(Resource resource) { return BuildMesh(ResourceDesigns()[size_t(resource)].draw); }

}  // namespace lanista::art
