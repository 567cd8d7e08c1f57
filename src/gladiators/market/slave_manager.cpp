#include "gladiators/market/slave_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace lanista {

void SlaveManager::RandomSlaveOpen() {
  for (const std::vector<Object*>& group : slaveGroup) {
    for (Object* figure : group) figure->Hide();
    Random().Pick(group)->Show();
  }
  for (Animator* door : cage) door->SetBool("open", false);
}

void SlaveManager::OpenCage(int number) { cage[size_t(number - 1)].SetBool("open", true); }

}  // namespace lanista
