#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_listener.h"
#include "foundation/cost.h"

namespace lanista {

class Button;
class Label;

struct UpgradeNode {
  Cost cost;
  // The nodes that it makes pressable. Zero is none.
  std::array<int, 2> opens{};
};

// Nodes 1 to 12. What each one does is up to those who ask HasUpgrade.
constexpr std::array<UpgradeNode, 12> kUpgradeTree{{
    {{.money = 50, .nail = 2, .wood = 15, .iron = 2}, {2, 3}},
    {{.money = 300}, {9}},
    {{.money = 250, .wood = 35}, {4, 5}},
    {{.money = 250, .nail = 20, .wood = 20, .iron = 10}, {6}},
    {{.money = 400, .nail = 50, .iron = 40}, {7}},
    {{.money = 350, .nail = 20, .wood = 50, .iron = 20}, {7}},
    {{.money = 500, .nail = 100, .wood = 50, .iron = 50}, {8, 10}},
    {{.money = 1500, .wood = 250, .iron = 150}, {11}},
    {{.money = 400, .nail = 25}, {10}},
    {{.money = 700, .nail = 5, .wood = 15, .iron = 4}, {7, 12}},
    {{.money = 3500, .nail = 150, .wood = 200, .iron = 100}},
    {{.money = 1100, .nail = 80, .wood = 100, .iron = 45}, {11}},
}};

// Sells the school's upgrades, each once. Its functions take a node's number.
class DoctorePanel : public Component {
 public:
  void Buy(int node);
  // Marks it bought, free of charge.
  void SaveBtn(int node);
  void ButtonHover(int node);
  void ResetHover() { ShowCost({}); }

  void OnCreated() override;
  void OnFrame() override;

  Color BuildedColor = kWhite;
  // One of each for every node.
  WireList<Button> button{this, "button"};
  WireList<Object> lock{this, "lock"};
  WireList<Object> boughtMark{this, "boughtMark"};
  // The stores: wood, iron, nails and money.
  WireList<Label> stockTxt{this, "stockTxt"};
  // What the node under the pointer costs.
  Wire<Label> woodTxt{this, "woodTxt"};
  Wire<Label> ironTxt{this, "ironTxt"};
  Wire<Label> nailTxt{this, "nailTxt"};
  Wire<Label> coinTxt{this, "coinTxt"};

 private:
  void ShowCost(const Cost& cost);
};

class DoctoreButtonHover : public Component, public PointerListener {
 public:
  void OnPointerEnter() override { doctorePanel->ButtonHover(buttonNumber); }
  void OnPointerExit() override { doctorePanel->ResetHover(); }

  int buttonNumber = 0;
  Wire<DoctorePanel> doctorePanel{this, "doctorePanel"};
};

}  // namespace lanista
