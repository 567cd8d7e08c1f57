/*
 * The two tests are independent: one looks for a Gladiator on the object that enters, the other
 * reads its tag.
 */
#include "gladiators/routine/water_collider.h"

#include "engine/physics/collider.h"
#include "gladiators/gladiator.h"

namespace lanista {

void WaterCollider::OnTriggerEnter(Collider& other) {
  if (Gladiator* gladiator = other.Owner().Get<Gladiator>()) gladiator->WakeUp();
  if (other.Tag() == "feces") other.Owner().Destroy();
}

}  // namespace lanista
