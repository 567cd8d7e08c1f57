/*
 * Turns one SDL event into calls on the input state, picked by the event's type; types without a
 * case are dropped. Keys go through KeyOf, which may find no match and then feeds nothing. Mouse
 * events take one of three paths, set by the display: a single finger under touch controls, bare
 * movement while the pointer is captured, or else a position in pixels. Nothing is kept between
 * calls, so the order of events is the caller's.
 */
#include "engine/platform/input_feed.h"

#include <SDL.h>

#include "engine/core/display_settings.h"
#include "engine/input/input_state.h"

namespace lanista {
namespace {

using Kind = PointerEvent::Kind;

// Press, move and release all carry this one id, so that they read as the same finger.
constexpr int64_t kMouseAsFinger = -2;

// Looked up by place, and several places may give one key. The zeros are here because SDL numbers
// them after 9, outside the runs that KeyOf counts through.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::k0},           {SDL_SCANCODE_KP_0, Key::kKeypad0},
    {SDL_SCANCODE_SPACE, Key::kSpace},   {SDL_SCANCODE_TAB, Key::kTab},
    {SDL_SCANCODE_ESCAPE, Key::kEscape}, {SDL_SCANCODE_AC_BACK, Key::kEscape},
    {SDL_SCANCODE_RETURN, Key::kEnter},  {SDL_SCANCODE_KP_ENTER, Key::kEnter},
    {SDL_SCANCODE_DELETE, Key::kDelete}, {SDL_SCANCODE_BACKSPACE, Key::kBackspace},
    {SDL_SCANCODE_HOME, Key::kHome},     {SDL_SCANCODE_END, Key::kEnd},
    {SDL_SCANCODE_LSHIFT, Key::kShift},  {SDL_SCANCODE_RSHIFT, Key::kShift},
    {SDL_SCANCODE_UP, Key::kUp},         {SDL_SCANCODE_DOWN, Key::kDown},
    {SDL_SCANCODE_LEFT, Key::kLeft},     {SDL_SCANCODE_RIGHT, Key::kRight},
};

// Holds only where Key lists its values in an unbroken run: two steps from kA must be kC.
Key After(Key first, int steps) { return Key(int(first) + steps); }

// A letter is the one on the key cap, as the prompts name it. A layout without Latin letters goes by place.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
  const SDL_Scancode place = key.scancode;
  // Must come before the test by place. On a French layout the key at SDL_SCANCODE_Q types an A,
  // and has to give kA, not kQ.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return After(Key::kA, key.sym - SDLK_a);
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return After(Key::kA, place - SDL_SCANCODE_A);
  // Digits go by place alone, as some layouts type a sign there unless shift is held.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return After(Key::k1, place - SDL_SCANCODE_1);
  if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_9)
    return After(Key::kKeypad1, place - SDL_SCANCODE_KP_1);
  for (const auto& [code, named] : kNamedKeys) {
    if (code == place) return named;
  }
  return std::nullopt;
}

void FeedMotion(const SDL_MouseMotionEvent& motion, const DisplaySettings& display, Vec2 scale,
                InputState& input) {
  const Vec2 position = Vec2(motion.x, motion.y) * scale;
  if (display.touch) {
    // A finger has no movement while it is lifted, so motion counts only with the left button
    // down.
    if (motion.state & SDL_BUTTON_LMASK) input.FeedPointer({Kind::kMove, kMouseAsFinger, position});
  } else if (display.pointerCaptured) {
    // Relative motion is passed on unscaled, unlike a position.
    input.FeedMouseMotion(Vec2(motion.xrel, motion.yrel));
  } else {
    input.FeedMousePosition(position);
  }
}

void FeedClick(const SDL_MouseButtonEvent& click, const DisplaySettings& display, Vec2 scale,
               InputState& input) {
  const Vec2 position = Vec2(click.x, click.y) * scale;
  const bool held = click.state == SDL_PRESSED;
  const bool left = click.button == SDL_BUTTON_LEFT;
  if (display.touch) {
    if (left) input.FeedPointer({held ? Kind::kDown : Kind::kUp, kMouseAsFinger, position});
  } else if (left || click.button == SDL_BUTTON_RIGHT) {
    // The position goes first, so that the press counts at the place clicked even if no motion
    // came before it.
    if (!display.pointerCaptured) input.FeedMousePosition(position);
    input.FeedKey(left ? Key::kMouseLeft : Key::kMouseRight, held);
  }
}

}  // namespace

void FeedInput(const SDL_Event& event, const DisplaySettings& display, Vec2 pixelsPerPoint,
               InputState& input) {
  // SDL gives a finger's place as 0 to 1 across the window, so it is multiplied by the screen's
  // size and not by pixelsPerPoint: 0.5 on a screen 2400 wide is 1200.
  const auto feedFinger = [&](Kind kind) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    input.FeedPointer({kind, finger.fingerId,
                       Vec2(finger.x, finger.y) * Vec2(display.screen.width, display.screen.height)});
  };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The repeats that SDL sends while a key is held are fed as further presses.
      if (const std::optional<Key> key = KeyOf(event.key.keysym))
        input.FeedKey(*key, event.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT:
      return input.FeedText(event.text.text);
    case SDL_TEXTEDITING:
      return input.FeedComposition(event.edit.text);
    case SDL_MOUSEMOTION:
      return FeedMotion(event.motion, display, pixelsPerPoint, input);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedClick(event.button, display, pixelsPerPoint, input);
    case SDL_MOUSEWHEEL:
      return input.FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return feedFinger(Kind::kDown);
    case SDL_FINGERMOTION:
      return feedFinger(Kind::kMove);
    case SDL_FINGERUP:
      return feedFinger(Kind::kUp);
    default:
      return;
  }
}

}  // namespace lanista
