#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanista {

class World;

struct SceneDefinition {
  std::string name;
  std::function<void(World&)> build;
};

// Knows the scenes by name and index. A load takes effect between frames.
class SceneDirector {
 public:
  explicit SceneDirector(std::vector<SceneDefinition> scenes = {}) : scenes_(std::move(scenes)) {}

  // Both throw for a scene that does not exist.
  void Load(int index);
  void Load(std::string_view name);
  void Quit() { quitting_ = true; }

  bool IsQuitting() const { return quitting_; }
  // The scene asked for since the last call, if any.
  const SceneDefinition* TakeRequest();

 private:
  std::vector<SceneDefinition> scenes_;
  std::optional<size_t> requested_;
  bool quitting_ = false;
};

}  // namespace lanista
