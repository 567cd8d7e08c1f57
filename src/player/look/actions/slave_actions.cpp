/*
 * Shows a slave's details and sells him to the player. BuySlave checks money and a free place
 * first, then pays, spawns a gladiator from the slave's data where the figure stands, hides the
 * figure and opens the cage of his group. The quest step comes last and decides whether a tip is
 * needed.
 */
#include "player/look/actions/slave_actions.h"

#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/market/buy_gladiators.h"
#include "gladiators/market/slave.h"
#include "gladiators/market/slave_info_manager.h"
#include "gladiators/market/slave_manager.h"

namespace lanista {

void ShowSlave(Object& figure) { SlaveInfoManager::Instance->OpenSlaveInfoPanel(*figure.Get<Slave>()); }

void BuySlave(Object& figure) {
  const Slave& slave = *figure.Get<Slave>();
  const Cost price{.money = float(slave.slavePrice)};
  if (!CanAfford(slave.Store(), price)) return Warn("You don't have enough money!"_t, {.english = 2});
  if (!GladiatorManager::Instance->FirstFree())
    return Warn("You can't have more gladiators"_t, {.english = 2});

  // Both refusals lie above, so money is taken only when there is a place for him.
  TryPay(slave.Store(), price);
  SpawnNewGladiator({figure.Position(), Heading(figure.Forward())}, slave);
  // The figure is hidden and not destroyed, as slave is still read below for its group and store.
  figure.Hide();
  PlaySfx(Clips().takeCoin, 1);
  SlaveManager::Instance->OpenCage(slave.slaveGroupNumber);
  PlaySfx(Clips().metalCage, 0.4F);
  // Taken before Complete, since afterwards an old tick could not be told from one made by this
  // purchase.
  const bool wasTicked = quest::kBuySlave.IsComplete(slave.Store());
  quest::kBuySlave.Complete(slave.Store());
  // A tick in the quest panel says enough; otherwise tell him where his man went.
  if (wasTicked || !quest::kBuySlave.IsComplete(slave.Store()))
    ShowTip("He walks to your school. Talk to him there to arm and train him."_t, 0.5F);
}

}  // namespace lanista
