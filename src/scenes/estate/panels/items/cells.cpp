/*
 * Makes the three kinds of item cell: stored, gear and potion. All go through AddSlot, which gives
 * a button with a picture, a highlight and a Slot component; the callers then add the flags or
 * marks of their kind. Only stored cells are entered in the save manager's list here.
 */
#include "scenes/estate/panels/items/cells.h"

#include "art/ui/blocks.h"
#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "foundation/save/save_manager.h"
#include "scenes/common/fading.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// Follows the last gear cell, the left hand at 75.
constexpr int kPotionCell = 76;
constexpr Fill kHighlight{.color = art::theme::kAccent.WithAlpha(0.14F),
                          .radius = 4,
                          .border = 2,
                          .borderColor = art::theme::kAccent};

Slot& AddSlot(const art::Pane& pane, int number, float size, const art::Symbol& hint = {}) {
  const art::Cell cell = art::AddCell(pane, {.name = "Slot" + Plain(number)}, size, hint);
  // Covers the whole button but is untouchable, so presses still reach the cell under it.
  const art::Box highlight =
      cell.button.Stack().Size(size, size).Floating(anchor::kCenter).Filled(kHighlight).Untouchable();
  Slot& slot = cell.button.Owner().Add<Slot>(number);
  slot.slotImg = cell.picture;
  slot.anim = AddFading(highlight, Vec2(0), 0.08F);
  return slot;
}

}  // namespace

Slot& AddStoredCell(const art::Pane& pane, int number, float size) {
  // The lowest numbers are the quick ones. The bag begins at 0, so the small hand marks its first
  // cells.
  const bool quick = number <= Slot::kLastQuickSlot;
  Slot& slot = AddSlot(pane, number, size);
  if (quick) {
    pane.On(slot.Owner())
        .Icon(Glyph::kHand, 12)
        .Floating(anchor::kBottomRight, {-2, -2})
        .Tinted(art::kUmber.WithAlpha(0.55F));
  }
  SaveManager::Instance->slots.Add(slot);
  return slot;
}

Slot& AddGearCell(const art::Pane& pane, GearCell which, float size) {
  // In the order of GearCell, whose first value is 70: kArm is 72, so it takes index 2. A cell
  // added at the enum's end needs a glyph here, or at() throws.
  constexpr std::array kHints{Glyph::kHelmet, Glyph::kChest, Glyph::kArm,
                              Glyph::kLeg,    Glyph::kSword, Glyph::kShield};
  Slot& slot = AddSlot(pane, int(which), size, kHints.at(size_t(which) - size_t(GearCell::kHelmet)));
  slot.isGladiatorSlot = true;
  slot.isLeftSlot = which == GearCell::kLeftHand;
  slot.helmet = which == GearCell::kHelmet;
  slot.armor = which == GearCell::kArmour;
  slot.arm = which == GearCell::kArm;
  slot.leg = which == GearCell::kLeg;
  return slot;
}

PotionCell AddPotionCell(const art::Pane& pane, float size) {
  // The lock lies beside the cell in the tree: a press on something inside a cell would reach the cell.
  const art::Box both = pane.Stack().Size(size, size);
  Slot& slot = AddSlot(both, kPotionCell, size, Glyph::kPotion);
  slot.isAbilitySlot = true;
  // Made after the cell, so that it lies on top of it when shown.
  const art::Box lock =
      both.Stack().Size(size, size).Filled({.color = art::theme::kInk.WithAlpha(0.3F), .radius = 4}).Hidden();
  lock.Icon(Glyph::kLock, size * 0.4F).At(anchor::kBottomRight, {-2, -2});
  return {slot, lock};
}

}  // namespace lanista::scenes
