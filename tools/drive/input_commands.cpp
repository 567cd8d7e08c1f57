/*
 * Feeds waiting, buttons, keys, axes and text to the engine's input as a player's devices would.
 * Each command puts its input in and then steps the driver, so the game has run on it by the time
 * the answer is given.
 */
#include "drive/command.h"

namespace lanista {
namespace {

// At 60 frames a second this is 60 million frames, which still fits the int that Driver::Wait
// casts to.
constexpr float kLongestWait = 1e6F;

void Wait(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const float seconds = arguments.Number();
  if (seconds < 0 || seconds > kLongestWait) throw DriveError("that is not a time one can wait");
  driver.Wait(seconds);
}

void Press(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view button = arguments.Word();
  // Press and release get a frame each; fed together, they would leave no frame with the button
  // held.
  for (const bool held : {true, false}) {
    driver.input.FeedButton(button, held);
    driver.Step();
  }
}

void PressKey(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view name = arguments.Word();
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw DriveError("there is no key " + std::string(name));
  for (const bool held : {true, false}) {
    driver.input.FeedKey(*key, held);
    driver.Step();
  }
}

void HoldAxis(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view axis = arguments.Word();
  driver.input.HoldAxis(axis, arguments.Number());
  driver.Step();
}

void Type(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  if (!driver.input.TypingArea()) throw DriveError("no field has the focus: click one first");
  // Blanks inside the text are kept, and one pair of enclosing quotes is dropped. No text at all
  // passes the usage check and feeds an empty one.
  driver.input.FeedText(arguments.Rest());
  driver.Step();
}

}  // namespace

std::vector<Command> InputCommands() {
  return {{"wait SECONDS", "runs that much real time", Wait},
          {"press BUTTON", "presses and releases a virtual button", Press},
          {"key NAME", "presses and releases a key", PressKey},
          {"axis NAME VALUE", "holds an axis until it is set again", HoldAxis},
          {"type TEXT...", "types into the focused field", Type}};
}

}  // namespace lanista
