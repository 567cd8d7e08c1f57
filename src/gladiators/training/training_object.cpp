/*
 * A strength or defense piece registers anew each time it is enabled, so the last one enabled
 * holds a shared slot.
 */
#include "gladiators/training/training_object.h"

#include "gladiators/training/training_registry.h"

namespace lanista {

void TrainingObject::OnEnabled() {
  if (kind == MainStat::kStrength || kind == MainStat::kDefense) TrainingRegistryOf(kind).Register(*this);
}

}  // namespace lanista
