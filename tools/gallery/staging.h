#pragma once

#include "engine/engine.h"
#include "exhibit.h"

namespace lanista::gallery {

struct Settings {
  std::string folder;
  Resolution size{1280, 800};
  int quality = 4;
  bool night = false;
  bool touch = false;
};

// One of an exhibit's scenes, lit, warmed up, and with a camera on it.
std::unique_ptr<Engine> Stage(const Exhibit& exhibit, const Build& build, const View* view,
                              const Settings& settings);
void Run(Engine& engine, float seconds);

}  // namespace lanista::gallery
