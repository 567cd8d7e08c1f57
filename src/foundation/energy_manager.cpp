/*
 * Shows the energy for a few seconds, on request or at a button press, and keeps it within its
 * range.
 */
#include "foundation/energy_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "engine/input/input_state.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace lanista {

void EnergyManager::ShowEnergyPanel() {
  energy = std::max(energy, 0);
  energySlider->SetValue(float(energy));
  sliderPercent->SetText(Plain(energy));
  energyPanel->SetBool("on", true);
  CallLater(&EnergyManager::CloseEnergyPanel, 3);
}

void EnergyManager::CloseEnergyPanel() { energyPanel->SetBool("on", false); }

void EnergyManager::OnFrame() {
  // While the panel is on, further presses do not queue more closing calls.
  if (Input().ButtonDown("energy") && !energyPanel->GetBool("on")) ShowEnergyPanel();
  // Other classes change energy directly, so it is brought back into range here.
  energy = std::clamp(energy, 0, kFull);
}

}  // namespace lanista
