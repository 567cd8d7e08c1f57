/*
 * Evaluates smooth curves and two-dimensional noise. Both blend between neighbours with
 * SmoothStep: a curve between two keys, noise between the four corners of a cell.
 */
#include "engine/core/curve.h"

#include <cstdint>

#include "engine/core/math.h"

namespace lanista {
namespace {

float GradientAt(int cellX, int cellY, float x, float y) {
  uint32_t hash = uint32_t(cellX) * 0x8DA6B343U + uint32_t(cellY) * 0xD8163841U;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
  // Two bits of the hash choose one of four diagonal slopes. The same corner gets the same slope
  // from each cell that shares it, which keeps the noise continuous.
  return (hash & 0x10000U ? x : -x) + (hash & 0x1000000U ? y : -y);
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that NaN also ends here.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // Keys must be in rising time. The last key is later than `time`, so the search stops before the
  // end.
  size_t key = 0;
  while (keys_[key + 1].time <= time) ++key;
  const float span = keys_[key + 1].time - keys_[key].time;
  const float t = (time - keys_[key].time) / span;
  const float bend = t * (1 - t) * span * (SlopeAt(key) * (1 - t) - SlopeAt(key + 1) * t);
  return Lerp(keys_[key].value, keys_[key + 1].value, SmoothStep(t)) + bend;
}

// The harmonic mean of the slopes on either side is what keeps the line from overshooting.
float Curve::SlopeAt(size_t key) const {
  if (key == 0 || key + 1 == keys_.size()) return 0;
  const auto slopeAfter = [this](size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  const float before = slopeAfter(key - 1);
  const float after = slopeAfter(key);
  // Slopes of 1 and 3 give 1.5. At a peak or a valley the signs differ and the line is level.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Noise(float x, float y) {
  const int cellX = Truncate(std::floor(x));
  const int cellY = Truncate(std::floor(y));
  x -= std::floor(x);
  y -= std::floor(y);
  const auto row = [&](int dy) {
    return Lerp(GradientAt(cellX, cellY + dy, x, y - float(dy)),
                GradientAt(cellX + 1, cellY + dy, x - 1, y - float(dy)), SmoothStep(x));
  };
  return Clamp01(0.5F + 0.5F * Lerp(row(0), row(1), SmoothStep(y)));
}

}  // namespace lanista
