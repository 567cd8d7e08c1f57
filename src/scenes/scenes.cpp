#include "scenes/scenes.h"

#include "scenes/estate/estate_scene.h"

namespace lanista::scenes {

std::vector<SceneDefinition> AllScenes() {
  return {{"Menu", [](World&) {}}, {"Estate", BuildEstateScene}};
}

}  // namespace lanista::scenes
