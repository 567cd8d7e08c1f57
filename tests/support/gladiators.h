#pragma once

#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/gladiator_name_manager.h"
#include "gladiators/routine/gladiator_poop.h"
#include "gladiators/routine/idle_manager.h"

namespace lanista {

// Puts a man into the school of a running Game, free of charge and already at his idle spot. His bowels are
// far from full, so that he does only what the test asks.
//   Gladiator& man = RecruitGladiator({.lvl = 3, .mainStrength = 8});
inline Gladiator& RecruitGladiator(const Recruit& recruit = {}) {
  Gladiator& man = *GladiatorManager::Instance->FirstFree();
  std::string name = GladiatorNameManager::Instance->GetRandomGladiatorName();
  man.Owner().Show();
  man.Join(recruit, man.myIdle->place, std::move(name));
  man.gladiatorPoop->poopTimer = -1e4F;
  return man;
}

}  // namespace lanista
