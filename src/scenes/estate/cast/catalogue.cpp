/*
 * Loads the items from data/items.toml into ItemManager and finds the art for each. LookOf alone
 * turns an item into a kind and a number, and both IconOf and ModelOf go through it, so an item's
 * icon and model cannot disagree.
 */
#include "scenes/estate/cast/catalogue.h"

#include "art/items/icons.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "foundation/items/item_file.h"
#include "foundation/items/item_manager.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::ItemKind;

struct Look {
  ItemKind kind;
  int number;
};

// For consumables the number decides and the group is not read: 0 is the syringe, and 3 becomes
// medicine 2.
Look LookOf(const Item& item) {
  if (item.isConsumableItem) {
    return item.itemNumber == 0 ? Look{ItemKind::kSyringe, 0}
                                : Look{ItemKind::kMedicine, item.itemNumber - 1};
  }
  // In the order of ItemGroup.
  constexpr std::array kKinds{ItemKind::kHelmet, ItemKind::kChest, ItemKind::kArm,    ItemKind::kLeg,
                              ItemKind::kSword,  ItemKind::kAxe,   ItemKind::kSpear,  ItemKind::kDagger,
                              ItemKind::kShield, ItemKind::kNet,   ItemKind::kPotion, ItemKind::kTreasure,
                              ItemKind::kFish};
  // The group counts from kHelmet, so kHelmet gives index 0 and the fourth group after it gives
  // the sword. A group outside these thirteen makes at() throw.
  return {kKinds.at(size_t(item.itemGroup) - size_t(ItemGroup::kHelmet)), item.itemNumber};
}

Sprite IconOf(const Item& item) {
  const Look look = LookOf(item);
  return art::ItemIcon(look.kind, look.number);
}

}  // namespace

void AddCatalogue(Estate& estate) {
  estate.AddManager<ItemManager>(ReadItems(DataNode::Load(AssetPath("data/items.toml")), IconOf));
}

MeshPtr ModelOf(const Item& item) {
  const Look look = LookOf(item);
  return art::ItemModel(look.kind, look.number);
}

}  // namespace lanista::scenes
