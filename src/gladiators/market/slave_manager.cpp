/*
 * Shows one random figure per cage, opens the doors, and tells whether a figure now on show can be
 * paid for. The figures' own shown state is what records the day's choice.
 */
#include "gladiators/market/slave_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundation/cost.h"
#include "gladiators/market/slave.h"

namespace lanista {

void SlaveManager::RandomSlaveOpen() {
  for (const std::vector<Object*>& group : slaveGroup) {
    for (Object* figure : group) figure->Hide();
    Random().Pick(group)->Show();
  }
  for (Animator* door : cage) door->SetBool("open", false);
}

bool SlaveManager::HasAffordableSlave() const {
  for (const std::vector<Object*>& group : slaveGroup) {
    for (const Object* figure : group) {
      if (figure->IsShown() && CanAfford(Store(), {.money = float(figure->Get<Slave>()->slavePrice)}))
        return true;
    }
  }
  return false;
}

// Cage 1 is entry 0, so number must be at least 1.
void SlaveManager::OpenCage(int number) { cage[size_t(number - 1)].SetBool("open", true); }

}  // namespace lanista
