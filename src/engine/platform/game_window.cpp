/*
 * Runs the main loop of the game in an SDL window. Each turn takes in the events, advances the
 * engine by the time measured, applies the display and typing state that the game asks for, draws,
 * and sleeps off what time is left. In the background it only waits for events, with the sound
 * paused. What was last applied is remembered, so that full screen, the pointer image and text
 * input are changed only when they differ.
 */
#include "engine/platform/game_window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacing.h"
#include "engine/platform/input_feed.h"
#include "engine/ui/ui_system.h"

namespace lanista {
namespace {

constexpr Resolution kFirstSize{1280, 800};
constexpr Resolution kSmallestSize{640, 400};
constexpr Resolution kPhoneView{800, 500};

double Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// Shrinks each side only as needed: with 1920 by 720 to spare, the window becomes 1280 by 720. If
// SDL cannot tell the room, the window stays as it is.
void FitOnDesktop(SDL_Window* window) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0) return;
  if (room.w >= kFirstSize.width && room.h >= kFirstSize.height) return;
  SDL_SetWindowSize(window, std::min(room.w, kFirstSize.width), std::min(room.h, kFirstSize.height));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Smallest first, each once.
std::vector<Resolution> ListResolutions(int display, Resolution current) {
  std::vector<Resolution> sizes{kPhoneView, current};
  for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) sizes.push_back({mode.w, mode.h});
  }
  // A display lists the same size once for each refresh rate. Sorting puts equal sizes side by
  // side, which std::unique needs.
  std::ranges::sort(sizes, {}, [](Resolution size) { return std::pair(size.width, size.height); });
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}

Vec2 PixelsPerPoint(SDL_Window* window, Resolution pixels) {
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  // On a dense display, 1600 pixels across 800 points give 2. A window that reports no size counts
  // as one point, to avoid a division by zero.
  return Vec2(pixels.width, pixels.height) / Vec2(glm::max(points, 1));
}

}  // namespace

GameWindow::GameWindow(const char* title)
    : window_(GlWindow::Kind::kOnScreen, title, kFirstSize), cursor_(nullptr, SDL_FreeCursor) {
  SDL_SetWindowMinimumSize(window_.Handle(), kSmallestSize.width, kSmallestSize.height);
  FitOnDesktop(window_.Handle());
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on. FollowTyping turns it on when there is something to type
  // into.
  SDL_StopTextInput();
}

Resolution GameWindow::Size() const {
  Resolution size;
  SDL_GL_GetDrawableSize(window_.Handle(), &size.width, &size.height);
  // At least 1 by 1, so that a ratio of the sides never divides by zero.
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

void GameWindow::Run(Engine& engine) {
  engine.display.resolutions = ListResolutions(SDL_GetWindowDisplayIndex(window_.Handle()), Size());
  for (double last = Now(); !engine.scenes.IsQuitting();) {
    const double start = Now();
    HandleEvents(engine);
    if (AudioDevice* audio = engine.GetWorld().GetServices().audio) audio->SetPaused(inBackground_);
    if (inBackground_) {
      // Given no event to fill in, SDL leaves what arrives in the queue for HandleEvents. The
      // timeout bounds the wait to a quarter of a second.
      SDL_WaitEventTimeout(nullptr, 250);
      // Without this, the whole time away would reach the game as one long frame.
      last = Now();
      continue;
    }
    engine.display.screen = Size();
    // Measured from start to start, so that drawing, the swap and the sleep of the last turn are
    // counted too.
    engine.Frame(float(std::max(start - std::exchange(last, start), 0.0)));
    FollowDisplaySettings(engine.display);
    FollowTyping(engine);
    renderer_.Draw(engine.GetWorld(), engine.GetWorld().GetSystem<UiSystem>().Draw());
    SDL_GL_SwapWindow(window_.Handle());
    Pace(start);
  }
  engine.store.Flush();
}

void GameWindow::HandleEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    HandleLifecycle(event, engine);
    FeedInput(event, engine.display, PixelsPerPoint(window_.Handle(), engine.display.screen), engine.input);
  }
}

