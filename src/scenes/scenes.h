#pragma once

#include <vector>

#include "engine/core/scene_director.h"

namespace lanista::scenes {

// The menu at index 0 and the estate at index 1.
std::vector<SceneDefinition> AllScenes();

}  // namespace lanista::scenes
