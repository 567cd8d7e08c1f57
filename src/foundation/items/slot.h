#pragma once

#include "engine/core/object.h"
#include "engine/ui/pointer_listener.h"
#include "foundation/items/item.h"

namespace lanista {

class Animator;
class Image;

// A cell that holds one item. A press takes the item into the hand, puts the held one down, or swaps the two.
// A gear cell dresses the gladiator whose panel is open, and the potion cell makes him drink.
// Scenes make them with scenes/estate/panels/items/cells.h.
class Slot : public Component, public PointerListener {
 public:
  // Resting the pointer on a syringe or a medicine in the cells up to this one takes it into the player's
  // hand.
  static constexpr int kLastQuickSlot = 9;

  explicit Slot(int number) : slotNumber(number) {}

  // Refreshes the picture, after `myItem` was written.
  void SetSlot();
  // Writes `myItem` and refreshes the picture. It dresses nobody.
  void Hold(const Item* item);
  // Takes the item, or none, and gives what it held. A gear cell's gladiator changes with it.
  const Item* Exchange(const Item* item);
  bool Accepts(const Item& item) const;
  // False for a gladiator's cell while there is no gladiator behind it.
  bool HasOwner() const;

  void SaveSlot() const;
  void LoadSlot();

  void OnFirstFrame() override { SetSlot(); }
  void OnFrame() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown(const Pointer& pointer) override;

  Wire<Image> slotImg{this, "slotImg"};
  Wire<Animator> anim{this, "anim"};
  const int slotNumber;
  const Item* myItem = nullptr;

  bool isGladiatorSlot = false;
  bool isLeftSlot = false;
  bool isAbilitySlot = false;
  // The groups that a gear cell accepts.
  bool helmet = false, armor = false, arm = false, leg = false;
  bool sword = false, axe = false, spear = false, dagger = false, shield = false, net = false;

 private:
  void Take();
  void Swap(const Item& held);
  void PutDown(const Item& held);
  void TakeIntoOwnHand();
  void StopCountdown();

  bool takeItemTimerOn_ = false;
  float takeItemTimer_ = 2;
};

}  // namespace lanista
