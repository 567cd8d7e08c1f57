/*
 * Draws every kind of random value from one 64-bit state, which Next advances.
 */
#include "engine/core/random.h"

#include <bit>
#include <utility>

namespace lanista {

Rng::Rng(uint64_t seed) {
  Next();
  state_ += seed;
  Next();
}

uint32_t Rng::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  return std::rotr(uint32_t(((old >> 18) ^ old) >> 27), int(old >> 59));
}

int Rng::IntInclusive(int low, int high) {
  if (high < low) std::swap(low, high);
  const auto count = uint64_t(int64_t{high} - low + 1);
  // Scales a 32-bit draw to 0 up to count - 1: for bounds 1 and 6, a draw of 2^31 gives 1 + 3 = 4.
  return int(low + int64_t((Next() * count) >> 32));
}

int Rng::IntExclusive(int low, int top) {
  if (top == low) return low;
  return IntInclusive(low, top > low ? top - 1 : top + 1);
}

size_t Rng::OtherIndex(size_t current, size_t count) {
  // A step of 1 to count - 1 cannot wrap back to current: from 2 of 4, a step of 3 gives 1.
  return count < 2 ? current : (current + size_t(IntExclusive(1, int(count)))) % count;
}

float Rng::Range(float low, float high) { return low + (high - low) * Value(); }

float Rng::Value() { return float(Next() >> 8) / float((1 << 24) - 1); }

}  // namespace lanista
