#include "art/items/object_icon.h"

#include "art/items/portrait.h"
#include "engine/render/mesh_renderer.h"

namespace lanista::art {
namespace {

Mesh Joined(const Object& object) {
  constexpr size_t kNear = size_t(Lod::kNear);
  Mesh whole;
  for (const MeshRenderer* part : object.GetInChildren<MeshRenderer>()) {
    if (!part->mesh) continue;
    const Mat4 toObject = glm::inverse(object.WorldMatrix()) * part->Owner().WorldMatrix();
    for (const uint32_t index : part->mesh->indices[kNear])
      whole.indices[kNear].push_back(uint32_t(whole.vertices.size()) + index);
    for (Vertex vertex : part->mesh->vertices) {
      vertex.position = Vec3(toObject * Vec4(vertex.position, 1));
      vertex.normal = Normalized(Vec3(toObject * Vec4(vertex.normal, 0)));
      whole.vertices.push_back(vertex);
    }
  }
  return whole;
}

}  // namespace

// The meshes are held from the start: the still geometry lets go of the vertices of a mesh that only its
// renderer holds, and the picture is painted from them later.
Sprite ObjectIcon(const Object& object) {
  std::vector<MeshPtr> held;
  for (const MeshRenderer* part : object.GetInChildren<MeshRenderer>()) held.push_back(part->mesh);
  return Sprite([&object, held = std::move(held)] { return Portrait(Joined(object), {28, 16}, 192); });
}

}  // namespace lanista::art
