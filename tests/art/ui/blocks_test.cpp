/*
 * Builds windows from the interface blocks and works them as a player would, through commands that
 * find controls by name. The fixture's screen records what is sent for translation and counts
 * clicks, so the tests can see side effects as well as the state of controls. Later tests crowd a
 * window and then check its geometry, its text and what the pointer can reach.
 */
#include "art/ui/blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/ui/hud.h"
#include "support/ui_stage.h"

namespace lanista::art {
namespace {

using testing::ElementsAre;

// The names given to the wires are those that the commands use: the slider assigned to the wire
// "foodSlider" is found under that name, and the button takes its name from the BuyButton method.
struct Stall : Component {
  void BuyButton(int count) { bought += count; }

  Wire<Object> panel{this, "stallPanel"};
  Wire<Label> priceTxt{this, "priceTxt"};
  Wire<Slider> slider{this, "foodSlider"};
  int bought = 0;
};

// The screen is declared last because it is built in the stage's world and its callbacks write to
// the members above it.
class BlocksTest : public testing::Test {
 protected:
  UiStage stage;
  std::vector<std::string> translated;
  int clicks = 0;
  Pane screen{stage.GetWorld().Root(),
              {.translate = [this](Label&, std::string_view english) { translated.emplace_back(english); },
               .click = [this] { ++clicks; }}};
};

TEST_F(BlocksTest, APanelIsWorkedByTheNamesOfItsHandlersAndWires) {
  Stall& stall = stage.GetWorld().Root().AddChild().Add<Stall>();
  const Window window = AddWindow(screen, "Food", {"CloseButton", [&] { stall.panel->Hide(); }});
  stall.panel = window.frame;
  stall.priceTxt = AddStat(window.body, Glyph::kCoin, "Price");
  window.body.Text(Verbatim("Marcus"));
  stall.slider = AddAmountSlider(window.body).slider;
  stall.slider->SetMax(5);
  const Node<Button> buy = window.body.Actions().Primary("Buy", Call<&Stall::BuyButton>(stall, 3));
  // The title, the caption and the button are sent for translation in the order of building, while
  // the Verbatim name is not.
  EXPECT_THAT(translated, ElementsAre("Food", "Price", "Buy"));

  for (const char* command :
       {"slide foodSlider 4", "click Plus", "click Plus", "click Minus", "click BuyButton"}) {
    stage.Do(command);
  }
  // From 4, the first Plus gives 5, the second is held at the maximum of 5, and Minus leads back
  // to 4.
  EXPECT_EQ(stall.slider->Value(), 4);
  EXPECT_EQ(stall.bought, 3);
  // Plus, Plus, Minus and Buy count as clicks, even the Plus that changed nothing; sliding does
  // not.
  EXPECT_EQ(clicks, 4);

  buy->SetInteractable(false);
  stage.Touch(PointerEvent::Kind::kDown, 1, buy->ScreenRect().Center());
  stage.Do("wait 0.1");
  EXPECT_EQ(clicks, 4);
  stage.Do("click stallPanel/CloseButton");
  EXPECT_FALSE(stall.panel->IsShown());
}

TEST_F(BlocksTest, TabsShowOnePageAndMarkItsButtonAlsoAfterReopening) {
  const Window window = AddWindow(screen, "Arms", {});
  Tabs tabs(window.body);
  const Box swords = tabs.AddPage("SwordsTab", "Swords");
  const Box axes = tabs.AddPage("AxesTab", "Axes");
  // For each page, whether it is shown and whether its button is marked, so that the two can't
  // drift apart unnoticed.
  const auto state = [&] {
    const auto chosen = [&](const char* tab) {
      return stage.GetWorld().Find(tab)->Get<Button>()->IsChosen();
    };
    return std::vector{swords.Owner().IsShown(), chosen("SwordsTab"), axes.Owner().IsShown(),
                       chosen("AxesTab")};
  };
  EXPECT_THAT(state(), ElementsAre(true, true, false, false));
  stage.Do("click AxesTab");
  // Hides the window and shows it again; the choice of page must survive this rather than fall
  // back to the first.
  window.frame.Hidden().Owner().Show();
  EXPECT_THAT(state(), ElementsAre(false, false, true, true));
}

TEST_F(BlocksTest, AnOverfullWindowStaysOnTheScreenWithEveryControlAFingerWide) {
  const Window window = AddWindow(screen, Verbatim(std::string(40, 'W')), {"Close", [] {}});
  // The title of forty wide letters and the list of 900 both ask for more room than a window
  // should take.
  const Box list = window.body.Scroll(900);
  for (int i = 0; i < 30; ++i) AddListRow(list, {}).button.Text("A line");
  AddAmountSlider(window.body);
  const Box row = window.body.Row();
  row.Check("Tick");
  row.Select({"One"});
  row.Field("Name");
  AddCell(row);
  AddChoice(row, {});
  AddTab(row, "Tab", {});

  const Rect frame = window.frame->ScreenRect();
  // The intersection equals the frame only if no part of the frame is outside the design area.
  EXPECT_EQ(Intersection(frame, {{0, 0}, UiSystem::kDesignSize}), frame);
  // The last row must end above the lower edge of the frame, so the list has to give way and not
  // push the controls out.
  EXPECT_LT(row->ScreenRect().End().y, frame.End().y);
  for (const Control* control : window.frame.Owner().GetInChildren<Control>()) {
    // The shorter side counts, as a wide but flat control is still hard to hit; the small slack
    // absorbs rounding.
    EXPECT_GE(std::min(control->Size().x, control->Size().y), theme::kTouch - 0.01F)
        << control->Owner().Path();
  }
}

TEST_F(BlocksTest, NoBlockCutsOrOverlapsItsOwnText) {
  const Window window = AddWindow(screen, "Every block", {"Close", [] {}}, 780);
  Tabs tabs(window.body);
  const Box page = tabs.AddPage("Tab", "Tab", Glyph::kStar).Row();
  AddSeaChart(page, 420, [](int) { return Handler{}; });
  const Box side = page.Card().Grow();
  AddSection(side, "Section", Glyph::kStar);
  // A long word in Cyrillic tries both the width of the meter and the glyphs of another script.
  AddMeter(side, Glyph::kStamina, "Выносливость", theme::kStamina).value->SetText("100 / 100");
  AddCosts(side, {{Glyph::kCoin, 1500}, {Glyph::kWheat, 20}});
  AddBadge(side, "Built", theme::kGood, Glyph::kCheck);
  AddKeyHint(side, "Tab", "Bag");
  AddTouchButton(side, "jump", Glyph::kJump, 56, "Jump");
  const AmountSlider amount = AddAmountSlider(window.body);
  amount.value->SetText("12500");
  amount.max->SetText("99999");
  // The audit returns its complaints, so a failure prints what is cut or overlaps.
  EXPECT_THAT(stage.Audit(), testing::IsEmpty());
}

TEST_F(BlocksTest, AScrimKeepsThePointerOffWhatIsUnderItAndNoticesDoNot) {
  screen.Primary("Under", {"Under"}).At(anchor::kCenter);
  AddPopUp(screen, Notice::kWarning, "A warning over the button");
  // An empty error means that the command went through, here with the notice on top of the button.
  EXPECT_EQ(stage.ErrorOf("click Under"), "");
  // The window goes to the top while the button is in the centre, so that it is the scrim, not the
  // window, that blocks the click.
  AddWindow(AddScrim(screen), "Sure?", {"No", [] {}}).frame.At(anchor::kTop);
  EXPECT_NE(stage.ErrorOf("click Under"), "");
  EXPECT_EQ(stage.ErrorOf("click No"), "");
}

}  // namespace
}  // namespace lanista::art
