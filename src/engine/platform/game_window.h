#pragma once

#include <memory>
#include <optional>

#include "engine/core/display_settings.h"
#include "engine/core/math.h"
#include "engine/platform/gl_window.h"
#include "engine/render/renderer.h"

struct SDL_Cursor;
union SDL_Event;

namespace lanista {

class Engine;

// The window the game is played in, and the loop that runs it.
class GameWindow {
 public:
  // Throws when there is no display or no OpenGL ES 3.
  explicit GameWindow(const char* title);

  // In pixels, which on a dense display are more than the window's points.
  Resolution Size() const;
  // Returns when the game quits or the window is closed, with everything saved.
  void Run(Engine& engine);

 private:
  void HandleEvents(Engine& engine);
  void HandleLifecycle(const SDL_Event& event, Engine& engine);
  void FollowDisplaySettings(const DisplaySettings& display);
  void ToggleFullScreen();
  void FollowTyping(const Engine& engine);
  void SetPointerImage(const BitmapPtr& image);
  // Sleeps out the rest of a refresh where the driver does not wait for one.
  void Pace(double frameStart) const;

  GlWindow window_;
  Renderer renderer_{Renderer::Output::kWindow, window_.HelperContexts(Renderer::HelperCount())};
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor_;
  BitmapPtr pointerImage_;
  // While it fills the screen: the position and size to go back to.
  std::optional<glm::ivec4> windowed_;
  bool inBackground_ = false;
  bool typing_ = false;
};

}  // namespace lanista
