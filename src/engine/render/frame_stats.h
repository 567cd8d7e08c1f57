#pragma once

namespace lanista {

// What one frame asked of the GPU, shadows and UI included.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  // Measured only off screen, where the frame is waited for.
  float milliseconds = 0;
};

}  // namespace lanista
