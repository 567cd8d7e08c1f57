#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace lanista {

// One region of a figure's dress, on an object under its rig. Its children are the region's variants.
//   EquipmentPart& head = figure.AddChild("helmet").Add<EquipmentPart>();
//   head.AddVariant("Galea", [] { return Helmet(3); }).Show();
//   head.Bake();
class EquipmentPart : public Component {
 public:
  // The variant starts hidden and unbaked. Its mesh is not made until it is first drawn.
  Object& AddVariant(std::string name, std::function<MeshPtr()> make);

  // Puts the variants that are switched on into the figure's one mesh, also while the figure is hidden.
  void Bake();
  // Takes off what the last bake put on.
  void Unbake();
};

}  // namespace lanista
