#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace lanista {

class DisplaySettings;
class InputState;

// Passes on a key, text, mouse or finger event. With the phone's controls the mouse is a finger.
void FeedInput(const SDL_Event& event, const DisplaySettings& display, Vec2 pixelsPerPoint,
               InputState& input);

}  // namespace lanista
