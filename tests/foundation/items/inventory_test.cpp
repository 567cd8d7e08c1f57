/*
 * Opens the bag by script and checks how items are moved, saved, described and placed on screen.
 * Clicks on slots lift and drop items, and the tests compare what a cell holds, by address, with
 * the item of that name.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/items/item_info_manager.h"
#include "foundation/messages/message_managers.h"
#include "foundation/save/save_manager.h"
#include "support/game.h"
#include "support/items.h"

namespace lanista {
namespace {

bool IsCardUp() { return ItemInfoManager::Instance->itemInfoAnim->GetBool("on"); }
bool IsHintUp() { return TooltipManager::Instance->pressSpaceTooltip->IsShown(); }

// Names fill a fresh bag from cell 0 in the order given, so their positions here are the cell
// numbers the tests use.
void Pack(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Inventory::Instance->AddItem(ItemNamed(name));
}

TEST(Bag, ClosingReturnsTheHeldItemOrFindsItTheFirstFreeCell) {
  for (const bool touch : {false, true}) {
    Game game({.touch = touch});
    Pack({"Ruby", "Iron Axe", "Tuna"});
    game.Do("press backpackbtn\n click Slot0");
    EXPECT_TRUE(IsHintUp()) << "says where the held item may go";
    game.Do("click Slot7");
    EXPECT_FALSE(IsHintUp());
    // Lifts the tuna and closes the bag with it in hand; its own cell is free, so it goes back
    // there.
    game.Do("click Slot2\n press escape");
    EXPECT_EQ(BagCell(7).myItem, &ItemNamed("Ruby"));
    EXPECT_EQ(BagCell(2).myItem, &ItemNamed("Tuna"));

    // Dropping the tuna on cell 1 puts the axe in hand. That cell is then taken, so closing sends
    // the axe to cell 0, free since the ruby moved to 7.
    game.Do("press backpackbtn\n click Slot2\n click Slot1");
    const Image& held = *Inventory::Instance->movingImage;
    EXPECT_EQ(held.GetSprite(), ItemNamed("Iron Axe").itemIcon);
    EXPECT_TRUE(held.ScreenRect().Contains(game.Get<Widget>("Slot1").ScreenRect().Center()));
    game.Do("click CloseInventoryPanelButton");
    EXPECT_FALSE(IsHintUp());
    EXPECT_EQ(BagCell(0).myItem, &ItemNamed("Iron Axe"));
    EXPECT_EQ(BagCell(1).myItem, &ItemNamed("Tuna"));
    EXPECT_FALSE(held.GetSprite());
  }
}

TEST(Bag, StandsBesideAChestWithTheirTitlesAndCrossesInLine) {
  Game game;
  game.display.screen = {800, 500};
  game.Do("goto chest\n press interact\n wait 0.6");
  const Rect bag = game.GetShown("CloseInventoryPanelButton").Get<Widget>()->ScreenRect();
  const Rect chest = game.GetShown("CloseChestPanel").Get<Widget>()->ScreenRect();
  EXPECT_NEAR(bag.position.y, chest.position.y, 0.5F);
  EXPECT_GT(bag.position.x, chest.End().x) << "the bag stands to the right";
}

TEST(Bag, ASaveKeepsTheHeldItemAndALoadPassesOverUnknownNumbers) {
  Game game;
  Pack({"Ruby"});
  game.Do("press backpackbtn\n click Slot0");
  ASSERT_EQ(BagCell(0).myItem, nullptr);
  SaveManager::Instance->WriteRecords();
  // Overwrites the stored numbers of two cells after the save, one below and one far above the
  // range; the load must leave those cells empty.
  game.Do("set saveslot1 int -4\n set saveslot2 int 2000000000");
  game.Reload();
  EXPECT_EQ(BagCell(0).myItem, &ItemNamed("Ruby"));
  EXPECT_EQ(BagCell(1).myItem, nullptr);
  EXPECT_EQ(BagCell(2).myItem, nullptr);
}

TEST(Bag, DescribesTheItemUnderThePointer) {
  Game game;
  Pack({"Iron Gladius", "Strength Potion", "Ruby"});
  game.Do("press backpackbtn\n hover Slot0");
  EXPECT_EQ(game.Text("inventoryObj/damageTxt"), "+17");
  game.Do("hover Slot1\n wait 1\n expect hidden inventoryObj/weaponPanel");
  EXPECT_TRUE(IsCardUp());
  EXPECT_EQ(game.Text("inventoryObj/itemName"), "Strength Potion");

  // The potion's card outlasts the move to the ruby: it is still up after 0.3 seconds and down
  // after 0.6.
  game.Do("hover Slot2\n wait 0.3\n expect text tierTxt Precious\n expect text tierPriceTxt 850");
  EXPECT_TRUE(IsCardUp());
  game.Wait(0.3);
  EXPECT_FALSE(IsCardUp());
  game.Do("press escape\n expect hidden tierInfoPanel");
}

TEST(Bag, CountsDownOverAConsumableInItsFirstTenCells) {
  Game game;
  // Indices 9 and 10 lie on either side of the limit: the tenth cell counts down, the eleventh
  // shows no hand. Coming back to the tenth starts again from 3.
  BagCell(9).Hold(&ItemNamed("Syringe"));
  BagCell(10).Hold(&ItemNamed("Medicine"));
  game.Do(R"(press backpackbtn
             hover Slot9
             expect text clickToTakeWaitTexT 2
             wait 1
             expect text clickToTakeWaitTexT 1
             hover Slot10
             expect hidden clicktotakeHand
             hover Slot9
             expect text clickToTakeWaitTexT 3)");
}

}  // namespace
}  // namespace lanista
