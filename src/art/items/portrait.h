#pragma once

#include "engine/core/bitmap.h"
#include "engine/render/mesh.h"

namespace lanista::art {

// How the model is posed, in degrees. At zero its +Z side faces the viewer.
struct PortraitView {
  float yaw = 25;
  // Positive looks down on it.
  float pitch = 15;
  // Positive leans its top to the right of the picture.
  float roll = 0;
};

// A square picture of a model: lit, filling the frame, outlined, on a transparent ground. Needs no renderer.
Bitmap Portrait(const Mesh& mesh, PortraitView view, int size, Lod lod = Lod::kNear);

}  // namespace lanista::art
