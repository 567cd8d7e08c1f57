/*
 * Pieces sit in slots by their number, and a search takes them in that order, passing over empty
 * slots.
 */
#include "gladiators/training/training_registry.h"

#include "gladiators/training/training_object.h"

namespace lanista {

// Compares with an array of nulls, so a piece in use counts too.
bool TrainingRegistry::HasATrainingEquipment() const { return slots != decltype(slots){}; }

TrainingObject* TrainingRegistry::GetEmptyTrainingSlot() const {
  for (TrainingObject* piece : slots) {
    if (piece && !piece->isFull) return piece;
  }
  return nullptr;
}

void TrainingRegistry::Register(TrainingObject& piece) {
  // Slot 1 goes to index 0. A slotValue of 0 wraps to a huge index and is ignored, just as 5 is.
  const auto index = size_t(piece.slotValue - 1);
  if (index < slots.size()) slots[index] = &piece;
}

TrainingRegistry& TrainingRegistryOf(MainStat stat) {
  // Must keep the order of MainStat, whose value is the index.
  TrainingRegistry* const registries[] = {AgilityTraining::Instance, DefenseTraining::Instance,
                                          StrengthTraining::Instance, VitalityTraining::Instance};
  return *registries[size_t(stat)];
}

}  // namespace lanista
