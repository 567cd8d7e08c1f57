#pragma once

#include "arena/calendar/prizes.h"
#include "engine/core/object.h"

namespace lanista {

class Image;
class Label;

// Hands over what was won in the arena, and shows it until the player leaves.
class WinArenaPrizeManager : public Manager<WinArenaPrizeManager> {
 public:
  void Award(const Prize& prize);
  // Only shows. The item may be none.
  void OpenPrizePanel(const PrizeAmounts& amounts, const Item* randomItem);
  void ClosePrizePanel() { winArenaPanel->Hide(); }

  Wire<Object> winArenaPanel{this, "winArenaPanel"};
  // Both in the order of kPrizeStocks.
  WireList<Object> amountPanels{this, "amountPanels"};
  WireList<Label> amountTxts{this, "amountTxts"};
  Wire<Object> randomItemPanel{this, "randomItemPanel"};
  Wire<Label> randomItemNameTxt{this, "randomItemNameTxt"};
  Wire<Label> randomSellableItemTxt{this, "randomSellableItemTxt"};
  Wire<Image> randomItemSprite{this, "randomItemSprite"};

 private:
  // Gives the item, or none when the bag has no room.
  const Item* GiveItem(ItemTier pool);
};

}  // namespace lanista
