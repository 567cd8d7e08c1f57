#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/ui_survey.h"
#include "engine/render/outline.h"
#include "engine/ui/button.h"
#include "foundation/text/language.h"
#include "play/monkey.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr Resolution kScreens[] = {{1920, 1080}, {2400, 1080}, {800, 500}};

// Uses everything in the town, presses every button that this brings up, and audits each screen on the way.
class Tour {
 public:
  explicit Tour(Game& game) : game_(game), monkey_(game, 1) {}

  void VisitAll() {
    std::set<std::string> things{"Gladiator1"};
    for (const Outline* usable : game_.GetWorld().FindAll<Outline>()) things.insert(usable->Owner().Tag());
    things.erase("");
    for (const std::string& thing : things) Visit({"goto " + thing, "press interact"});
    for (const char* button : {"backpackbtn", "timepanel", "escape"}) Visit({std::string("press ") + button});
  }

  std::set<std::string> problems;
  int screensSeen = 0;

 private:
  void Visit(const std::vector<std::string>& opening) {
    std::set<const Widget*> pressed;
    for (size_t before = 1; std::exchange(before, pressed.size()) != pressed.size();) {
      for (const std::string& command : opening) game_.Answer(command);
      Audit();
      while (PlayerController::Instance->freezed && PressSomethingNew(pressed)) Audit();
      ASSERT_TRUE(monkey_.GetFree()) << opening.front();
    }
  }

  // The last first, so that a tab's page is gone through before the next tab is opened.
  bool PressSomethingNew(std::set<const Widget*>& pressed) {
    const UiSurvey survey(game_.GetWorld());
    const std::vector<PlacedWidget> visible = survey.Visible();
    for (auto placed = visible.rbegin(); placed != visible.rend(); ++placed) {
      const Widget& widget = *placed->widget;
      const std::string& name = widget.Owner().Name();
      const bool leaves =
          name.find("Clos") != std::string::npos || name == "YesBtn" || name.starts_with("Slot");
      if (leaves || !dynamic_cast<const Button*>(&widget) || !IsPressable(widget)) continue;
      const std::optional<Vec2> point = survey.FreePoint(widget);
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
    for (const Resolution screen : kScreens) {
      game_.display.screen = screen;
      game_.Step();
      for (const std::string& problem : game_.Audit()) problems.insert(problem);
    }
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
    EXPECT_GT(tour.screensSeen, 100);
    for (const std::string& problem : tour.problems) ADD_FAILURE() << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPanel, testing::ValuesIn(kLanguageNames),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace lanista
