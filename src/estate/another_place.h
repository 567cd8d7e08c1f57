#pragma once

#include "engine/core/random.h"

namespace lanista {

// Any index below `count` but the current one, each as likely. With fewer than two there is no other.
inline size_t AnotherPlace(size_t current, size_t count, Rng& random) {
  return count < 2 ? current : (current + size_t(random.IntExclusive(1, int(count)))) % count;
}

}  // namespace lanista
