/*
 * Collects raw keys, pointers and text between frames and turns them into the buttons, axes and
 * keystrokes that game code reads. The Feed calls queue in fed_; BeginFrame moves that batch to
 * frame_, clears the last frame's edges and rates, and replays keys and buttons on their switches.
 * Read and Axis join the switches with the bindings when they are asked, so a new mode or typing
 * area counts at once. The Hold and Move calls skip the queue.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"

namespace lanista {
namespace {

template <class Map>
auto& Entry(Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

// A press and a release within one frame leave down and up both true and held false; a key repeat
// changes nothing.
void InputState::Switch::Set(bool nowHeld) {
  if (held != nowHeld) (nowHeld ? down : up) = true;
  held = nowHeld;
}

// While a panel has the letters, E reaches only kLetters bindings, but Tab still reaches play
// bindings. In play mode, kLetters bindings hear nothing.
bool InputState::Reaches(Key key, KeyboardMode listener) const {
  if (typingArea_ && !IsMouseButton(key)) return false;
  return listener == mode_ || (listener == KeyboardMode::kPlay && !IsLetter(key));
}

bool InputState::Read(std::string_view button, bool Switch::*state) const {
  const auto found = buttons_.find(button);
  if (found != buttons_.end() && found->second.*state) return true;
  return std::ranges::any_of(bindings_.buttons, [&](const InputBindings::ButtonKey& binding) {
    return keys_[size_t(binding.key)].*state && binding.button == button &&
           Reaches(binding.key, binding.mode);
  });
}

float InputState::Axis(std::string_view axis) const {
  float fromKeys = 0;
  for (const InputBindings::AxisKey& binding : bindings_.axes) {
    if (!KeyHeld(binding.key) || binding.axis != axis) continue;
    // Two keys for one direction push no harder than one.
    const float push = KeyHeld(Key::kShift) ? binding.withShift : binding.value;
    // A push the same way replaces the sum, an opposite one is added: 0.65 and -1 give -0.35,
    // while 1 and 1 give 1.
    fromKeys = push * fromKeys > 0 ? push : fromKeys + push;
  }
  const auto found = axes_.find(axis);
  return found == axes_.end() ? fromKeys : fromKeys + found->second.held + found->second.rate;
}

// The press of a bound key ends for the other buttons on that key too; held stays as it is.
void InputState::ConsumeButton(std::string_view button) {
  Entry(buttons_, button).down = false;
  for (const InputBindings::ButtonKey& binding : bindings_.buttons) {
    if (binding.button == button) ConsumeKey(binding.key);
  }
}

void InputState::SetBindings(InputBindings bindings) {
  bindings_ = std::move(bindings);
  mode_ = KeyboardMode::kPlay;
}

void InputState::FeedKey(Key key, bool held) {
  if (key == Key::kMouseLeft)
    FeedPointer(
        {held ? PointerEvent::Kind::kDown : PointerEvent::Kind::kUp, PointerEvent::kMouse, mousePosition_});
  if (typingArea_ && held && !IsMouseButton(key)) fed_.keystrokes.push_back({.key = key});
  // Recorded during typing as well, so that a release is not lost and the key does not stay held.
  fed_.keys.emplace_back(key, held);
}

void InputState::FeedPointer(const PointerEvent& event) {
  if (event.pointer == PointerEvent::kMouse) mousePosition_ = event.position;
  if (event.kind != PointerEvent::Kind::kMove) std::erase(pointersDown_, event.pointer);
  if (event.kind == PointerEvent::Kind::kDown) pointersDown_.push_back(event.pointer);
  fed_.pointers.push_back(event);
}

void InputState::FeedText(std::string_view text) {
  composition_.clear();
  if (typingArea_) fed_.keystrokes.push_back({.text = std::string(text)});
}

void InputState::FeedButton(std::string_view button, bool held) { fed_.buttons.emplace_back(button, held); }

void InputState::ReleaseAll() {
  for (size_t key = 0; key < keys_.size(); ++key) fed_.keys.emplace_back(Key(key), false);
  for (const int64_t pointer : std::exchange(pointersDown_, {}))
    fed_.pointers.push_back({PointerEvent::Kind::kCancel, pointer, pointerPosition_});
}

void InputState::HoldButton(std::string_view button, bool held) { Entry(buttons_, button).Set(held); }

void InputState::HoldAxis(std::string_view axis, float value) { Entry(axes_, axis).held = value; }

void InputState::MoveAxis(std::string_view axis, float distance) {
  // Moving 10 in a frame of 0.02 seconds adds a rate of 500. A frame of no length drops the motion
  // rather than divide by zero.
  if (distance != 0 && frameSeconds_ > 0) Entry(axes_, axis).rate += distance / frameSeconds_;
}

void InputState::SetTypingArea(std::optional<Rect> area) {
  if (typingArea_ && !area) {
    // The key that ends the typing must not go on to close a panel.
    for (size_t key = 0; !IsMouseButton(Key(key)); ++key) ConsumeKey(Key(key));
    composition_.clear();
  }
  typingArea_ = area;
}

void InputState::BeginFrame(float realSeconds) {
  // Rates are multiplied by the world's frame time, so they are taken over the same capped time.
  frameSeconds_ = std::min(realSeconds, World::kLongestFrame);
  frame_ = std::exchange(fed_, {});

  for (Switch& key : keys_) key = {.held = key.held};
  for (auto& [name, button] : buttons_) button = {.held = button.held};
  for (auto& [name, axis] : axes_) axis.rate = 0;

  for (const auto& [key, held] : frame_.keys) keys_[size_t(key)].Set(held);
  for (const auto& [button, held] : frame_.buttons) HoldButton(button, held);
  if (!frame_.pointers.empty()) pointerPosition_ = frame_.pointers.back().position;

  const InputBindings::MouseLook& look = bindings_.mouseLook;
  // Must come after the rates are cleared and frameSeconds_ is set.
  MoveAxis(look.x, frame_.mouseMotion.x * look.perPixel);
  MoveAxis(look.y, -frame_.mouseMotion.y * look.perPixel);
}

}  // namespace lanista
