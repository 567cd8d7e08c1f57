#pragma once

#include "foundation/text/text.h"

// What the game tells the player. With a stored language that is none of the nine, nothing is shown.
namespace lanista {

// How long a warning stays up. English is usually the quickest to read.
struct Lasting {
  float english = 3;
  float others = 3;
};

// The usual way to refuse: Warn("Dead..."_t, {.english = 1.5F}). Dropped while another warning shows.
void Warn(Text text, Lasting seconds = {});
// Shows for three seconds after the delay. Dropped while another tip shows.
void ShowTip(Text text, float delay);
// The line under the crosshair. It stays until it is closed.
void ShowPrompt(Text text);
void ClosePrompt();

}  // namespace lanista
