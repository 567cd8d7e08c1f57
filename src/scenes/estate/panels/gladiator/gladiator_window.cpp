/*
 * Builds the gladiator's window: a header with his name, type and level, four tabs with a page
 * each, and two questions that can cover them. Three components share the panel's object, and the
 * builders store labels, bars and buttons in their fields. Control comes back through handlers
 * bound to the components when a tab or button is pressed. The header has to come before the
 * questions, because the one about the name takes the header's name label.
 */
#include "scenes/estate/panels/gladiator/gladiator_window.h"

#include "art/ui/blocks.h"
#include "gladiators/panel/gladiator_panel.h"
#include "gladiators/panel/gladiator_sheet.h"
#include "gladiators/panel/gladiator_type_choice.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/gladiator/parts.h"

namespace lanista::scenes {
namespace {

using art::Call;
using art::Glyph;

// Gives the button that asks for a new name.
Button& AddHeader(const art::Box& row, GladiatorPanel& panel, GladiatorSheet& sheet,
                  GladiatorTypeChoice& choice) {
  // Its click stays unset here, since the question it opens is built later, over the pages.
  Button& rename = row.IconButton(Glyph::kScroll, {"RenameButton"});
  const art::Box who = row.Column(0).Grow();
  panel.gladiatorCanvasNameTxt = who.Value().TextSize(19);
  choice.availablegladiatorType = who.Note().Colored(art::theme::kAccent);

  const art::Box rank = row.Column(2).Width(190);
  sheet.gladiatorLevelTxt = art::AddStat(rank, Glyph::kLaurel, "Level");
  const art::Meter experience = art::AddMeter(rank, Glyph::kStar, {}, art::theme::kProgress);
  sheet.expSlider = experience.bar;
  sheet.gladiatorExpTxt = experience.value;
  return rename;
}

void AddPages(const art::Box& column, GladiatorPanel& panel, GladiatorSheet& sheet) {
  const art::Box bar = column.Columns(4);
  const art::Box pages = column.Stack().Height(290);
  // Adds a tab to the bar and a hidden page to the stack, stores both in the panel's fields, and
  // gives the page to be filled. The pages share the same place, so two shown at once would
  // overlap.
  const auto addPage = [&](Wire<Button>& tab, Wire<Object>& page, const art::Caption& caption, Glyph glyph,
                           art::Handler handler) {
    tab = art::AddTab(bar, caption, std::move(handler), glyph).button;
    const art::Box content = pages.Column().At(anchor::kFill).Hidden();
    page = content;
    return content;
  };
  using Panel = GladiatorPanel;
  FillCharacterPage(addPage(panel.characterButton, panel.characterPanel, "Gear", Glyph::kHelmet,
                            Call<&Panel::CharacterButton>(panel)),
                    panel, sheet);
  FillStatsPage(
      addPage(panel.statsButton, panel.statsPanel, "Stats", Glyph::kSwords, Call<&Panel::StatsButton>(panel)),
      sheet);
  FillTrainingPage(addPage(panel.trainingButton, panel.trainPanel, "Training", Glyph::kStrength,
                           Call<&Panel::TrainButton>(panel)),
                   panel, sheet);
  FillBrainPage(
      addPage(panel.brainBtn, panel.brainPanel, "Spirit", Glyph::kPotion, Call<&Panel::BrainButton>(panel)));
}

}  // namespace

void AddGladiatorPanel(Estate& estate) {
  PlayerController& player = estate.player;
  auto& panel = player.gladiatorPanel->Add<GladiatorPanel>();
  auto& sheet = player.gladiatorPanel->Add<GladiatorSheet>();
  auto& choice = player.gladiatorPanel->Add<GladiatorTypeChoice>();
  // These three types are open from the start; Retiarius and Dimachaerus are not set here.
  choice.boolMurmillo = choice.boolHoplomachus = choice.boolGallus = true;

  const art::Window window = art::AddWindow(estate.Panel(player.gladiatorPanel), "Gladiator",
                                            Call<&PlayerController::CloseGladiatorPanel>(player), 550);
  const art::Box layers = window.body.Stack();
  const art::Box column = layers.Column().At(anchor::kFill);
  Button& rename = AddHeader(column.Row(), panel, sheet, choice);
  AddPages(column, panel, sheet);
  // Added after the column, so that both questions lie on top of the pages in the stack.
  AddTypeQuestion(layers, choice);
  rename.onClick = AddNameQuestion(layers, *panel.gladiatorCanvasNameTxt);
}

}  // namespace lanista::scenes
