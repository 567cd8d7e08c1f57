#include "engine/platform/gl_window.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace lanista {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::kOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
    // There can be no Wayland, whose library would say so on the terminal if it were tried.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
  }
  // Fingers and the mouse are fed apart, so neither should stand in for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  if (FellBackOnBlindDriver()) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
}

GlWindow::Video::~Video() { SDL_Quit(); }

GlWindow::GlWindow(Kind kind, const char* title, Resolution size)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("OpenGL ES 3.0 is not available");
}

std::vector<HelperContext> GlWindow::HelperContexts(int count) const {
  const auto destroy = [](SDL_Window* window) { SDL_DestroyWindow(window); };
  std::vector<HelperContext> helpers;
  for (int i = 0; i < count; ++i) {
    // As big as the driver's tiles: it draws into a smaller window another way, and what a helper compiled
    // for that would not serve the game's.
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 72, 72, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) break;
    SDL_GLContext const context = SDL_GL_CreateContext(window);
    if (!context) {
      SDL_DestroyWindow(window);
      break;
    }
    helpers.push_back({.makeCurrent = [window, context] { return SDL_GL_MakeCurrent(window, context) == 0; },
                       .release =
                           [context] {
                             SDL_GL_MakeCurrent(nullptr, nullptr);
                             SDL_GL_DeleteContext(context);
                           },
                       .owner = std::shared_ptr<SDL_Window>(window, destroy)});
  }
  SDL_GL_MakeCurrent(window_.get(), context_.get());
  return helpers;
}

}  // namespace lanista
