/*
 * Keeps variants as child objects: being active marks one as chosen, and its mesh being enabled
 * marks it as baked.
 */
#include "engine/kits/equipment_part.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"

namespace lanista {

Object& EquipmentPart::AddVariant(std::string name, std::function<MeshPtr()> make) {
  Object& variant = Owner().AddChild(std::move(name));
  variant.Hide();
  variant.Add<SkinnedMesh>(std::move(make)).SetEnabled(false);
  return variant;
}

void EquipmentPart::Bake() {
  // Also disables variants no longer active, so no Unbake is needed first.
  for (SkinnedMesh* mesh : Owner().GetInChildren<SkinnedMesh>()) mesh->SetEnabled(mesh->Owner().IsActive());
}

void EquipmentPart::Unbake() {
  for (SkinnedMesh* mesh : Owner().GetInChildren<SkinnedMesh>()) mesh->SetEnabled(false);
}

}  // namespace lanista
