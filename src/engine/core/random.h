#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace lanista {

// PCG32 with our own distributions: a seed gives the same game on every platform.
// Equal or reversed bounds give a value between them, never a fault.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1);

  uint32_t Next();
  int IntInclusive(int low, int high);
  // The top is never drawn, unless it is also the bottom.
  int IntExclusive(int low, int top);
  float Range(float low, float high);
  // From 0 to 1.
  float Value();
  bool Chance(float probability) { return Value() < probability; }

  // Any index below `count`, which must not be zero.
  size_t AnyIndex(size_t count) { return size_t(IntExclusive(0, int(count))); }
  // Any index below `count` but `current`, each as likely. With fewer than two there is no other.
  size_t OtherIndex(size_t current, size_t count);

  // The list must not be empty.
  template <class List>
  decltype(auto) Pick(const List& list) {
    return std::data(list)[IntExclusive(0, int(std::size(list)))];
  }

 private:
  uint64_t state_ = 0;
};

}  // namespace lanista
