/*
 * Runs the estate errands of a scripted player. An errand walks to a person or thing with Use or
 * TalkToStaff, sends clicks and slider moves through Do, and leaves by ClosePanels, so that the
 * next walk starts with no panel in the way. Decisions rest on the store and on what is shown,
 * both read from the one running Driver in game_. That Driver is replaced when the bot quits and
 * continues, so references into the old game must not be kept across it.
 */
#include "play/bot.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "estate/fishing/fishing_panel.h"
#include "estate/forge/blacksmith_panel.h"
#include "foundation/cost.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/time/game_timer.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

// To the six stories, in their order.
constexpr const char* kAnswers[] = {"GiveMoneyToBeggar", "DonateFood", "TakeRight", "Left",
                                    "ThirdHundredCoin",  "TakeSupport"};
// For what is left to chance.
constexpr int kTries = 8;

}  // namespace

// The options are stored first and the Driver built from the stored copy, because QuitAndContinue
// needs them again.
Bot::Bot(Driver::Options options) : options_(std::move(options)) { game_.emplace(options_); }

void Bot::StartNewGame() {
  Do(R"(wait 1
        click StartGameButton
        wait 2
        click NextButton
        click ludusNameInputField
        type Capua
        click GameStartButton
        await scene Estate
        wait 3
        click CloseInfoPanel)");
}

void Bot::QuitAndContinue() {
  Do("press escape\nclick MenuButton\nclick YesBtn\nawait scene Menu");
  // The new run gets another seed, so its random draws need not repeat those of the run before.
  ++options_.seed;
  game_.emplace(options_);
  Continue();
}

void Bot::Continue() { Do("wait 1\nclick ContinueButton\nawait scene Estate\nwait 3"); }

void Bot::Sleep() {
  Do("walk bed");
  // A reference, so that the loop below sees the clock move; a copy would keep it waiting forever.
  const float& time = GameTimer::Instance->game_Time;
  // By day the timer panel skips ahead, and the loop waits out the rest until 20. At 10 both
  // happen, at 18 only the waiting, and at 8 neither.
  if (time > 9 && time < 17) {
    Do("press timepanel\nslide timerSlider 4\nclick TimerButton\nawait hidden watchEffect");
    ClosePanels();
  }
  while (time > 9 && time < 20) game_->Wait(1);
  // Read before he lies down: on day 3 the script then expects 4, and fails if the night did not
  // pass.
  const int morning = Stored(keys::kGameDay) + 1;
  Do("press interact\nwait 3\nexpect stored gameday == " + Plain(morning));
  // The story of the morning is not looked up. Whichever answer is on show gets clicked, and the
  // path keeps a name such as Left within the decision panel.
  for (const std::string answer : kAnswers) {
    if (game_->IsShown("decisionPanel/" + answer)) Do("click decisionPanel/" + answer);
  }
}

// Leaves the person's own panel open for the caller. With a contract on show it accepts and
// interacts again; without one he is already hired. The tag must begin with a small letter, as
// "architect" becomes "ArchitectAcceptPanel".
void Bot::TalkToStaff(std::string tag) {
  Use(tag);
  if (!Sees("contractPanel")) return;
  tag[0] = char(tag[0] - 'a' + 'A');
  Do("click " + tag + "AcceptPanel\nexpect hidden contractPanel\npress interact\nwait 0.5");
}

void Bot::Hire(const std::string& tag) {
  TalkToStaff(tag);
  ClosePanels();
}

void Bot::SendWifeToWork() {
  Use("wife");
  Do("slide amountSlider " + Whole(Stored(keys::kMilk)) + "\nclick StartWork");
  ClosePanels();
}

// Orders just the shortfall: with 30 nails needed and 12 in store, 18. What is already covered
// gives zero or less, which Order ignores. The answer is taken from the store afterwards, since
// the stall may have had too little.
bool Bot::BuyMaterials(const Cost& needed) {
  Use("nailman");
  Order("nailSlider", needed.nail - Stored(keys::kNail));
  Order("woodSlider", needed.wood - Stored(keys::kWood));
  Order("ironSlider", needed.iron - Stored(keys::kIron));
  ClosePanels();
  return CanAfford(game_->store, needed);
}

void Bot::Build(const std::string& name, const Cost& cost) {
  if (!BuyMaterials(cost)) return;
  TalkToStaff("architect");
  Do("click " + name + "Button\nclick Build" + name + "Button");
  ClosePanels();
}

