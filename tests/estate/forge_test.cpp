/*
 * Follows a piece from the order at the blacksmith to the player's bag. The refusals come in the
 * order a player meets them: no forge, nothing selected, too little material, then a finished
 * piece not yet taken.
 */
#include <gtest/gtest.h>

#include "estate/forge/blacksmith.h"
#include "support/items.h"
#include "support/staff.h"

namespace lanista {
namespace {

void ExpectRefusal(Game& game, const std::string& button, std::string_view warning) {
  game.Do("click " + button);
  EXPECT_EQ(game.Warning(), warning);
  game.Wait(3);
}

TEST(Forge, EveryKindHasItemsOfEveryLevel) {
  const Game game;
  // Walks the groups by their numbers, so it covers whatever lies between the helmet and the net
  // in the enum.
  for (int group = int(ItemGroup::kHelmet); group <= int(ItemGroup::kNet); ++group) {
    for (const ItemTier tier : {ItemTier::kLow, ItemTier::kMid, ItemTier::kHigh})
      EXPECT_FALSE(ItemManager::Instance->OfGroup(ItemGroup(group), tier).empty()) << group;
  }
}

TEST(Forge, APaidPieceIsForgedPastTheContractsEndAndMustBeBagged) {
  Game game;
  Hire(game, "blacksmith");
  TalkTo(game, "blacksmith");
  ExpectRefusal(game, "Produce", "I need a forge. Use architect");
  game.Do("set builforge string builded\nset questnumber int 5\nestate");
  TalkTo(game, "blacksmith");
  ExpectRefusal(game, "Produce", "Select an item for production.");
  // Everything is there except one coin: 199 is refused, and 200 is spent to the last.
  SetMaterials(game, 20, 20, 50);
  game.SetMoney(199);
  game.Do("click HammerButton\nslide itemLevelSlider 2\nexpect tidy");
  ExpectRefusal(game, "Produce", "I don't have enough material");
  game.SetMoney(200);
  game.Do(R"(click Produce
             expect stored money == 0
             expect stored iron == 0
             expect stored questdevelopblacksmith == completed
             set blacksmithemployeeday int 1)");
  SleepUndisturbed(game);

  const Blacksmith& smith = game.Get<Blacksmith>("blacksmith");
  // The contract ended overnight, but the work goes on. He is still forging after 150 seconds, and
  // 2 seconds later the piece is done and he is for hire again.
  game.Do("await text blacksmith/percentTxt %10\nexpect shown blacksmithWeapon\nwait 150");
  EXPECT_EQ(smith.myEnum, BlacsmithEnum::BuildItem);
  game.Wait(2);
  EXPECT_TRUE(smith.IsForHire());
  const Item* piece = smith.buildedItemSlot->myItem;
  ASSERT_TRUE(piece);
  EXPECT_TRUE(piece->itemGroup == ItemGroup::kAxe && piece->mid);

  game.SetMoney(200);
  Hire(game, "blacksmith");
  TalkTo(game, "blacksmith");
  // A finished piece blocks the next order: the button cannot be clicked, and Do throws.
  EXPECT_THROW(game.Do("click Produce"), DriveError);
  ExpectRefusal(game, "CloseBuildItemPanel", "Please take the produced item");
  // The first click picks the piece up, which is not enough to close the panel. Only when it lies
  // in a bag cell does closing lead back to the order panel, with the player still held there.
  game.Do("click Slot68");
  ExpectRefusal(game, "CloseBuildItemPanel", "Please put the produced item in your inventory");
  game.Do("click Slot3\nclick CloseBuildItemPanel\nexpect hidden inventoryObj\nexpect shown Produce");
  EXPECT_EQ(BagCell(3).myItem, piece);
  EXPECT_TRUE(PlayerController::Instance->freezed);
}

}  // namespace
}  // namespace lanista
