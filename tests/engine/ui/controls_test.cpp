/*
 * Places controls on a test stage, feeds them touches, mouse, wheel and keys, directly or through
 * short scripts, and steps the stage so that they react. What happened is read from the fixture's
 * list of clicks, a recorder's log, the change callbacks or the controls' own state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_stage.h"

namespace lanista {
namespace {

using testing::ElementsAre;
using enum PointerEvent::Kind;

struct Recorder : Component, PointerListener {
  void OnPointerEnter() override { log += "enter "; }
  void OnPointerExit() override { log += "exit "; }
  void OnPointerDown(const Pointer&) override { log += "down "; }
  void OnPointerUp(const Pointer&) override { log += "up "; }
  // Empties the log as it returns it, so the next check sees just the events since this one.
  std::string Take() { return std::exchange(log, {}); }

  std::string log;
};

class ControlsTest : public testing::Test, public UiStage {
 protected:
  Button& Counter(Component* parent, std::string name, const Layout& layout) {
    auto& button = Put<Button>(parent, name, ButtonStyle{}, layout);
    // The name is copied into the callback, which outlives this call.
    button.onClick = [this, name] { clicks.push_back(name); };
    return button;
  }
  void Tap(Vec2 pixel) {
    Touch(kDown, 1, pixel);
    Touch(kUp, 1, pixel);
    Step();
  }

  std::vector<std::string> clicks;
};

TEST_F(ControlsTest, TheTopmostWidgetTakesTheClick) {
  Counter(nullptr, "under", At(0, 0, 100, 100));
  Button& over = Counter(nullptr, "over", At(50, 0, 100, 100));
  Put<Label>(nullptr, "", "Labels let the pointer through");
  Tap({25, 50});
  Tap({75, 50});
  // A disabled button still blocks what lies under it, so the third tap counts for nobody. At
  // opacity 0 it lets the fourth through, which gives three clicks from four taps.
  over.SetInteractable(false);
  Tap({75, 50});
  over.SetOpacity(0);
  Tap({75, 50});
  EXPECT_THAT(clicks, ElementsAre("under", "over", "under"));
}

TEST_F(ControlsTest, APressThatWandersOffOrIsInterruptedIsNoClick) {
  Button& button = Counter(nullptr, "button", At(0, 0, 100, 100));
  PressPointer({50, 50});
  ReleasePointer({150, 50});

  PressPointer({50, 50});
  button.Owner().Hide();
  button.Owner().Show();
  ReleasePointer({50, 50});

  PressPointer({50, 50});
  input.ReleaseAll();
  ReleasePointer({50, 50});

  display.pointerCaptured = true;
  PressPointer({50, 50});
  // With the pointer captured, the press goes to the game and not to the button. Without capture,
  // the check further down expects the reverse.
  EXPECT_TRUE(input.KeyDown(Key::kMouseLeft));
  ReleasePointer({50, 50});
  EXPECT_THAT(clicks, ElementsAre());

  display.pointerCaptured = false;
  // The callback destroys the very button that is calling it, which must survive until the click
  // is handled.
  button.onClick = [&] { button.Owner().Destroy(); };
  PressPointer({50, 50});
  EXPECT_FALSE(input.KeyDown(Key::kMouseLeft));
  ReleasePointer({50, 50});
  Step();
  EXPECT_EQ(Find("button"), nullptr);
}

TEST_F(ControlsTest, ListenersHearFingersAndGetTheirExitWhenHidden) {
  Object& cell = Put<Widget>(nullptr, "cell", At(0, 0, 100, 100)).Owner();
  auto& recorder = cell.Add<Recorder>();
  Tap({50, 50});
  EXPECT_EQ(recorder.Take(), "enter down up exit ");

  MovePointer({50, 50});
  cell.Hide();
  Step();
  EXPECT_EQ(recorder.Take(), "enter exit ");
  // The pointer has not moved since the cell was hidden, yet showing the cell must bring a new
  // enter, and capturing the pointer an exit.
  cell.Show();
  Step();
  display.pointerCaptured = true;
  Step();
  EXPECT_EQ(recorder.Take(), "enter exit ");
}

TEST_F(ControlsTest, ADragOrTheWheelScrollsWithoutClicking) {
  auto& list = Put<ScrollArea>(nullptr, "",
                               Layout{.flow = Flow::kColumn, .size = {100, 100}, .anchor = anchor::kTopLeft});
  // Five rows of 50 make 250 in a window of 100, so the offset ends at 150, where the wheel is
  // stopped.
  for (const char* name : {"a", "b", "c", "d", "e"}) Counter(&list, name, {.size = {0, 50}});
  // This point is below the window, where row "c" would be, and must not click it.
  Tap({50, 120});
  PressPointer({50, 90});
  MovePointer({50, 30});
  // The list has moved 60 along with the pointer, so row "b" is under both the press and the
  // release. The drag alone keeps this from being a click.
  ReleasePointer({50, 30});
  EXPECT_EQ(list.Offset(), 60);
  input.FeedWheel(-9);
  Step();
  EXPECT_EQ(list.Offset(), 150);
  Do("click b");
  EXPECT_THAT(clicks, ElementsAre("b"));
}

TEST_F(ControlsTest, ASliderKeepsItsValueInRange) {
  auto& slider = Put<Slider>(nullptr, "bet", SliderStyle{.handleSize = {20, 20}}, At(10, 10, 200, 40));
  slider.SetRange(0, 500);
  slider.SetWholeNumbers(true);
  std::vector<float> heard;
  slider.onChanged = [&](float value) { heard.push_back(value); };
  Do("slide bet 333.3");
  slider.SetValue(333);
  slider.SetMax(100);
  slider.SetValue(NAN);
  slider.SetRange(5, 1);
  // 333.3 is rounded to 333, and setting 333 again is not reported. The new maximum gives 100, NAN
  // falls to the minimum 0, and the reversed range settles on 5.
  EXPECT_THAT(heard, ElementsAre(333, 100, 0, 5));
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndAToggleFlips) {
  auto& dropdown = Put<Dropdown>(nullptr, "size", DropdownStyle{}, At(0, 300, 160, 40));
  auto& toggle = Put<Toggle>(nullptr, "toggle", ToggleStyle{}, At(0, 0, 400, 290));
  std::vector<std::string> options(30, "small");
  options[24] = "large";
  dropdown.SetOptions(options);
  int chosen = 0;
  dropdown.onChanged = [&](int index) { chosen = index; };
  // Option names count from one, so Option25 is index 24.
  Do("click size\nexpect tidy\nclick Option25\nexpect text size large");
  EXPECT_EQ(chosen, 24);

  Do("click size");
  // This tap lands on the toggle while the list is open: it closes the list and must not flip the
  // toggle as well.
  Tap({300, 50});
  EXPECT_FALSE(Find("Option1") || toggle.IsOn());
  Do("click toggle");
  EXPECT_TRUE(toggle.IsOn());
  Do("click size");
  dropdown.Owner().Hide();
  EXPECT_FALSE(IsShown("Option1"));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndDropsBrokenOnes) {
  auto& field = Put<InputField>(nullptr, "name", InputFieldStyle{}, At(0, 0, 200, 40));
  field.SetLengthLimit(5);
  Do("click name\ntype aЖ\xFF\xC0\xAF\xED\xA0\x80斗\xE6\x96");
  // Dropped are a stray byte, an overlong form, an encoded surrogate and a character cut short at
  // the end.
  EXPECT_EQ(field.Text(), "aЖ斗");
  // Backspace removes "Ж" and leaves "a斗". The limit counts characters, not bytes, so three more
  // fit and "45" is dropped; Delete at the start then takes the "a".
  Do("key Left\nkey Backspace\ntype 🦁2345\nkey Home\nkey Delete");
  EXPECT_EQ(field.Text(), "🦁23斗");

  input.FeedComposition("shi");
  // While a composition is open, Delete and Enter belong to it, so the text stays and the field
  // goes on taking input.
  Do("key Delete\nkey Enter\ntype 士");
  EXPECT_EQ(field.Text(), "士🦁23斗");
}

TEST_F(ControlsTest, TypingTriggersNothingElse) {
  input.SetBindings({.buttons = {{Key::kE, "interact"}, {Key::kEscape, "escape"}}});
  auto& field = Put<InputField>(nullptr, "name", InputFieldStyle{}, At(0, 0, 200, 40));
  Do("click name");
  // Escape comes last because it ends the typing, and even that press must not reach its binding.
  for (const Key key : {Key::kE, Key::kEscape}) {
    EXPECT_EQ(input.TypingArea(), field.ScreenRect());
    input.FeedKey(key, true);
    Step();
    EXPECT_FALSE(input.KeyDown(key) || input.ButtonDown("interact") || input.ButtonDown("escape"));
  }
  EXPECT_FALSE(input.TypingArea());

  Do("click name");
  Tap({400, 400});
  EXPECT_FALSE(input.TypingArea());
  Do("click name");
  field.Owner().Hide();
  EXPECT_FALSE(input.TypingArea());
}

}  // namespace
}  // namespace lanista
