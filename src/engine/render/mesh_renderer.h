#pragma once

#include <utility>

#include "engine/render/mesh.h"
#include "engine/render/render_scene.h"

namespace lanista {

namespace passes {
class StillGeometry;
}

enum class DrawAs : uint8_t {
  // Free to move. Objects that share a MeshPtr are drawn in one call.
  kMoving,
  // Merged with its neighbours. Showing, hiding and outlining are free; moving or tinting it is slow.
  kStill,
  // Blended by the alpha of its vertices and tint.
  kTranslucent,
  // A level surface that ripples, mirrors the sky and glitters. A few large faces are enough.
  kWater,
  // Hops on the spot. Each object keeps its own beat, and so does each bone number within the mesh.
  kCrowd,
};

// Draws a mesh at its object. The level of detail is chosen for the whole mesh by the distance to its
// bounds, so a building or a prop is the right size for one, and a whole district is too large.
//   object.Add<MeshRenderer>(art::Fountain(), DrawAs::kStill);
class MeshRenderer : public Rendered<MeshRenderer> {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, DrawAs kind = DrawAs::kMoving)
      : mesh(std::move(mesh)), kind(kind) {}

  MeshPtr mesh;
  DrawAs kind;
  // Multiplies the vertex colours.
  Color tint = kWhite;
  // Switch it off for ground and far scenery, which shade nothing.
  bool castsShadow = true;

 private:
  friend class passes::StillGeometry;

  uint32_t stillPiece_ = ~0U;
};

// The meshes and rigs under it are drawn over the rest of the scene and cast no shadow, so first-person
// hands never sink into a wall.
class Overlay : public Rendered<Overlay> {};

}  // namespace lanista
