/*
 * Switches between the four tabs of the gladiator panel and copies the open gladiator's gear, name
 * and type into its widgets. He is looked up through OpenGladiator at each call, so the panel
 * keeps no man of its own. SetGladiatorInventory also refreshes the training tab, and OnFrame
 * closes the panel when he is no longer live.
 */
#include "gladiators/panel/gladiator_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/items/slot.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/training_panel.h"
#include "player/look/player_ray.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

// Each flag here is assigned, true or false, so nothing stays from the gladiator shown before. A
// Dimachaerus takes a dagger in either hand; a Gallus takes a spear or an axe and none of these
// off hand items.
void SetAcceptance(GladiatorType type, Slot& weapon, Slot& offHand) {
  using enum GladiatorType;
  weapon.sword = type == Slave || type == Murmillo;
  weapon.spear = type == Retiarius || type == Hoplomachus || type == Gallus;
  weapon.axe = type == Gallus;
  weapon.dagger = offHand.dagger = type == Dimachaerus;
  offHand.shield = type == Murmillo || type == Hoplomachus;
  offHand.net = type == Retiarius;
}

}  // namespace

// Null when no gladiator is saved, so callers check it first.
Gladiator* OpenGladiator() { return PlayerRay::Instance->_savedGladiator; }

void GladiatorPanel::SetGladiatorInventory() {
  const Gladiator* man = OpenGladiator();
  if (!man) return;
  SetAcceptance(man->gladiatorEnum, *swordSlot, *shieldSlot);
  const Equipment& gear = man->equipment;
  helmetSlot->Hold(gear[GearPlace::kHelmet]);
  armorSlot->Hold(gear[GearPlace::kArmor]);
  legSlot->Hold(gear[GearPlace::kLeg]);
  armSlot->Hold(gear[GearPlace::kArm]);
  swordSlot->Hold(gear.InHand(Hand::kRight));
  shieldSlot->Hold(gear.InHand(Hand::kLeft));
  gladiatorCanvasNameTxt->SetText(man->gladiatorName);
  trainingPanel->TrainingPanelOn();
}

void GladiatorPanel::CharacterButton() {
  OpenPanels(*characterPanel, *characterButton);
  ButtonSfx();
}

void GladiatorPanel::StatsButton() {
  OpenPanels(*statsPanel, *statsButton);
  SetGladiatorInventory();
  ButtonSfx();
}

void GladiatorPanel::TrainButton() {
  OpenPanels(*trainPanel, *trainingButton);
  trainingPanel->TrainingPanelOn();
  ButtonSfx();
}

void GladiatorPanel::BrainButton() {
  OpenPanels(*brainPanel, *brainBtn);
  ButtonSfx();
}

void GladiatorPanel::ButtonSfx() { PlaySfx(Clips().btnDistinct, 0.5F); }

// An auction can take him while his panel is open, and gear given to him then would be lost.
void GladiatorPanel::OnFrame() {
  const Gladiator* man = OpenGladiator();
  if (man && !man->IsLive()) PlayerController::Instance->CloseGladiatorPanel();
}

void GladiatorPanel::OpenPanels(Object& panel, const Button& btn) {
  for (const auto* page : {&characterPanel, &statsPanel, &trainPanel, &brainPanel}) (*page)->Hide();
  for (Button* tab : {characterButton.Get(), statsButton.Get(), trainingButton.Get(), brainBtn.Get()}) {
    // Buttons are matched by address, so btn has to be one of these four. The open tab cannot be
    // pressed again.
    tab->SetInteractable(tab != &btn);
    tab->SetChosen(tab == &btn);
  }
  panel.Show();
}

}  // namespace lanista
