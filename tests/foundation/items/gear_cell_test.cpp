/*
 * Moves items between the bag, the chests and a gladiator's gear cells by pressing cells, as a
 * player would. The fixture starts a game, recruits a gladiator and builds his cells without the
 * panel around them, so that tests can change what his hands accept. A press picks up or puts down
 * the one moving item, and closing the inventory must find a place for it. Named cases come first,
 * then long random runs that compare a count of all items after every step.
 */
#include <map>

#include <gmock/gmock.h>

#include "art/ui/blocks.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "player/look/player_ray.h"
#include "scenes/estate/panels/items/cells.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

using scenes::GearCell;

void Press(Slot& cell) { cell.OnPointerDown({}); }

// A gladiator behind a bare row of cells, so that a test can set what his hands accept.
class GearCells : public testing::Test {
 protected:
  // Runs after the members below are set up, so the man and the cells already exist here.
  GearCells() {
    PlayerRay::Instance->_savedGladiator = &man;
    right.sword = left.shield = true;
  }

  // Relies on the new item landing in the first bag cell, so that cell must be free and no item
  // may be held.
  void Give(Slot& cell, std::string_view name) {
    inventory.AddItem(ItemNamed(name));
    Press(BagCell(0));
    Press(cell);
  }

  std::vector<Slot*> PlainCells() const {
    std::vector<Slot*> cells;
    for (const WireList<Slot>* list : {&inventory.slots, &inventory.chestSlots, &inventory.chestSlots2})
      cells.insert(cells.end(), list->begin(), list->end());
    return cells;
  }

  // Gear is counted on the man, not in his cells.
  std::map<const Item*, int> Census() const {
    std::map<const Item*, int> counts;
    // Empty cells are counted under nullptr, and that entry is dropped at the end.
    for (const Slot* cell : PlainCells()) ++counts[cell->myItem];
    for (const GearPlaceInfo& info : kGearPlaces) ++counts[man.equipment[info.place]];
    // A held item lies in no cell, so it would seem lost if it were not counted here.
    ++counts[inventory.movingItem];
    ++counts[man.myPotionItem];
    counts.erase(nullptr);
    return counts;
  }

  // Members are set up in this order, and the ones below need the running game.
  Game game;
  Inventory& inventory = *Inventory::Instance;
  Gladiator& man = RecruitGladiator({.mainStrength = 4});
  art::Box row = art::Pane(game.GetWorld().Root().AddChild(), {}).Row().At(anchor::kCenter);
  Slot& head = AddGearCell(row, GearCell::kHelmet);
  Slot& right = AddGearCell(row, GearCell::kRightHand);
  Slot& left = AddGearCell(row, GearCell::kLeftHand);
  scenes::PotionCell potion = scenes::AddPotionCell(row);
};

TEST_F(GearCells, DressTheGladiatorInWhatSuitsThem) {
  Give(right, "Leather Cap");
  game.Step();
  EXPECT_EQ(game.Warning(), "This item is not suitable here!");
  // The refused cap was still held, so this press puts it on his head.
  Press(head);
  EXPECT_EQ(man.equipment[GearPlace::kHelmet], &ItemNamed("Leather Cap"));
  Press(head);
  EXPECT_TRUE(man.equipment.IsEmpty());
  // The cap was picked up from his head, and closing puts it back there.
  inventory.ClosedInventory(1);
  EXPECT_EQ(man.equipment[GearPlace::kHelmet], &ItemNamed("Leather Cap"));
}

TEST_F(GearCells, GiveUpAWeaponOfHisFormerTypeButTakeNoOtherLikeIt) {
  Give(right, "Iron Gladius");
  right.sword = false;
  Give(right, "Steel Spatha");
  EXPECT_EQ(inventory.movingItem, &ItemNamed("Steel Spatha"));
  // The refused spatha goes to the bag and takes the first cell.
  inventory.ClosedInventory(1);
  Press(right);
  // The gladius may not return to a hand that no longer takes swords, so it goes to the next free
  // bag cell.
  inventory.ClosedInventory(1);
  EXPECT_TRUE(man.equipment.IsEmpty());
  EXPECT_EQ(BagCell(1).myItem, &ItemNamed("Iron Gladius"));
}

TEST_F(GearCells, APotionIsDrunkOnceAndForAll) {
  Give(potion.slot, "Strength Potion");
  // A second potion is refused and stays in hand until the inventory closes.
  Give(potion.slot, "Great Strength Potion");
  inventory.ClosedInventory(1);
  Press(potion.slot);
  EXPECT_EQ(inventory.movingItem, nullptr);
  EXPECT_EQ(man.myPotionItem, &ItemNamed("Strength Potion"));
  // The potion adds 5 to his 4, and the stronger one adds nothing.
  EXPECT_EQ(man.gladiatorStats->mainStrength, 9);

  const Vec2 middle = potion.slot.Owner().Get<Widget>()->ScreenRect().Center();
  UiSystem& ui = game.GetWorld().GetSystem<UiSystem>();
  EXPECT_EQ(&ui.WidgetAt(middle)->Owner(), &potion.slot.Owner());
  potion.lock.Show();
  // Once shown, the lock lies over the cell and catches the press meant for it.
  EXPECT_EQ(&ui.WidgetAt(middle)->Owner(), &potion.lock);
}

TEST_F(GearCells, NoRunOfPressesAndClosesCreatesOrDestroysAnItem) {
  constexpr std::string_view kStock[] = {"Leather Cap", "Secutor Helm", "Iron Gladius",  "Wooden Sword",
                                         "Iron Axe",    "Iron Pugio",   "Bone Knife",    "Sun Shield",
                                         "Gilded Net",  "Ruby",         "Agility Potion"};
  const std::vector<Slot*> plain = PlainCells();
  const std::array his{&head, &right, &left, &potion.slot};
  // A fixed seed, so that a failing round and step can be repeated.
  Rng rng(7);
  for (int round = 0; round < 40; ++round) {
    // Every other round has no free cell at all, which is when a held item is hardest to place.
    for (Slot* cell : plain)
      cell->Hold(round % 2 && rng.Chance(0.1F) ? nullptr : &ItemNamed(rng.Pick(kStock)));
    // Counted after the cells are refilled, and includes gear still worn from earlier rounds.
    const auto owned = Census();
    for (int step = 0; step < 300; ++step) {
      // One step in ten closes the inventory and one changes what the hands accept. Four press his
      // cells and four press bag or chest cells.
      const int move = rng.IntExclusive(0, 10);
      if (move == 0) {
        inventory.ClosedInventory(rng.IntInclusive(1, 2));
        ASSERT_EQ(inventory.movingItem, nullptr);
      } else if (move == 1) {
        // May change while he holds a weapon, so a cell can come to contain what it would now
        // refuse.
        for (bool* flag : {&right.sword, &right.axe, &right.dagger, &left.shield, &left.net, &left.dagger})
          *flag = rng.Chance(0.6F);
      } else {
        Press(move < 6 ? *rng.Pick(his) : *rng.Pick(plain));
      }
      ASSERT_EQ(Census(), owned) << "round " << round << ", step " << step;
      // The cell and the man each keep a record of what is in the hand, and the two must agree.
      ASSERT_EQ(right.myItem, man.equipment.InHand(Hand::kRight));
      ASSERT_EQ(left.myItem, man.equipment.InHand(Hand::kLeft));
    }
    // Empties the hand before the next round overwrites the cells.
    inventory.ClosedInventory(1);
  }
}

}  // namespace
}  // namespace lanista
