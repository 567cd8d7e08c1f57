#include "play/monkey.h"

#include <nlohmann/json.hpp>

#include "drive/ui_survey.h"
#include "engine/core/number_text.h"
#include "engine/render/outline.h"
#include "engine/ui/control.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr const char* kButtons[] = {
    "interact", "drop",   "splash",       "clickusebtn", "escape",        "timepanel",        "backpackbtn",
    "shrink",   "nofish", "spacebarfish", "fishclick",   "exitbattlebtn", "changearenacamera"};
constexpr const char* kKeys[] = {"E", "Q", "I", "T",   "X",     "C",      "V",
                                 "B", "N", "M", "Tab", "Space", "Escape", "Enter"};

}  // namespace

void Monkey::Act() {
  const bool held = !InEstate() || PlayerController::Instance->freezed;
  const int roll = random_.IntExclusive(0, 100);
  if (roll < 8) {
    Try(std::string("press ") + random_.Pick(kButtons));
  } else if (roll < 14) {
    Try(std::string("key ") + random_.Pick(kKeys));
  } else if (roll < 24) {
    Try("axis Vertical " + Plain(random_.IntInclusive(-1, 1)));
    game_.Wait(random_.Range(0, 4));
    Try("axis Vertical 0");
  } else if (held) {
    PressSomething();
  } else {
    VisitSomething();
  }
}

bool Monkey::GetFree() {
  // Long enough for the longest fight.
  for (int second = 0; second < 900; ++second) {
    if (!InEstate()) game_.Reload();
    const PlayerController& player = *PlayerController::Instance;
    if (!player.freezed) return game_.GetWorld().TimeScale() == 1;
    if (player.decisionPanel->IsShown() && !player.inventoryObj->IsShown()) {
      PressSomething("decisionPanel");
    } else {
      Try(player.inventoryObj->IsShown() && second % 2 == 1 ? "press backpackbtn" : "key Escape");
    }
    Try("press exitbattlebtn");
    game_.Wait(1);
  }
  return false;
}

void Monkey::VisitSomething() {
  const std::vector<Outline*> usable = game_.GetWorld().FindAll<Outline>();
  const Object& thing = random_.Pick(usable)->Owner();
  Try("goto " + (thing.Tag().empty() ? thing.Name() : thing.Tag()));
  Try("press interact");
}

void Monkey::PressSomething(std::string_view within) {
  const UiSurvey survey(game_.GetWorld());
  std::vector<Vec2> points;
  for (const PlacedWidget& placed : survey.Visible()) {
    const Widget& widget = *placed.widget;
    if (!IsPressable(widget) || widget.Owner().Path().find(within) == std::string::npos) continue;
    if (const std::optional<Vec2> point = survey.FreePoint(widget)) points.push_back(*point);
  }
  if (points.empty()) return game_.Wait(0.5);
  const Vec2 point = random_.Pick(points);
  game_.PressPointer(point);
  game_.ReleasePointer(point + Vec2(random_.Chance(0.3F) ? random_.Range(-100, 100) : 0, 0));
}

void Monkey::Try(const std::string& command) { game_.Answer(command); }

}  // namespace lanista
