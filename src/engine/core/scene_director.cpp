/*
 * Holds at most one pending scene request: Load checks and sets it, a later Load replaces it, and
 * TakeRequest hands it out once.
 */
#include "engine/core/scene_director.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lanista {

void SceneDirector::Load(int index) {
  if (index < 0 || size_t(index) >= scenes_.size())
    throw std::out_of_range("There is no scene " + std::to_string(index));
  requested_ = size_t(index);
}

void SceneDirector::Load(std::string_view name) {
  // Of scenes that share a name, the first is taken.
  const auto scene =
      std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.name == name; });
  if (scene == scenes_.end()) throw std::out_of_range("There is no scene " + std::string(name));
  requested_ = size_t(scene - scenes_.begin());
}

const SceneDefinition* SceneDirector::TakeRequest() {
  const std::optional<size_t> index = std::exchange(requested_, std::nullopt);
  // The result points into scenes_, so it lasts no longer than the director.
  return index ? &scenes_[*index] : nullptr;
}

}  // namespace lanista
