#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace lanista {

// A smooth line through keys that never overshoots them. It is level outside the keys.
class Curve {
 public:
  struct Point {
    float time;
    float value;
  };

  Curve() = default;
  Curve(std::initializer_list<Point> keys) : keys_(keys) {}

  float Evaluate(float time) const;

 private:
  float SlopeAt(size_t key) const;

  std::vector<Point> keys_;
};

// Smooth gradient noise, 0 to 1, with features about one unit wide.
float Noise(float x, float y);

}  // namespace lanista
