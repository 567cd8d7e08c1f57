#pragma once

#include <memory>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/render/frame_stats.h"
#include "engine/render/helper_context.h"

namespace lanista {

class World;
struct UiDrawList;

// Draws worlds with the OpenGL ES 3 context that is current, which must outlive it.
class Renderer {
 public:
  enum class Output { kWindow, kMemory };

  // With helpers, the shaders of the first frames are compiled on their threads while the game loads.
  explicit Renderer(Output output, std::vector<HelperContext> helpers = {});
  // How many helpers are worth having here.
  static int HelperCount();
  ~Renderer();

  FrameStats Draw(World& world, const UiDrawList& ui);
  // Has the next frame do at once what is otherwise spread over many.
  void CatchUp();
  // Figures are posed on the CPU by default only where the driver shades vertices there too.
  void PoseFiguresOnCpu(bool onCpu);
  void WaitUntilDrawn();
  // The last frame that was drawn to memory.
  Bitmap Picture() const;
  size_t ResidentCount() const;

 private:
  class Pipeline;

  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace lanista
