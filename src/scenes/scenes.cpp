#include "scenes/scenes.h"

namespace lanista::scenes {

std::vector<SceneDefinition> AllScenes() {
  return {{"Menu", [](World&) {}}, {"Estate", [](World&) {}}};
}

}  // namespace lanista::scenes
