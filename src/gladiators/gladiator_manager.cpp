/*
 * Treats the fixed pool as the school's roll: a shown object is a man, a hidden one a free place.
 */
#include "gladiators/gladiator_manager.h"

#include "gladiators/gladiator.h"

namespace lanista {

std::vector<Gladiator*> GladiatorManager::Active() const {
  std::vector<Gladiator*> active;
  for (Gladiator* gladiator : allGladiators) {
    if (gladiator->Owner().IsShown()) active.push_back(gladiator);
  }
  return active;
}

Gladiator* GladiatorManager::FirstFree() const {
  for (Gladiator* gladiator : allGladiators) {
    if (!gladiator->Owner().IsShown()) return gladiator;
  }
  return nullptr;
}

void GladiatorManager::SaveAll() {
  for (Gladiator* gladiator : Active()) gladiator->Save();
}

void GladiatorManager::LoadAll() {
  // Goes through the hidden objects too, since Load is what shows a stored man and frees a place
  // without one.
  for (Gladiator* gladiator : allGladiators) gladiator->Load();
}

void GladiatorManager::EndDay() {
  // Pool order decides who eats first when stocks run short.
  for (Gladiator* gladiator : Active()) {
    if (gladiator->myPotionItem) gladiator->ResetGladiatorPotion();
    gladiator->Feed();
  }
}

}  // namespace lanista
