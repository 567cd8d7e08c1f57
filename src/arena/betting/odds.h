#pragma once

namespace lanista {

class Rng;

// What a winning stake is multiplied by, the stake itself included.
struct Odds {
  float teamA = 0;
  float teamB = 0;
};

Odds DrawOdds(int powerOfA, int powerOfB, Rng& random);

}  // namespace lanista
