/*
 * Makes the cart in the town usable and builds its panel: the cells for goods, two lines of
 * accounts and the buttons of the shop. The shop manager holds the cells and labels, and its
 * methods answer the shop's buttons.
 */
#include "scenes/estate/panels/items/cart_panel.h"

#include "art/ui/blocks.h"
#include "foundation/items/market/market_cart.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/items/cells.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using Shop = MarketCartManager;

constexpr int kCellsInARow = 4;

void AddWareCells(const art::Pane& column, Shop& shop) {
  auto& extension = shop.martketCartPanel->Add<lanista::MarketCart>();
  const art::Box grid = column.Grid(kCellsInARow, 8).At(anchor::kCenter);
  // Eight cells, numbered 60 to 67, just short of the blacksmith's 68. The second four are also
  // listed in the extension and hidden, yet they stand in the shop's list and among the saved
  // cells like the first four.
  for (int i = 0; i < 2 * kCellsInARow; ++i) {
    Slot& cell = shop.marketCartSlot.Add(AddStoredCell(grid, kFirstCartCell + i, 76));
    if (i >= kCellsInARow) extension.obj.Add(cell.Owner()).Hide();
  }
}

}  // namespace

void AddMarketCart(Estate& estate) {
  MakeUsable(*estate.town.marketCart.cart, "marketcart", "Market cart"_t);
  PlayerController& player = estate.player;
  Shop& shop = estate.AddManager<Shop>();
  // Must be set before AddWareCells, which adds a component through it.
  shop.martketCartPanel = *player.marketCartPanel;

  const art::Window window =
      art::AddWindow(estate.Panel(player.marketCartPanel), "Market cart",
                     art::Call<&PlayerController::MarketCartPanelCloseButton>(player), 450);
  window.body.Note("While the shop is open, a buyer may take one item each hour from 10:00 to 21:00.")
      .Centered();
  AddWareCells(window.body, shop);

  const art::Box accounts = window.body.Card();
  shop.estimatedTxt = art::AddStat(accounts, Glyph::kScroll, "Expected takings", "");
  shop.earnedCoinTxt = art::AddStat(accounts, Glyph::kCoin, "Takings");

  const art::Box actions = window.body.Columns();
  shop.openShopBtn = actions.Primary("Open the shop", art::Call<&Shop::OpenShop>(shop), Glyph::kPlay);
  shop.closeShopBtn =
      actions.Secondary("Close the shop", art::Call<&Shop::CloseShop>(shop), Glyph::kPause).Hidden();
  actions.Secondary("Take the money", art::Call<&Shop::TakeMoney>(shop), Glyph::kCoin);
}

}  // namespace lanista::scenes
