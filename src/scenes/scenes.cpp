/*
 * Pairs scene names with their builders; the order here fixes the scenes' indices.
 */
#include "scenes/scenes.h"

#include "scenes/estate/estate_scene.h"
#include "scenes/menu/menu_scene.h"

namespace lanista::scenes {

std::vector<SceneDefinition> AllScenes() { return {{"Menu", BuildMenuScene}, {"Estate", BuildEstateScene}}; }

}  // namespace lanista::scenes
