#pragma once

#include <memory>
#include <vector>

#include "engine/core/display_settings.h"
#include "engine/render/helper_context.h"

struct SDL_Window;

namespace lanista {

// SDL's video, a window and its OpenGL ES 3 context, which is current for as long as this lives.
class GlWindow {
 public:
  enum class Kind { kOnScreen, kOffscreen };

  // Throws when there is no display or no OpenGL ES 3.
  GlWindow(Kind kind, const char* title, Resolution size);

  SDL_Window* Handle() const { return window_.get(); }
  // Contexts for other threads, each with a hidden window of its own: a surface may be current on only one
  // thread. Fewer when the driver runs out of them. This window's context stays current.
  std::vector<HelperContext> HelperContexts(int count) const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace lanista