void Bot::BuyProvisions() {
  constexpr float kEnoughForANight = 20;
  for (const auto& [stall, stock] : {std::pair{"foodbasket", keys::kFood}, {"waterbarrel", keys::kWater}}) {
    if (Stored(stock) >= kEnoughForANight) continue;
    Use(stall);
    // With 12.5 in store the shortfall is 7.5, which Order rounds up to 8.
    Order(std::string(stock.name) + "Slider", kEnoughForANight - Stored(stock));
    ClosePanels();
  }
}

void Bot::CatchFish() {
  // The one on the pier is his until it breaks.
  Use(game_->Find("fishingrod") && Sees("fishingrod") ? "fishingrod" : "buyfishingrod");
  Do("walk fishing");
  // The quest is checked before each cast, so a catch ends the casting early, and eight failures
  // end it too.
  for (int cast = 0; cast < kTries && !quest::kCatchFish.IsComplete(game_->store); ++cast) CastOnce();
  Do("press drop");
}

void Bot::CastOnce() {
  using Step = FishingPanel::Step;
  Do("press fishclick\nexpect shown fishingPanel");
  const FishingPanel& panel = *FishingPanel::Instance;
  while (panel.CurrentStep() == Step::kWaiting) game_->Wait(0.1);
  // Reels in steps of 0.1 seconds, pressing whenever the slider is less than 8 above the lower
  // edge of the area. With the edge at 40 it presses below 48, before the slider can sink out.
  for (; panel.CurrentStep() == Step::kReeling; game_->Wait(0.1)) {
    if (panel.catchSlider->Value() < panel.openFishArea->fishAreaMin + 8) Do("press fishclick");
  }
  if (panel.CurrentStep() == Step::kLetters) {
    for (const LetterBox* box : panel.key) Do(std::string("key ") + box->myKey);
  }
  Do("wait 1.5\npress nofish");
  ClosePanels();
}

void Bot::SendShip() {
  // The fabric is bought first, because the same 2 are loaded onto the ship below.
  Use("goodsman");
  Do("slide fabricSlider 2\nclick BuyItem");
  ClosePanels();
  Use("shipofficer");
  Do(R"(click OpenShipPanel
        click BuyShipButton1
        click OpenTradePanel
        slide fabricSlider 2
        click UploadShipButton
        click SelectedMapButton1
        click StartTradeBTN)");
  ClosePanels();
}

void Bot::BrewPotion() {
  Use("farmer");
  // One click per flower, eleven in all.
  for (const auto& [flower, count] : {std::pair{"Blue", 1}, {"Red", 7}, {"Purple", 1}, {"Green", 2}}) {
    for (int i = 0; i < count; ++i) Do(std::string("click Buy") + flower + "Flower");
  }
  ClosePanels();
  Use("alchemist");
  Do("slide potionPowerSlider 1\nclick alchemistpanel/StregthButton\nclick BuildPotion");
  ClosePanels();
}

void Bot::ForgeHelmet() {
  if (!BuyMaterials(kForgeLevels[0].cost)) return;
  TalkToStaff("blacksmith");
  Do("click HelmetButton\nclick Produce");
  ClosePanels();
}

void Bot::WinAtDice() {
  Use("gambling");
  for (int roll = 0; roll < kTries && !quest::kWinDice.IsComplete(game_->store); ++roll)
    Do("click SelectEven\nslide moneySlider 10\nclick Roll\nawait shown showDiceCamera\nwait 3.5");
  ClosePanels();
}

void Bot::Use(const std::string& thing) { Do("walk " + thing + "\npress interact\nwait 0.5"); }

// Rounds up and then caps at what the slider allows: 7.2 becomes 8, or 5 if the slider ends at 5.
// With nothing to order or nothing in stock it does not click.
void Bot::Order(const std::string& slider, float amount) {
  const float offered = std::min(std::ceil(amount), game_->Get<Slider>(slider).Max());
  if (offered > 0) Do("slide " + slider + " " + Whole(offered) + "\nclick BuyButton");
}

// Checks for an open panel before each press, since Escape with none open would bring up the
// options. It gives up quietly after eight presses.
void Bot::ClosePanels() {
  for (int i = 0; i < kTries && PlayerController::Instance->freezed; ++i) Do("press escape\nwait 0.3");
}

}  // namespace lanista
