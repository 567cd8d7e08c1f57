#pragma once

namespace lanista::scenes {

struct Estate;

// The innkeeper, the guests, the hostesses, the gambler with his die, and the sound of them all.
void AddTavernFolk(Estate& estate);

}  // namespace lanista::scenes
