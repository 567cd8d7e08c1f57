/*
 * Collects the functions that Wing objects register during static initialization and runs them on
 * request to make one list sorted by name.
 */
#include "exhibit.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace lanista::gallery {
namespace {

std::vector<void (*)(Exhibits&)>& Lists() {
  // A local static is created on first use, so a Wing in any file can register whatever the order
  // of initialization.
  static std::vector<void (*)(Exhibits&)> lists;
  return lists;
}

}  // namespace

std::vector<Build> MeshCells(const std::vector<MeshPtr>& meshes) {
  std::vector<Build> cells;
  for (const MeshPtr& mesh : meshes) {
    cells.emplace_back([mesh](World& world) { world.Root().AddChild().Add<MeshRenderer>(mesh); });
  }
  return cells;
}

Wing::Wing(void (*list)(Exhibits&)) { Lists().push_back(list); }

Exhibits Wing::AllExhibits() {
  Exhibits all;
  for (const auto list : Lists()) list(all);
  // Exhibits that share a name keep the order in which they were added.
  std::ranges::stable_sort(all, {}, &Exhibit::name);
  return all;
}

}  // namespace lanista::gallery
