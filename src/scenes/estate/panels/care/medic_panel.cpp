/*
 * Builds the medic's window, with the list of patients on the left and the treatment on the right.
 * AddMedicPanel adds the panel component first, since the row and heal buttons bind to it, and
 * both helpers store their widgets there. The gladiator manager must be filled by then, as the
 * list is sized from it once.
 */
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "gladiators/care/mediscus_panel.h"
#include "gladiators/gladiator_manager.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/care/care_panels.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// Rows start hidden and are numbered from 1. The number goes to SelectMediscus, while the row
// itself is at number - 1 in both panel.gladiator and panel.allButtons, which grow together.
void AddPatients(const art::Box& list, MediscusPanel& panel) {
  for (int number = 1; number <= int(GladiatorManager::Instance->allGladiators.size()); ++number) {
    const art::Node<Button> button =
        art::AddListRow(list, art::Call<&MediscusPanel::SelectMediscus>(panel, number)).button;
    button.Named("SelectMediscus" + std::to_string(number)).Pad({10, 3}).Hidden();
    auto& row = panel.gladiator.Add(button.Owner().Add<MediscusGladiator>());
    button.Icon(Glyph::kHelmet);
    row.gladiatorNameTxT = button.Value().Grow();
    // The gauge only shows health. It is made untouchable so that it does not take the pointer
    // from the row's button.
    row.healthBar = button.Gauge(art::theme::kHealth, 12).Width(70).Untouchable();
    panel.allButtons.Add(button);
  }
  panel.noGladiatorPanel = list.Note("Your school has no gladiators.").Centered().Grow();
}

void AddTreatment(const art::Box& card, MediscusPanel& panel) {
  art::AddMedallion(card.Actions(), art::PersonIcon(art::Role::kMedic), 92);
  card.Text("Choose a gladiator. The medic heals one man a day.").Centered().Grow();
  // The stat starts with an empty figure, and the panel keeps the label.
  panel.healthTxt = art::AddStat(card.Well(), Glyph::kHeart, "Health", "");
  panel.healthButton = card.Primary("Heal", art::Call<&MediscusPanel::HealButton>(panel), Glyph::kVitality);
}

}  // namespace

void AddMedicPanel(Estate& estate) {
  PlayerController& player = estate.player;
  auto& panel = player.medicusPanel->Add<MediscusPanel>();
  const art::Window window =
      art::AddWindow(estate.Panel(player.medicusPanel), "Medic",
                     art::Call<&PlayerController::CloseMedicusPanelButton>(player), 560);
  const art::Box halves = window.body.Row().Content({Align::kAuto, Align::kStretch});
  AddPatients(halves.Well().Gap(4).Width(300), panel);
  AddTreatment(halves.Card().Grow().MinSize(0, 270), panel);
}

}  // namespace lanista::scenes
