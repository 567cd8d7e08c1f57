#pragma once

#include "engine/core/component.h"

namespace lanista {

class Animator;

// Knows whether the player is in the school, on the farm or in town. Each has its own panel at the top of the
// screen, which is down while its animator's "on" is set.
class PlayerInLudusManager : public Manager<PlayerInLudusManager> {
 public:
  void PlayerEnterLudus() { playerInLudus = true; }
  void PlayerExitLudus() { playerInLudus = false; }
  void PlayerEnterFarm() { playerInFarm = true; }
  void PlayerExitFarm() { playerInFarm = false; }
  void TopPanelClose();

  void OnFrame() override;

  bool playerInLudus = true;
  bool playerInFarm = false;
  Wire<Animator> ludusTopPanelAnim{this, "ludusTopPanelAnim"};
  Wire<Animator> farmTopPanelAnim{this, "farmTopPanelAnim"};
  Wire<Animator> moneyInfoPanel{this, "moneyInfoPanel"};

 private:
  void ludusanimdelayer() { ludusAnimDelay = false; }

  bool ludusAnimDelay = false;
};

// On a trigger at one side of a gate of the school: swaps the zone and its panel as the player passes.
class LudusPanelControl : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  // It lies on the school's side.
  bool ludusPanelOn = false;
  // Set on the gate to the farm, which does nothing while the farm is hidden.
  Object* farmObj = nullptr;
};

}  // namespace lanista
