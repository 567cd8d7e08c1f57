#pragma once

namespace lanista {
class World;
}

namespace lanista::gallery {

// The engine in one picture: an outlined "walker" pacing in the sun, and a "panel" of every widget whose
// button shows a blurred "backdrop".
void BuildShowcase(World& world);

}  // namespace lanista::gallery
