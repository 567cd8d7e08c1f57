/*
 * Builds the bag, both chests and the displays that go with them: a card of details, a tag for
 * loot, and a picture and countdown for the pointer. Two managers are added first, as most of what
 * follows is stored in their fields. The cells come from AddStoredCell, which enters them in the
 * save manager, so that manager must exist before.
 */
#include "scenes/estate/panels/items/bag.h"

#include "art/ui/blocks.h"
#include "engine/animation/animator.h"
#include "foundation/items/inventory.h"
#include "foundation/items/item_card.h"
#include "foundation/items/item_info_manager.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/items/cells.h"
#include "scenes/estate/panels/items/item_cards.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using Player = PlayerController;

// Holds for the bag and for each chest, and must match the distance between their first numbers,
// 0, 20, 40 and then 60 for the cart. With 21, the bag's last cell would take number 20, which is
// the first chest's.
constexpr int kCellCount = 20;

// Keeps the list in step with the numbers: in the first chest, index 3 is cell 23.
void AddCells(const art::Pane& grid, WireList<Slot>& cells, int first, float size) {
  for (int i = 0; i < kCellCount; ++i) cells.Add(AddStoredCell(grid, first + i, size));
}

void AddHint(const art::Pane& column, Glyph glyph, const art::Caption& caption) {
  const art::Box line = column.Row(6);
  line.Icon(glyph, 20);
  line.Note(caption).TextSize(13).Grow();
}

// The card has its own place under the cells, where it covers nothing but the hints.
void AddItemDetails(const art::Pane& column, ItemInfoManager& info) {
  const art::Box place = column.Stack().Height(154).Untouchable();
  const art::Box hints = place.Well().Pad(6).Content(anchor::kCenter);
  AddHint(hints, Glyph::kSwap, "Press an item to take it, then a cell to put it down.");
  AddHint(hints, Glyph::kHand, "Hold on a medicine or syringe in a marked cell to use it.");
  // Added after the hints in the same stack, so it covers them when it fades in.
  const art::Box card = place.Card().Pad(6).Gap(2);
  info.itemCard = AddItemCard(card);
  info.itemInfoAnim = AddFading(card, Vec2(0), 0.1F);
}

void AddLootTag(const art::Pane& overlay, ItemInfoManager& info) {
  const art::Box tag = overlay.Column(0).Filled(art::theme::kPlate).Pad({10, 5, 10, 5}).Untouchable();
  info.tierInfoPanel = tag.Hidden();
  info.tierItemTxt = tag.Value().Colored(art::theme::kAccent);
  const art::Box line = tag.Row(14);
  info.tierTxt = line.Note().Grow();
  info.tierPriceTxt = art::AddAmount(line, Glyph::kCoin);
}

void AddPointerHand(const art::Pane& overlay, Inventory& inventory) {
  // Untouchable, because it goes with the pointer and would otherwise take the press meant for a
  // cell.
  inventory.movingImage = overlay.Icon({}, 54).Untouchable();
  const art::Box countdown = overlay.Row(4).Filled(art::theme::kPlate).Pad({8, 4, 10, 4}).Untouchable();
  inventory.clicktotakeHand = countdown.Hidden();
  countdown.Icon(Glyph::kHand, 26);
  inventory.clickToTakeWaitTexT = countdown.Value().TextSize(22);
}

void AddChest(const art::Pane& panel, art::Handler close, WireList<Slot>& cells, int first) {
  const art::Window window = art::AddWindow(panel, "Chest", std::move(close));
  AddCells(window.body.Grid(5), cells, first, 58);
  window.body.Note("What you leave here is kept safe.").Centered();
}

}  // namespace

void AddBagAndChests(Estate& estate) {
  Player& player = estate.player;
  Inventory& inventory = estate.AddManager<Inventory>();
  ItemInfoManager& info = estate.AddManager<ItemInfoManager>();
  info.inventoryObj = *player.inventoryObj;

  const art::Window bag =
      art::AddWindow(estate.Panel(player.inventoryObj), "Bag",
                     {"CloseInventoryPanelButton", [&player] { player.CloseBagButton(); }}, 226);
  // Four in a row, so the 20 cells make five rows; the chests have five in a row and four rows.
  AddCells(bag.body.Grid(4, 4).At(anchor::kCenter), inventory.slots, kFirstBagCell, 44);
  AddItemDetails(bag.body, info);

  AddChest(estate.Panel(player.chestPanel), art::Call<&Player::CloseChestPanel>(player), inventory.chestSlots,
           kFirstChestCell);
  AddChest(estate.Panel(player.chestPanel2), art::Call<&Player::CloseChestPanel2>(player),
           inventory.chestSlots2, kFirstSecondChestCell);
  AddLootTag(estate.ui.overlay, info);
  AddPointerHand(estate.ui.overlay, inventory);
}

}  // namespace lanista::scenes
