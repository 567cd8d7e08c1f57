#pragma once

#include <string_view>

#include "art/sound/synth/signal.h"
#include "engine/core/random.h"

namespace lanista::art {

// One breath of a person or a beast.
struct Utterance {
  // What the mouth passes through, evenly: a e i o u, @ for a slack mouth, r for "ur", m for a closed one,
  // and h for bare breath.
  std::string_view sounds;
  float seconds;
  Contour hz;
  Contour loudness{0, 1, 1, 0.9F, 0.8F, 0.5F, 0};
  // The throat against a man's: a woman's is 0.85, a cow's 1.4.
  float size = 1;
  // Each from 0 to 1.
  float rasp = 0.1F;
  float breath = 0.1F;
  float tremble = 0;
  float trembleHz = 6;
};

Samples Voice(const Utterance& utterance, Rng& rng);

}  // namespace lanista::art
