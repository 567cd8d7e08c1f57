/*
 * Copies one slave's values into the labels and then shows the panel, so the figures of the man
 * before him do not appear. The texts are a snapshot: if the slave is drawn anew, the card needs
 * another call.
 */
#include "gladiators/market/slave_info_manager.h"

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "gladiators/market/slave.h"

namespace lanista {

void SlaveInfoManager::OpenSlaveInfoPanel(const Slave& slave) {
  healthValue->SetText(Plain(slave.health));
  lvlValue->SetText(Plain(slave.lvl));
  expValue->SetText(Plain(slave.exp));
  mDefValue->SetText(Plain(slave.mainDefense));
  mAgiValue->SetText(Plain(slave.mainAgility));
  mStreValue->SetText(Plain(slave.mainStrength));
  mVitValue->SetText(Plain(slave.mainVitality));
  happinessValue->SetText(Plain(slave.happiness));
  staminaValue->SetText(Plain(slave.stamina));
  courageValue->SetText(Plain(slave.courage));
  slavePriceValue->SetText(Plain(slave.slavePrice));
  slaveInfoPanel->Show();
}

}  // namespace lanista
