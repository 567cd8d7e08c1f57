/*
 * Declares two HUD components that keep no amounts of their own: the store holds the values, and
 * the labels are refreshed from it each frame. The two never call each other, and both show the
 * money.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "foundation/keys.h"

namespace lanista {

class Image;
class Label;

// The school's stores, name and emblem on the HUD.
class GameManager : public Component {
 public:
  // Runs once, so a name or emblem stored later does not reach these labels and images by itself.
  void OnFirstFrame() override;
  // Also writes to the store: money below zero is raised to 0.
  void OnFrame() override;

  Wire<Label> moneyTxt{this, "moneyTxt"};
  Wire<Label> ironTxt{this, "ironTxt"};
  Wire<Label> nailTxt{this, "nailTxt"};
  Wire<Label> woodTxt{this, "woodTxt"};
  Wire<Label> topPanelMoneyTxt{this, "topPanelMoneyTxt"};
  Wire<Label> wineTxt{this, "wineTxt"};
  Wire<Label> waterTxt{this, "waterTxt"};
  Wire<Label> foodTxt{this, "foodTxt"};
  Wire<Label> ludusNameTxt{this, "ludusNameTxt"};
  Wire<Label> ludusFarmNameTxt{this, "ludusFarmNameTxt"};
  // All of these images receive the same emblem.
  WireList<Image> ludusIcon{this, "ludusIcon"};
  // The emblems, from number 1.
  std::vector<Sprite> icon;
};

// The farm's animals and produce on the HUD.
class GlobalInventory : public Component {
 public:
  void OnFrame() override;

  Wire<Label> cowCount{this, "cowCount"};
  Wire<Label> chickenCount{this, "chickenCount"};
  Wire<Label> sheepCount{this, "sheepCount"};
  Wire<Label> milkCount{this, "milkCount"};
  Wire<Label> eggCount{this, "eggCount"};
  Wire<Label> sheepWhoolCount{this, "sheepWhoolCount"};
  Wire<Label> hayCount{this, "hayCount"};
  Wire<Label> currencyCount{this, "currencyCount"};
};

}  // namespace lanista
