/*
 * Declares the card for one slave at a time, whose labels are filled on opening and left alone on
 * closing.
 */
#pragma once

#include "engine/core/object.h"

namespace lanista {

class Label;
class Slave;

// The card about the slave in sight.
class SlaveInfoManager : public Manager<SlaveInfoManager> {
 public:
  // The slave is only read during the call, and no reference to him is kept.
  void OpenSlaveInfoPanel(const Slave& slave);
  // Hides the panel only; the old texts stay until the next opening overwrites them.
  void CloseSlaveInfoPanel() { slaveInfoPanel->Hide(); }

  Wire<Object> slaveInfoPanel{this, "slaveInfoPanel"};
  Wire<Label> healthValue{this, "healthValue"};
  Wire<Label> lvlValue{this, "lvlValue"};
  Wire<Label> expValue{this, "expValue"};
  Wire<Label> mDefValue{this, "mDefValue"};
  Wire<Label> mAgiValue{this, "mAgiValue"};
  Wire<Label> mStreValue{this, "mStreValue"};
  Wire<Label> mVitValue{this, "mVitValue"};
  Wire<Label> happinessValue{this, "happinessValue"};
  Wire<Label> staminaValue{this, "staminaValue"};
  Wire<Label> courageValue{this, "courageValue"};
  Wire<Label> slavePriceValue{this, "slavePriceValue"};
};

}  // namespace lanista
