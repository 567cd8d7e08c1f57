/*
 * Declares the one call that fills a world with the menu.
 */
#pragma once

namespace lanista {
class World;
}

namespace lanista::scenes {

void BuildMenuScene(World& world);

}  // namespace lanista::scenes
