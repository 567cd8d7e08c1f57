#pragma once

#include "art/ui/pane.h"
#include "foundation/items/slot.h"

// Cells for any panel, wired and named `Slot` and their number:
//   forge.producedSlot = AddStoredCell(card, kBlacksmithCell, 64);
//   panel.helmetSlot = AddGearCell(column, GearCell::kHelmet);
namespace lanista::scenes {

// Saved games depend on these numbers. Each run of cells ends where the next begins.
constexpr int kFirstBagCell = 0;
constexpr int kFirstChestCell = 20;
constexpr int kFirstSecondChestCell = 40;
constexpr int kFirstCartCell = 60;
constexpr int kBlacksmithCell = 68;

constexpr float kCellSize = 46;

// A plain cell, whose item is saved and loaded with the game.
Slot& AddStoredCell(const art::Pane& pane, int number, float size = kCellSize);

// The values are the cells' numbers. The hands accept nothing until the gladiator's panel sets their flags.
enum class GearCell { kHelmet = 70, kArmour, kArm, kLeg, kRightHand, kLeftHand };
Slot& AddGearCell(const art::Pane& pane, GearCell which, float size = kCellSize);

// Cell 76. Its lock is hidden at first, and keeps the pointer from the cell while it is shown.
struct PotionCell {
  Slot& slot;
  Object& lock;
};
PotionCell AddPotionCell(const art::Pane& pane, float size = kCellSize);

}  // namespace lanista::scenes
