/*
 * Renders a world into memory through an offscreen OpenGL context and times each frame until the
 * GPU is done. Pictures and screenshots read back what the renderer drew last.
 */
#include "engine/platform/offscreen_display.h"

#include <chrono>

#include "engine/platform/gl_window.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace lanista {

// The window comes first, as the renderer needs its context and helpers. Members are destroyed in
// reverse, so the context also outlives the renderer.
OffscreenDisplay::OffscreenDisplay()
    : window_(std::make_unique<GlWindow>(GlWindow::Kind::kOffscreen, "", Resolution{16, 16})),
      renderer_(std::make_unique<Renderer>(Renderer::Output::kMemory,
                                           window_->HelperContexts(Renderer::HelperCount()))) {}

// Defined here because the owning pointers need the complete types to delete them.
OffscreenDisplay::~OffscreenDisplay() = default;

FrameStats OffscreenDisplay::Draw(World& world) {
  renderer_->CatchUp();
  // This frame takes the uploads and its figures are dropped; the second one is reported.
  DrawNext(world);
  return DrawNext(world);
}

FrameStats OffscreenDisplay::DrawNext(World& world) {
  const UiDrawList& ui = world.GetSystem<UiSystem>().Draw();
  // The clock starts after the UI has built its list, which is therefore not counted.
  const auto start = std::chrono::steady_clock::now();
  FrameStats stats = renderer_->Draw(world, ui);
  // OpenGL returns before the GPU has finished, so without this wait only the issuing of commands
  // would be timed.
  renderer_->WaitUntilDrawn();
  stats.milliseconds =
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  return stats;
}

Bitmap OffscreenDisplay::Picture() const { return renderer_->Picture(); }

void OffscreenDisplay::Screenshot(const std::string& path) const { WritePng(Picture(), path); }

size_t OffscreenDisplay::ResidentCount() const { return renderer_->ResidentCount(); }

}  // namespace lanista
