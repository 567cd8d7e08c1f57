/*
 * Shows the user interface with made-up content, so that its look can be judged without a running
 * game. Each layout function fills a Pane with fixed texts and numbers, and Sample wraps it in an
 * exhibit that builds the pane in an empty world. The gladiator panel is laid out three times, in
 * Latin, Cyrillic and Chinese script, by handing Sample a different table of phrases. Most buttons
 * get empty handlers, because nothing here reacts to them.
 */
#include <map>

#include "art/items/icons.h"
#include "art/pictures/pictures.h"
#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "exhibit.h"

namespace lanista::gallery {
namespace {

using namespace art;
using enum Glyph;
using Phrases = std::map<std::string_view, std::string_view>;

// Keys must match the English texts of the panel letter for letter, or the label stays English.
// The views point to string literals, so they remain valid for the whole run.
const Phrases kRussian{{"Gladiator", "Гладиатор"},
                       {"Equipment", "Снаряжение"},
                       {"Training", "Тренировка"},
                       {"Potions", "Зелья"},
                       {"Health", "Здоровье"},
                       {"Stamina", "Выносливость"},
                       {"Happiness", "Счастье"},
                       {"Strength", "Сила"},
                       {"Agility", "Ловкость"},
                       {"Defense", "Защита"},
                       {"Vitality", "Живучесть"},
                       {"Bag", "Сумка"},
                       {"Send to rest", "Отправить отдыхать"},
                       {"Sell", "Продать"},
                       {"Set free", "Освободить"}};
const Phrases kChinese{{"Gladiator", "角斗士"},    {"Equipment", "装备"}, {"Training", "训练"},
                       {"Potions", "药水"},        {"Health", "生命"},    {"Stamina", "耐力"},
                       {"Happiness", "幸福"},      {"Strength", "力量"},  {"Agility", "敏捷"},
                       {"Defense", "防御"},        {"Vitality", "活力"},  {"Bag", "背包"},
                       {"Send to rest", "去休息"}, {"Sell", "出售"},      {"Set free", "释放"}};

// A close button that does nothing when pressed.
Handler Close() {
  return {"Close", [] {}};
}

// The bar and the number beside it are separate widgets, so both are set from one value to keep
// them in agreement.
void ShowMeter(const Meter& meter, int value) {
  meter.bar->SetValue(float(value));
  meter.value->SetText(std::to_string(value));
}

void GladiatorPanel(const Pane& screen) {
  const Window window = AddWindow(screen, "Gladiator", Close(), 700);
  Tabs tabs(window.body);
  // Only this first page gets content. The other two exist to show their tabs.
  const Box page = tabs.AddPage("GearTab", "Equipment", kHelmet).Columns();
  tabs.AddPage("TrainingTab", "Training", kStrength);
  tabs.AddPage("PotionsTab", "Potions", kPotion);

  const Box stats = page.Card();
  AddSection(stats, Verbatim("Spiculus"), kLaurel);
  // The three meters show a high, a middling and a nearly empty bar.
  ShowMeter(AddMeter(stats, kHeart, "Health", theme::kHealth), 82);
  ShowMeter(AddMeter(stats, kStamina, "Stamina", theme::kStamina), 45);
  ShowMeter(AddMeter(stats, kHappiness, "Happiness", theme::kProgress), 7);
  stats.Rule();
  // The values differ in length and form, with a fraction and three digits among them, and the
  // last two show the good and bad colors.
  AddStat(stats, kStrength, "Strength", "24");
  AddStat(stats, kAgility, "Agility", "17.5");
  AddStat(stats, kDefense, "Defense", "112").Colored(theme::kGood);
  AddStat(stats, kVitality, "Vitality", "9").Colored(theme::kBad);

  const Box gear = page.Card();
  const Box worn = gear.Row(6).Content(anchor::kCenter);
  for (const Glyph hint : {kHelmet, kChest, kArm, kLeg, kSword, kShield}) AddCell(worn, {}, 46, hint);
  AddSection(gear, "Bag", kBag);
  const Box bag = gear.Grid(6).Content(anchor::kCenter);
  // The first cells show icon number 3 of each kind that comes before kSyringe, and the rest of
  // the 18 stay empty. The cell at index 2 is the chosen one, so plain, chosen and empty cells
  // appear together.
  for (int i = 0; i < 18; ++i) {
    const Cell cell = AddCell(bag);
    if (i < int(ItemKind::kSyringe)) cell.picture->SetSprite(ItemIcon(ItemKind(i), 3));
    cell.button->SetChosen(i == 2);
  }

  const Box actions = window.body.Actions();
  actions.Primary("Send to rest", {}, kSleep);
  actions.Secondary("Sell", {}, kCoin);
  // Switched off to show how a disabled button looks beside the others.
  actions.Primary("Set free", {}, kLock)->SetInteractable(false);
}

void ShipPanel(const Pane& screen) {
  const Window window = AddWindow(screen, "Trade by sea", Close());
  const Box top = window.body.Row();
  const auto pins = AddSeaChart(top, 500, [](int) { return Handler{}; });
  // Comparing addresses finds the pin at index 3 without a counter. This works only because the
  // loop goes through the pins by reference; a copy would never match. The gold pin is the port
  // that the card beside the chart names with kPorts[3].
  for (const Node<Button>& pin : pins) pin.Tinted(&pin == &pins[3] ? kGold : kWallRed);
  const Box port = top.Card().Width(200).At(anchor::kFill);
  port.Heading(Verbatim(kPorts[3].name)).Centered();
  AddBadge(port, "Dangerous", theme::kBad, kSkull);
  AddStat(port, kMoon, "Nights", "3");
  AddStat(port, kSwords, "Power", "140");
  port.Note("Pirates keep to this coast. A weak ship may lose its cargo.");
  port.Spacer();
  port.Primary("Set sail", {}, kShip);
  const AmountSlider cargo = AddAmountSlider(window.body, ResourceIcon(Resource::kOil));
  // The maximum is set first, so that 12 lies within the range when it is set. The two labels are
  // written separately and have to repeat the slider's numbers.
  cargo.slider->SetMax(40);
  cargo.slider->SetValue(12);
  cargo.value->SetText("12");
  cargo.max->SetText("40");
}

void NewSchoolPanel(const Pane& screen) {
  const Window window = AddWindow(screen, "Found a school", Close(), 640);
  const Box emblems = window.body.Columns();
  // Emblems are numbered from 1, so the loop includes kEmblemCount. Only number 2 keeps its mark.
  for (int number = 1; number <= kEmblemCount; ++number) {
    const Choice choice = AddChoice(emblems, {});
    choice.button.Icon(Emblem(number), 64);
    choice.mark.Owner().SetActive(number == 2);
  }
  const Box fields = window.body.Columns();
  fields.Field("Name of the school");
  fields.Select({"English", "Deutsch"});
  fields.Check("Full screen")->SetOn(true);

  const Box lower = window.body.Row().Content(anchor::kLeft);
  // Multiplying the shape by one number scales the poster without changing its proportions.
  lower.Picture(Poster(12), kPosterShape * 45.0F);
  const Box list = lower.Scroll(180).Grow();
  for (const char* name : {"Spiculus", "Flamma", "Priscus", "Verus", "Tetraites", "Carpophorus"}) {
    const Choice row = AddListRow(list, {});
    row.button.Value(name).Grow();
    AddAmount(row.button, kSwords, "120");
    // Marks one row as chosen: Flamma is the only name here that starts with F.
    row.mark.Owner().SetActive(name[0] == 'F');
  }
  const Box offer = lower.Card().Width(170).At(anchor::kFill).Content(anchor::kCenter);
  AddMedallion(offer, kHouse);
  offer.Heading("Bath house");
  AddCosts(offer, {{ResourceIcon(Resource::kCoins), 250}, {ResourceIcon(Resource::kWood), 15}});
  offer.Primary("Build");
}

// Puts the parts of the game's overlay on one screen, key hints and touch controls together, to
// show whether they get in each other's way. Offsets count from the anchor, so parts on the right
// or at the bottom use negative numbers to move inward.
void Hud(const Pane& screen) {
  const Box purse = AddPlate(screen).At(anchor::kTopLeft, {8, 8});
  purse.Icon(Emblem(1), 30);
  // Runs over the resources from the first up to and including kWine, so the order of that enum
  // decides what the purse shows.
  for (int good = 0; good <= int(Resource::kWine); ++good)
    AddAmount(purse, ResourceIcon(Resource(good)), "125");
  AddAmount(AddPlate(screen).At(anchor::kTopRight, {-8, 8}), kSun, "9:10");
  const Box notices = screen.Column().At(anchor::kTop, {0, 56});
  AddPopUp(notices, Notice::kWarning, "Not enough material to do this");
  AddPopUp(notices, Notice::kTip,
           "A tired gladiator trains badly. Send him to rest before the next day's games.");
  AddPopUp(notices, Notice::kQuest, "Buy your first slave");
  screen.Icon(kCrosshairBig, 28).At(anchor::kCenter);
  // Placed 60 away from the center, so the prompt doesn't cover the crosshair.
  AddPopUp(screen, Notice::kPrompt, "Press \"E\" to talk").plate.At(anchor::kCenter, {0, 60});
  const Box keys = AddPlate(screen).At(anchor::kBottom, {0, -8});
  AddKeyHint(keys, "Tab", "Bag");
  AddKeyHint(keys, "G", "Drop");
  const Box tooltip = AddTooltip(screen).At(anchor::kLeft, {16, 20});
  tooltip.Heading("Gladius");
  AddStat(tooltip, kSword, "Damage", "24");
  AddJoystick(screen, "x", "y").At(anchor::kBottomLeft, {8, -8});
  AddTouchButton(screen, "interact", kHand, 72).At(anchor::kBottomRight, {-30, -100});
  AddTouchButton(screen, "jump", kJump, 56, "Jump").At(anchor::kBottomRight, {-110, -30});
  AddRoundButton(screen, {}, kGear).At(anchor::kTopRight, {-8, 50});
}

Exhibit Sample(std::string name, void (*layOut)(const Pane&), const Phrases& phrases = {}) {
  // The table is captured by copy, since the default argument is gone once Sample returns, while
  // the build function runs much later. Texts that the table lacks are left as they are, so an
  // empty table leaves the whole panel in English.
  const auto translate = [phrases](Label& label, std::string_view english) {
    if (phrases.contains(english)) label.SetText(phrases.at(english));
  };
  return {.name = "panel-" + name,
          .build = [=](World& world) { layOut(Pane(world.Root(), {.translate = translate})); },
          .floor = true};
}

const Wing kPanels([](Exhibits& all) {
  all.insert(all.end(), {Sample("latin", GladiatorPanel), Sample("cyrillic", GladiatorPanel, kRussian),
                         Sample("chinese", GladiatorPanel, kChinese), Sample("ship", ShipPanel),
                         Sample("school", NewSchoolPanel), Sample("hud", Hud)});
});

}  // namespace
}  // namespace lanista::gallery
