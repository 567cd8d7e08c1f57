#pragma once

#include <algorithm>
#include <array>

#include "engine/core/display_settings.h"

namespace lanista {

// What one of the six quality levels draws. Distances are in metres.
struct Quality {
  // Where the coarser levels of detail begin.
  float middleFrom;
  float farFrom;
  // A thing is dropped at this many times its own radius.
  float sightInRadii;
  // Past this many in view, shadows and UI aside, the farthest figures and props turn coarser.
  int triangles;
  // The shadows of still things, baked for the whole neighbourhood.
  int farShadowSize;
  float farShadowRadius;
  // The shadows of everything close by, drawn every frame. A size of 0 means none.
  int nearShadowSize;
  float nearShadowRadius;
  bool softShadows;
  int samples;
  int lamps;
  // Only the lamp nearest the eye lights each pixel; the others light each corner, which costs far less.
  bool farLampsAtCorners;
  float particleShare;

  static const Quality& Level(int level);
};

inline const Quality& Quality::Level(int level) {
  // clang-format off
  static constexpr std::array<Quality, DisplaySettings::kQualityLevels> kLevels{{
    // detail, sight, triangles  far shadows  near shadows     samples, lamps, particles
    {13, 32,  70,  23'000,       1536, 55,       0,  0, false, 0, 4, true,  0.5F},
    {17, 42,  90,  38'000,       2048, 60,    1024,  9, false, 0, 4, false, 0.6F},
    {21, 50, 110,  52'000,       2048, 70,    1024, 13, true,  0, 8, false, 0.8F},
    {26, 60, 140,  66'000,       2048, 80,    2048, 17, true,  4, 8, false, 1},
    {31, 70, 180,  80'000,       3072, 90,    2048, 20, true,  4, 8, false, 1},
    {38, 85, 260,  95'000,       4096, 100,   3072, 23, true,  4, 8, false, 1},
  }};
  // clang-format on
  return kLevels[size_t(std::clamp(level, 0, DisplaySettings::kQualityLevels - 1))];
}

}  // namespace lanista
