/*
 * Ties the estate's virtual buttons and axes to keys and mouse, and tells what to print for a
 * button. EstateBindings and KeyCapOf both read kBindings, so changing a row changes the key and
 * its printed cap together.
 */
#include "scenes/estate/panels/key_bindings.h"

#include <stdexcept>

namespace lanista::scenes {
namespace {

struct Binding {
  std::string_view button;
  Key key;
  std::string_view cap;
};

// A key may serve several buttons, as the left mouse button does here, but a button needs one row:
// KeyCapOf returns the first match.
constexpr Binding kBindings[] = {
    {"interact", Key::kE, "E"},
    {"drop", Key::kQ, "Q"},
    {"jump", Key::kSpace, "Space"},
    {"backpackbtn", Key::kI, "I"},
    {"timepanel", Key::kT, "T"},
    {"toppanel", Key::kTab, "Tab"},
    {"energy", Key::kX, "X"},
    {"shrink", Key::kJ, "J"},
    {"escape", Key::kEscape, "Esc"},
    {"splash", Key::kMouseLeft, "LMB"},
    {"clickusebtn", Key::kMouseLeft, "LMB"},
    {"fishclick", Key::kMouseLeft, "LMB"},
    {"spacebarfish", Key::kSpace, "Space"},
    {"nofish", Key::kEscape, "Esc"},
    {"exitbattlebtn", Key::kEnter, "Enter"},
    {"changearenacamera", Key::kF, "F"},
    {"arenaW", Key::kW, "W"},
    {"arenaA", Key::kA, "A"},
    {"arenaS", Key::kS, "S"},
    {"arenaD", Key::kD, "D"},
};

// A key pushes the stick this far, which is a walk. With Shift it pushes all the way.
constexpr float kWalk = 0.55F;

}  // namespace

InputBindings EstateBindings() {
  InputBindings bindings;
  for (const Binding& binding : kBindings)
    bindings.buttons.push_back({binding.key, std::string(binding.button)});
  // Letters such as E and Q already have rows in kBindings, so the "btnA" to "btnZ" bindings carry
  // the kLetters mode.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    bindings.buttons.push_back({LetterKey(letter), std::string("btn") + letter, KeyboardMode::kLetters});

  for (const Key key : {Key::kW, Key::kUp}) bindings.axes.push_back({key, "Vertical", kWalk, 1});
  // Back goes straight to -1, without the kWalk step of the other three directions.
  for (const Key key : {Key::kS, Key::kDown}) bindings.axes.push_back({key, "Vertical", -1});
  for (const Key key : {Key::kD, Key::kRight}) bindings.axes.push_back({key, "Horizontal", kWalk, 1});
  for (const Key key : {Key::kA, Key::kLeft}) bindings.axes.push_back({key, "Horizontal", -kWalk, -1});
  bindings.mouseLook = {"MX", "MY", 0.01F};
  return bindings;
}

art::Caption KeyCapOf(std::string_view button) {
  for (const Binding& binding : kBindings) {
    // A single letter is printed the same on every keyboard; a key's name is the language's.
    if (binding.button == button)
      return binding.cap.size() == 1 ? art::Verbatim(binding.cap) : art::Caption(binding.cap);
  }
  // The letter buttons are not in kBindings, so "btnA" ends here too.
  throw std::invalid_argument("no key is bound to " + std::string(button));
}

}  // namespace lanista::scenes
