/*
 * Opens a gladiator's panel together with the inventory, unless his state has him bound for the
 * toilet or bed; a refusal returns before anything has changed.
 */
#include "player/look/actions/gladiator_actions.h"

#include "foundation/audio_manager.h"
#include "foundation/messages/messages.h"
#include "gladiators/gladiator.h"
#include "player/look/player_ray.h"
#include "player/panels/player_controller.h"

namespace lanista {

// The choice is kept in _savedGladiator, because _gladiator is set anew from the ray each frame
// and is lost when the look moves on.
void OpenGladiatorPanel(Object& body) {
  Gladiator& gladiator = *body.Get<Gladiator>();
  const GladiatorEnum state = gladiator.myEnum;
  if (state == GladiatorEnum::Toilet || state == GladiatorEnum::ReadyToilet)
    return Warn("Gladiator needs to go to the toilet"_t, {2, 2});
  if (state == GladiatorEnum::ReadyBed) return Warn("Gladiator going to bed for sleep"_t, {2, 2});

  // First, because the panel fills itself from him as it is shown.
  PlayerRay::Instance->_savedGladiator = &gladiator;
  PlayerController& player = *PlayerController::Instance;
  player.ShowPanel(*player.gladiatorPanel);
  player.OpenInventory();
  PlaySfx(Clips().gladiatorPanelChange, 0.7F, 0.3F);
}

}  // namespace lanista
