/*
 * Hands a recruit to the first free gladiator of the pool; with none free, no name is drawn and
 * nothing changes.
 */
#include "gladiators/market/buy_gladiators.h"

#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/gladiator_name_manager.h"

namespace lanista {

void SpawnNewGladiator(Placement spawnTransform, const Recruit& slave) {
  if (Gladiator* man = GladiatorManager::Instance->FirstFree())
    man->Join(slave, spawnTransform, GladiatorNameManager::Instance->GetRandomGladiatorName());
}

}  // namespace lanista
