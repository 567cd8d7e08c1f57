/*
 * Plays the game in every language, with touch and without, and turns each problem that
 * Game::Audit reports into a test failure. Two suites share AuditEverySize, which repeats the
 * audit at three screen sizes. EveryPanel sends a Tour through the estate, opening things and
 * pressing buttons as it finds them; EveryOtherScreen runs a fixed script for each screen in
 * kOtherScreens, each in a game of its own. Problems gather in a set and are reported only at the
 * end, so one run lists them all, and the same text met many times appears once.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "arena/expeditions/monk.h"
#include "drive/ui_survey.h"
#include "engine/render/outline.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "estate/fishing/fishing_panel.h"
#include "foundation/text/language.h"
#include "foundation/text/text.h"
#include "play/monkey.h"
#include "player/panels/player_controller.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

constexpr Resolution kScreens[] = {{1920, 1080}, {2400, 1080}, {800, 500}};

// What the audit finds on the screen as it is now, at each size.
void AuditEverySize(Game& game, std::set<std::string>& problems, std::string_view prefix = "") {
  for (const Resolution screen : kScreens) {
    // The frame stepped after the change lets the screen take its new size before the audit.
    // Nothing sets the old size back, so once the first audit is done the tour surveys and presses
    // at the last size, 800 by 500.
    game.display.screen = screen;
    game.Step();
    for (const std::string& problem : game.Audit()) problems.insert(std::string(prefix) + problem);
  }
}

// Uses everything in the town, presses every button that this brings up, and audits each screen on the way.
class Tour {
 public:
  // The monkey never plays here: only its GetFree is used, to release the player after each round.
  explicit Tour(Game& game) : game_(game), monkey_(game, 1) {}

  void VisitAll() {
    // A set, since many objects may share a tag and one visit to each tag is enough. Objects
    // without a tag leave an empty string, which is erased because it would give a goto with no
    // target.
    std::set<std::string> things{"Gladiator1"};
    for (const Outline* usable : game_.GetWorld().FindAll<Outline>()) things.insert(usable->Owner().Tag());
    things.erase("");
    for (const std::string& thing : things) Visit({"goto " + thing, "press interact"});
    for (const char* button : {"backpackbtn", "timepanel", "escape"}) Visit({std::string("press ") + button});
  }

  std::set<std::string> problems;
  // Counts audits, not different screens: one that is opened again counts again, and the three
  // sizes together count once.
  int screensSeen = 0;

 private:
  void Visit(const std::vector<std::string>& opening) {
    std::set<const Widget*> pressed;
    // Repeats the opening until a round presses nothing new, because a press may free the player
    // and so end the inner loop with buttons still untried. The starting 1 differs from the empty
    // set's 0, so the first round runs. If it presses 12, then 0 against 12 brings a second; if
    // that adds none, 12 against 12 ends it.
    for (size_t before = 1; std::exchange(before, pressed.size()) != pressed.size();) {
      for (const std::string& command : opening) game_.Answer(command);
      Audit();
      while (PlayerController::Instance->freezed && PressSomethingNew(pressed)) Audit();
      ASSERT_TRUE(monkey_.GetFree()) << opening.front();
    }
  }

  // The last first, so that a tab's page is gone through before the next tab is opened.
  bool PressSomethingNew(std::set<const Widget*>& pressed) {
    // Surveyed afresh for every press, since the press before may have changed what is visible.
    const UiSurvey survey(game_.GetWorld());
    const std::vector<PlacedWidget> visible = survey.Visible();
    for (auto placed = visible.rbegin(); placed != visible.rend(); ++placed) {
      const Widget& widget = *placed->widget;
      const std::string& name = widget.Owner().Name();
      // These would cut the round short or lead elsewhere: YesBtn, for one, confirms the trip to
      // the menu in kToMenu. "Clos" is matched anywhere in the name, "Slot" only at its start.
      const bool leaves =
          name.find("Clos") != std::string::npos || name == "YesBtn" || name.starts_with("Slot");
      if (leaves || !dynamic_cast<const Button*>(&widget) || !IsPressable(widget)) continue;
      const std::optional<Vec2> point = survey.FreePoint(widget);
      // The insertion must come last. A button that has no free point now is not marked as
      // pressed, so it can still be tried once it has one.
      if (!point || !pressed.insert(&widget).second) continue;
      game_.PressPointer(*point);
      game_.ReleasePointer(*point);
      return true;
    }
    return false;
  }

  void Audit() {
    game_.Wait(0.6);
    ++screensSeen;
    AuditEverySize(game_, problems);
  }

  Game& game_;
  Monkey monkey_;
};

class EveryPanel : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryPanel, IsReadable) {
  for (const bool touch : {true, false}) {
    Game game({.touch = touch}, GetParam());
    game.Do(touch ? "lategame" : "recruit 1");
    Tour tour(game);
    tour.VisitAll();
    // A tour that opened nothing would find no problems either, so the count shows that it really
    // went round.
    EXPECT_GT(tour.screensSeen, 100);
    for (const std::string& problem : tour.problems) ADD_FAILURE() << problem;
  }
}

using Step = FishingPanel::Step;

// Gives up silently after 250 waits of 0.1, or 25 seconds; the caller has to check which step was
// reached.
void WaitOut(Game& game, Step step) {
  for (int i = 0; i < 250 && FishingPanel::Instance->CurrentStep() == step; ++i) game.Wait(0.1);
}

// Casts, reels in and types the letters; a wrong first letter loses the fish.
void Fish(Game& game, bool wrongLetter) {
  game.Do("goto fishingrod\nkey E\ngoto fishing\nkey E");
  const FishingPanel& panel = *FishingPanel::Instance;
  WaitOut(game, Step::kWaiting);
  // Clicks only while the slider is less than 8 above the area's lower edge: with that edge at 40,
  // a value of 47 brings a click and 48 does not.
  for (; panel.CurrentStep() == Step::kReeling; game.Wait(0.1)) {
    if (panel.catchSlider->Value() < panel.openFishArea->fishAreaMin + 8) game.Do("click fishclickButton");
  }
  // Any letter but the expected one will do, so B stands in when A is the right one. The correct
  // letters are still typed afterwards, and must not save the fish.
  if (wrongLetter) game.Do(panel.key[0].myKey == 'A' ? "key B" : "key A");
  for (const LetterBox* box : panel.key) game.Do("key " + std::string(1, box->myKey));
  WaitOut(game, wrongLetter ? Step::kLetters : Step::kCatching);
  EXPECT_EQ(panel.CurrentStep(), wrongLetter ? Step::kMissed : Step::kCaught);
}

constexpr std::string_view kVisitOfficer = "goto shipofficer\npress interact";

// Sends a weak ship to a dangerous region until the harbour mafia's report, the longest that the trip panel
// holds, waits on her return.
void SailUntilTheMafiaReport(Game& game) {
  // Translated, because it is compared with the text on the screen, which is in the language under
  // test.
  const std::string mafia{
      Tr("The harbor mafia defrauded us and put our goods under market value. "
         "We couldn't fight back because our crew and ship weak."_t)};
  game.SetMoney(1000);
  game.Do("set oliveoil int 500\n" + std::string(kVisitOfficer) +
          "\nclick OpenShipPanel\nclick BuyShipButton1\nclick OpenTradePanel");
  for (int trip = 0; trip < 30; ++trip) {
    game.Do(
        "slide oliveOilSlider 5\nclick UploadShipButton\nclick SelectedMapButton10\nclick StartTradeBTN\n"
        "click CloseShipOfficerPanelButton");
    while (game.store.Get(IntKey{"shippanelmyday"}) > 0) game.Sleep();
    game.Do(std::string(kVisitOfficer) + "\nwait 0.6");
    // Returns with the panel still open, so that the caller audits this very report. Any other
    // report is cleared by taking the money, and the ship sails again.
    if (game.Text("tripInfoTxt") == mafia) return;
    game.Do("click TakeMoney");
  }
  FAIL() << "no trip met the mafia";
}

// The screens that the tour of the town does not come upon: each is reached from a fresh game.
struct Screen {
  const char* name;
  std::function<void(Game&)> reach;
};

const std::string kToMenu = "press escape\nclick MenuButton\nclick YesBtn\nawait scene Menu";

const Screen kOtherScreens[] = {
    {"menu", [](Game& game) { game.Do(kToMenu + "\nwait 1"); }},
    {"school",
     [](Game& game) { game.Do(kToMenu + "\nclick StartGameButton\nclick AreYouSureStart\nwait 1"); }},
    {"loading", [](Game& game) { game.Do(kToMenu + "\nclick ContinueButton\nawait shown loadingBar"); }},
    {"welcome",
     [](Game& game) {
       game.Do(
           kToMenu +
           "\nclick StartGameButton\nclick AreYouSureStart\nwait 1\nclick NextButton\nclick GameStartButton\n"
           "await scene Estate\nwait 3\nexpect shown CloseInfoPanel");
     }},
    {"decision",
     [](Game& game) {
       game.SleepIntoDecision();
       game.SleepIntoDecision();
       game.Do("wait 1\nexpect shown decisionPanel");
     }},
    {"dice",
     [](Game& game) {
       game.Do("goto gambling\npress interact\nclick Select3BTN\nslide moneySlider 10\nclick Roll\nwait 4");
     }},
    {"ship's report", SailUntilTheMafiaReport},
    {"catch", [](Game& game) { Fish(game, false); }},
    {"miss", [](Game& game) { Fish(game, true); }},
    {"loot",
     [](Game& game) {
       for (int i = 0; i < 30; ++i) Monk::Instance->LootTime("hell", 9);
       game.Do("recruit 1\nset questnumber int 3\ngoto dungeon\npress interact\nclick DungeonRow1\nwait 0.6");
     }},
    {"fight",
     [](Game& game) {
       game.Do(
           "recruit 2\ngoto warsign\npress interact\nclick EnterDuelBtn\nclick SelectGladiator1\n"
           "click duelObject1\nclick DuelButton\nawait shown arenaHudObj\nwait 2");
     }},
    {"choosing a type",
     [](Game& game) {
       const Gladiator& man = RecruitGladiator({.lvl = 3});
       game.Do("goto " + man.Owner().Name() + "\npress interact\nwait 0.6\nexpect shown gladiatorTypePanel");
     }},
    {"boost",
     [](Game& game) {
       // The stored value counts the days left, so 0 makes today the day of the tournament. Three
       // men are recruited because three are selected.
       game.Do(
           "set tournamentDay int 0\nestate\nrecruit 3\nstrength 20\nwait 2\ngoto warsign\npress interact\n"
           "click EnterTournamentBtn\nclick SelectGladiator1\nclick SelectGladiator2\nclick "
           "SelectGladiator3\n"
           "click TournamentButton\nawait shown boostPanel\nwait 1");
     }},
    {"won",
     [](Game& game) {
       // The same kind of duel as in "fight", but with strength 500 and followed to its end
       // instead of stopping two seconds in.
       game.Do(
           "recruit 2\nstrength 500\ngoto warsign\npress interact\n"
           "click EnterDuelBtn\nclick SelectGladiator1\nclick duelObject1\n"
           "click DuelButton\nawait shown exitBattleInfo\nwait 3");
     }},
};

class EveryOtherScreen : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryOtherScreen, IsReadable) {
  std::set<std::string> problems;
  for (const Screen& screen : kOtherScreens) {
    for (const bool touch : {true, false}) {
      Game game({.touch = touch}, GetParam());
      screen.reach(game);
      // The prefix tells which screen a problem belongs to; neither the size nor the touch setting
      // is added to it.
      AuditEverySize(game, problems, std::string(screen.name) + ": ");
    }
  }
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

// GoogleTest allows only letters, digits and underscores in these names, so a language's name must
// keep to them.
INSTANTIATE_TEST_SUITE_P(Languages, EveryOtherScreen, testing::ValuesIn(kLanguageNames),
                         [](const auto& each) { return std::string(each.param); });

INSTANTIATE_TEST_SUITE_P(Languages, EveryPanel, testing::ValuesIn(kLanguageNames),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace lanista
