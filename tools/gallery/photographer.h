#pragma once

#include "engine/platform/offscreen_display.h"
#include "staging.h"

namespace lanista::gallery {

// Takes an exhibit's pictures, and prints what each cost to draw.
class Photographer {
 public:
  explicit Photographer(Settings settings) : settings_(std::move(settings)) {}

  void Shoot(const Exhibit& exhibit);

 private:
  // The exhibit's frames of one scene.
  std::vector<Bitmap> Film(const Exhibit& exhibit, const Build& build, const View* view, Resolution size);
  void ShootCells(const Exhibit& exhibit);
  void Save(const std::string& name, const std::vector<Bitmap>& pictures, int columns);

  Settings settings_;
  OffscreenDisplay display_;
  FrameStats stats_;
};

}  // namespace lanista::gallery
