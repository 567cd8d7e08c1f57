#pragma once

#include "engine/render/render_scene.h"

namespace lanista {

// The light of a fire. Place as many as you like: the few that matter most to the view are used.
class PointLight : public Rendered<PointLight> {
 public:
  Color color = Rgb(0xFFBC62);
  float intensity = 1;
  // Where it has faded to nothing, in metres.
  float range = 9;
  // The share of its light that wavers.
  float flicker = 0.2F;
};

}  // namespace lanista
