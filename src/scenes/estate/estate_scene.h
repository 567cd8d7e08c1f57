/*
 * Declares the single call that fills a world with the estate.
 */
#pragma once

namespace lanista {
class World;
}

namespace lanista::scenes {

void BuildEstateScene(World& world);

}  // namespace lanista::scenes