void GameWindow::HandleLifecycle(const SDL_Event& event, Engine& engine) {
  const auto windowIs = [&](SDL_WindowEventID what) {
    return event.type == SDL_WINDOWEVENT && event.window.event == what;
  };
  if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
    engine.scenes.Quit();
  } else if (event.type == SDL_APP_WILLENTERBACKGROUND || windowIs(SDL_WINDOWEVENT_MINIMIZED)) {
    // A phone may end the game without another word.
    engine.store.Flush();
    // Keys let go of while the game is away are not reported to it, and would seem held down on
    // return.
    engine.input.ReleaseAll();
    inBackground_ = true;
  } else if (event.type == SDL_APP_DIDENTERFOREGROUND || windowIs(SDL_WINDOWEVENT_RESTORED) ||
             windowIs(SDL_WINDOWEVENT_MAXIMIZED) || windowIs(SDL_WINDOWEVENT_FOCUS_GAINED)) {
    inBackground_ = false;
  } else if (windowIs(SDL_WINDOWEVENT_FOCUS_LOST)) {
    // Losing the focus alone does not pause the game; a window that is still visible goes on
    // running.
    engine.input.ReleaseAll();
  }
}

void GameWindow::FollowDisplaySettings(const DisplaySettings& display) {
  // The stored window area doubles as the full screen state: it has a value exactly while full
  // screen is on.
  if (display.fullScreen != windowed_.has_value()) ToggleFullScreen();
  const SDL_bool captured = display.pointerCaptured && !display.touch ? SDL_TRUE : SDL_FALSE;
  if (captured != SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(captured);
  if (display.pointerImage != pointerImage_) SetPointerImage(display.pointerImage);
}

// The window is also sized by hand, since without a window manager nobody else would do it.
void GameWindow::ToggleFullScreen() {
  SDL_Window* window = window_.Handle();
  const auto place = [window](glm::ivec4 area) {
    SDL_SetWindowSize(window, area.z, area.w);
    SDL_SetWindowPosition(window, area.x, area.y);
  };
  if (windowed_) {
    SDL_SetWindowFullscreen(window, 0);
    // Puts the window back where it was and clears the stored area, after full screen has been
    // left.
    return place(*std::exchange(windowed_, std::nullopt));
  }
  // Saved before anything is resized, since afterwards SDL would report the full screen's area.
  glm::ivec4& area = windowed_.emplace();
  SDL_GetWindowPosition(window, &area.x, &area.y);
  SDL_GetWindowSize(window, &area.z, &area.w);
  if (SDL_Rect all; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &all) == 0)
    place({all.x, all.y, all.w, all.h});
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::FollowTyping(const Engine& engine) {
  const std::optional<Rect>& area = engine.input.TypingArea();
  if (area) {
    // The area is in pixels and SDL wants points: at 2 pixels a point, a corner at 400 becomes
    // 200. This is done at each frame, so that the rectangle follows a field that moves.
    const Vec2 scale = PixelsPerPoint(window_.Handle(), engine.display.screen);
    const glm::ivec2 corner = area->position / scale;
    const glm::ivec2 size = area->size / scale;
    SDL_Rect points{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&points);
  }
  // Only on a change, as starting text input can bring up a keyboard on the screen.
  if (area.has_value() == typing_) return;
  typing_ = area.has_value();
  typing_ ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The image's top left corner is what points.
void GameWindow::SetPointerImage(const BitmapPtr& image) {
  pointerImage_ = image;
  cursor_.reset();
  if (image) {
    // A copy, because SDL asks for pixels it may write to. The surface uses them in place, so they
    // are declared first and outlive it.
    std::vector<Color> pixels = image->pixels;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image->width, image->height, 32, image->width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    cursor_.reset(SDL_CreateColorCursor(surface.get(), 0, 0));
  }
  // Without an image, or if SDL could not make the cursor, the system's own pointer is shown.
  SDL_SetCursor(cursor_ ? cursor_.get() : SDL_GetDefaultCursor());
}

void GameWindow::Pace(double frameStart) const {
  // Zeroed, so that a failed query leaves a refresh rate of 0, for which there is no sleep.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.Handle()), &mode);
  const int sleep = MillisecondsToSleep(mode.refresh_rate, Now() - frameStart);
  if (sleep > 0) SDL_Delay(Uint32(sleep));
}

}  // namespace lanista
