#pragma once

#include "engine/render/render_scene.h"

namespace lanista {

// While enabled, draws a bright line around the shown meshes and rigs on and under its object.
//   object.Add<Outline>().SetEnabled(false);
class Outline : public Rendered<Outline> {
 public:
  Color color = Rgb(0xFFD76A);
};

}  // namespace lanista
