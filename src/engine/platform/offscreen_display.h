#pragma once

#include <memory>
#include <string>

#include "engine/core/bitmap.h"
#include "engine/render/frame_stats.h"

namespace lanista {

class GlWindow;
class Renderer;
class World;

// Draws a world and its UI with no display, at the size and quality of its DisplaySettings.
// Only one may exist at a time.
//   OffscreenDisplay display;
//   const FrameStats stats = display.Draw(engine.GetWorld());
//   display.Screenshot("forum.png");
class OffscreenDisplay {
 public:
  // Throws when there is no OpenGL ES 3.
  OffscreenDisplay();
  ~OffscreenDisplay();

  // The figures are those of a frame in steady play: uploads and the bake of far shadows come before it.
  FrameStats Draw(World& world);
  // One frame as the game draws it, with whatever it still has to upload or bake.
  FrameStats DrawNext(World& world);
  // The last frame drawn.
  Bitmap Picture() const;
  void Screenshot(const std::string& path) const;
  // How many meshes, textures and chunks the GPU holds for scenes.
  size_t ResidentCount() const;

 private:
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace lanista
