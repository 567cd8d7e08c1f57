#pragma once

namespace lanista::scenes {

struct Estate;

// The sun, and the torches that are lit when it sets.
void AddSky(Estate& estate);

}  // namespace lanista::scenes
