/*
 * Puts the alchemist at his stall and builds the window in which potions are brewed. AddAlchemist
 * adds the panel component first, because the handlers bind to it, and then fills the window from
 * top to bottom: the kind of potion, its power, the recipe and the brew button. Each helper stores
 * its widgets in the panel, and those kept in lists are found by their place, so the order of the
 * calls matters.
 */
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "foundation/items/item_manager.h"
#include "gladiators/care/alchemist_panel.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/care/care_panels.h"

namespace lanista::scenes {
namespace {

using art::Resource;
using Panel = AlchemistPanel;

void AddKinds(const art::Pane& body, Panel& panel) {
  const art::Box kinds = body.Columns();
  // Adds one choice and appends its mark to panel.selected. The place in that list follows the
  // order of the calls below: Defense 0, Vitality 1, Strength 2, Agility 3. Moving a call shifts
  // the marks without touching the handlers.
  const auto add = [&](art::Handler handler, std::string_view potionName, const art::Caption& stat) {
    const art::Choice kind = art::AddChoice(kinds, std::move(handler));
    // The potion is dereferenced at once, so the item manager must exist and know each name passed
    // in below.
    kind.button.Icon(ItemManager::Instance->Potion(potionName)->itemIcon, 54);
    kind.button.Text(stat).Centered();
    panel.selected.Add(kind.mark);
  };
  add(art::Call<&Panel::DefenseButton>(panel), "bluepotion3", "Defense");
  add(art::Call<&Panel::VitalityButton>(panel), "greenpotion3", "Vitality");
  add(art::Call<&Panel::StregthButton>(panel), "redpotion3", "Strength");
  add(art::Call<&Panel::AgilityButton>(panel), "yellowpotion3", "Agility");
}

void AddPower(const art::Pane& body, Panel& panel) {
  const art::Box line = body.Row();
  line.Heading("Potion power");
  const art::AmountSlider power = art::AddAmountSlider(line, {}, false);
  power.row.Grow();
  // The maximum is set before the value, so that the starting power of 1 is placed in the slider's
  // final range.
  power.slider->SetMax(Panel::kHighestPower);
  power.slider->SetValue(1);
  panel.potionPowerSlider = power.slider;
  panel.potionPowerPercent = power.value.Colored(art::theme::kGood);
}

// Draws a small table with a line each for the flowers, the amounts needed and the amounts owned,
// and with one column per flower.
void AddRecipe(const art::Pane& body, Panel& panel) {
  const art::Box table = body.Well().Gap(2);
  // The caption has a fixed width and the cells share what is left, so a flower and its two
  // figures stand under each other in all three lines.
  const auto addLine = [&table](const art::Caption& caption, float height) {
    const art::Box line = table.Row().Height(height);
    line.Note(caption).Width(130);
    return line.Columns().Grow();
  };
  const art::Box flowers = addLine("The farmer sells flowers.", 58);
  table.Rule();
  const art::Box needed = addLine("The recipe needs", 24);
  const art::Box owned = addLine("You own", 24);
  // Named as on the farmer's shelf, where they stand in another order.
  const std::pair<Resource, const char*> kFlowers[] = {{Resource::kBlueFlower, "Cornflower"},
                                                       {Resource::kRedFlower, "Poppy"},
                                                       {Resource::kPurpleFlower, "Violet"},
                                                       {Resource::kGreenFlower, "Hellebore"}};
  // One pass adds a cell to each of the three lines, so the lists stay in step: index 0 is the
  // blue flower in both neededCountTxt and ownedTxt, and index 3 the green one. A reordered table
  // reorders both lists.
  for (const auto& [flower, name] : kFlowers) {
    const art::Box cell = flowers.Column(0).Content(anchor::kTop);
    cell.Row().Content(anchor::kCenter).Icon(art::ResourceIcon(flower), 38);
    cell.Note(name).Centered();
    panel.neededCountTxt.Add(needed.Value().Centered().Colored(art::theme::kAccent).Named("neededCountTxt"));
    panel.ownedTxt.Add(owned.Value().Centered().Named("ownedTxt"));
  }
}

}  // namespace

void AddAlchemist(Estate& estate) {
  AddStandingPerson(estate, {.role = art::Role::kAlchemist,
                             .at = estate.town.forum.alchemist.keeper,
                             .tag = "alchemist",
                             .name = "Alchemist"_t});

  PlayerController& player = estate.player;
  // The component sits on the same object that the window is laid on below.
  auto& panel = player.alchemistpanel->Add<Panel>();
  const art::Window window =
      art::AddWindow(estate.Panel(player.alchemistpanel), "Alchemist",
                     art::Call<&PlayerController::CloseAlchemistPanelButton>(player), 560);
  window.body.Note("A potion raises one of a gladiator's stats until the night.").Centered();
  AddKinds(window.body, panel);
  AddPower(window.body, panel);
  AddRecipe(window.body, panel);
  window.body.Actions().Primary("Brew", art::Call<&Panel::BuildPotion>(panel), art::Glyph::kPotion);
}

}  // namespace lanista::scenes
