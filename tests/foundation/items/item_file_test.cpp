/*
 * Checks the reader of the item file on small faulty files, then the catalogue of a running game
 * for translations, models and filled pools. The first test needs no game; the others read what
 * ItemManager holds while a Game lives.
 */
#include "foundation/items/item_file.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/data/data_file.h"
#include "engine/render/mesh.h"
#include "foundation/items/item_manager.h"
#include "foundation/text/phrasebook.h"
#include "scenes/estate/cast/catalogue.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

TEST(ItemFile, NamesTheLineOfEachMistake) {
  constexpr std::pair<const char*, const char*> kMistakes[] = {
      {"save = 1, model = 2, tier = 'low'", "already belongs to Stick"},
      {"save = 0, model = 2, tier = 'low'", "must be positive"},
      {"save = 2, model = 0, tier = 'low'", "count from 1"},
      {"save = 2, model = 7, tier = 'low'", "no such model"},
      {"save = 2, model = 2, tier = 'best'", "low, mid or high"},
      {"save = 2, model = 2, tier = 'low', health = 3", "health"}};
  // Icons exist for numbers below 7, so model = 7 is the first one refused as unknown.
  const auto iconOf = [](const Item& item) {
    return item.itemNumber < 7 ? Sprite([] { return Bitmap(); }) : Sprite();
  };
  const ScratchFolder folder;
  for (const auto& [fields, complaint] : kMistakes) {
    const std::string path =
        folder.Write("items.toml",
                     "Sword = [\n{ name = 'Stick', price = 1, save = 1, model = 1, tier = 'low' },\n"
                     "{ name = 'Blade', price = 1, " +
                         std::string(fields) + " },\n]");
    EXPECT_THAT([&] { ReadItems(DataNode::Load(path), iconOf); },
                testing::ThrowsMessage<std::exception>(
                    testing::AllOf(testing::HasSubstr("items.toml:3"), testing::HasSubstr(complaint))));
  }
}

TEST(ItemFile, EveryItemIsTranslatedAndHasAModelOfItsOwn) {
  const Game game;
  std::set<std::pair<ItemGroup, int>> looks;
  for (const Item& item : ItemManager::Instance->allItems) {
    for (const std::string& text : {item.itemName, item.tierName, item.potionShowedName})
      EXPECT_TRUE(text.empty() || Phrasebook::OfGame().Entries().contains(text)) << text;
    EXPECT_FALSE(scenes::ModelOf(item)->vertices.empty()) << item.itemName;
    // A pair already in the set makes emplace return false, which means two items of one group
    // share a number.
    EXPECT_TRUE(looks.emplace(item.itemGroup, item.itemNumber).second) << item.itemName;
  }
}

TEST(ItemFile, LeavesNoPoolOfTheForgeOrTheCatchEmpty) {
  const Game game;
  // Runs over the enum's values from helmet to fish, so the groups covered depend on the order in
  // which ItemGroup declares them.
  for (int group = int(ItemGroup::kHelmet); group <= int(ItemGroup::kFish); ++group) {
    for (const ItemTier tier : {ItemTier::kLow, ItemTier::kMid, ItemTier::kHigh})
      EXPECT_FALSE(ItemManager::Instance->OfGroup(ItemGroup(group), tier).empty()) << group;
  }
}

}  // namespace
}  // namespace lanista
