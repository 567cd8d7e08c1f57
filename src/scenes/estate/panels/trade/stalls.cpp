/*
 * Builds five market stalls and the panel behind each. AddStalls describes each stall in a
 * StallPlan and passes it to one of three builders: for a single supply, for the goods trader's
 * four wares, or for the nail trader, who also buys back. Each builder first calls SetUp for the
 * keeper and the window, then adds its component to the panel, and last wires lines and a till
 * into that component. The finished components are handed to SleepManager, so its Instance must be
 * set beforehand.
 */
#include "scenes/estate/panels/trade/stalls.h"

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "estate/market/stalls.h"
#include "foundation/audio_manager.h"
#include "foundation/hud/stock_label.h"
#include "foundation/time/sleep_manager.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/trade/wares.h"

namespace lanista::scenes {
namespace {

using art::Box;
using art::Call;
using art::Glyph;
using art::Role;
using Player = PlayerController;

// What sets one stall apart, read only while it is built. It holds references into the town and
// the player, so both must outlive it; AddStalls keeps the plans as locals.
struct StallPlan {
  const Stall& place;
  const char* tag;
  Role keeper;
  Text title;
  // What the keeper says his wares are good for.
  Text patter;
  // The player's own wire, not a copy. SetUp hands it to estate.Panel for the window, and the
  // builders then reach through it to add their component to the same panel.
  const Wire<Object>& panel;
  art::Handler close;
};

// The counter and the keeper behind it both open the panel. Gives the panel's body.
Box SetUp(const Estate& estate, const StallPlan& plan, float width) {
  MakeUsable(*plan.place.counter, plan.tag, plan.title);
  AddStandingPerson(estate,
                    {.role = plan.keeper, .at = plan.place.keeper, .tag = plan.tag, .name = plan.title});

  const Box body = art::AddWindow(estate.Panel(plan.panel), plan.title.english, plan.close, width).body;
  const Box greeting = body.Row(12);
  art::AddMedallion(greeting, art::PersonIcon(plan.keeper), 56);
  greeting.Text(plan.patter.english).Grow();
  return body;
}

// Makes one ware's row and gives back the StallLine wired to it. The component sits on the row's
// own object, so wares in one column keep separate sliders. The caller must put the returned line
// into its stall's component, since nothing here links the two.
StallLine& AddLine(const art::Pane& column, const Ware& ware) {
  const Box row = column.Card().Flowing(Flow::kRow).Pad({10, 5}).Content(anchor::kCenter);
  StallLine& line = row.Owner().Add<StallLine>(ware.supply);
  row.Icon(art::ResourceIcon(ware.picture), 44);

  const Box about = row.Column(0).Width(140);
  about.Styled(ware.name.english, art::theme::kValueText).Colored(art::theme::kAccent);
  const Box owned = about.Row(6);
  owned.Note("In store");
  line.ownedTxt = owned.Value().TextSize(14);
  art::AddAmount(row.Row().Width(56), Glyph::kCoin, Plain(line.UnitPrice()));

  const art::AmountSlider amount = art::AddAmountSlider(row);
  amount.row.Grow();
  // Gives names such as nailSlider. The nail stall makes two lines of each ware, so there the same
  // name occurs once under each tab.
  line.slider = amount.slider.Named(std::string(ware.id) + "Slider");
  line.selectedValue = amount.value;
  line.stockValue = amount.max;
  return line;
}

// Ends a column with the purse, the total and the deal button. The purse needs no wire, as its
// StockLabel is given the money key, while the total and the button are written into the caller's
// wires for its component.
void AddTill(const art::Pane& column, const art::Caption& verb, art::Handler deal, Wire<Label>& total,
             Wire<Button>& button) {
  const Box row = column.Row();
  art::AddStat(row.Well().Grow(), Glyph::kBag, "Purse").Owner().Add<StockLabel>(keys::kMoney);
  total = art::AddStat(row.Well().Grow(), Glyph::kCoin, "Total");
  button = row.Primary(verb, std::move(deal), Glyph::kCheck).MinSize(160, 40);
}

FoodBasket& AddSupplyStall(const Estate& estate, const StallPlan& plan, const Ware& ware, SoundPtr sound) {
  const Box body = SetUp(estate, plan, 640);
  FoodBasket& stall = plan.panel->Add<FoodBasket>(std::move(sound));
  stall.supply = AddLine(body, ware);
  AddTill(body, "Buy", Call<&FoodBasket::BuyButton>(stall), stall.buyPrice, stall.buyBtn);
  return stall;
}

GoodsManPanel& AddGoodsStall(const Estate& estate, const StallPlan& plan) {
  const Box body = SetUp(estate, plan, 660);
  GoodsManPanel& stall = plan.panel->Add<GoodsManPanel>();
  const Box lines = body.Column(5);
  // This is also the order of stall.goods: fabric is 0, oil 1, salt 2 and worms 3.
  for (const Ware& ware : {ware::kFabric, ware::kOil, ware::kSalt, ware::kWorms})
    stall.goods.Add(AddLine(lines, ware));
  AddTill(body, "Buy", Call<&GoodsManPanel::BuyItem>(stall), stall.totalPriceTxt, stall.BuyItemBtn);
  return stall;
}

NailManPanel& AddNailStall(const Estate& estate, const StallPlan& plan) {
  const Box body = SetUp(estate, plan, 660);
  NailManPanel& stall = plan.panel->Add<NailManPanel>();
  const Box tabs = body.Columns();
  stall.buyTabMark = art::AddTab(tabs, "Buy", Call<&NailManPanel::BuyPanelOpen>(stall), Glyph::kBag).mark;
  stall.sellTabMark = art::AddTab(tabs, "Sell", Call<&NailManPanel::SellPanelOpen>(stall), Glyph::kCoin).mark;
  // The panel starts on buying: this mark is shown and the selling column below is hidden. The two
  // must agree, or the marked tab would not match the visible page.
  stall.buyTabMark->Show();

  const Box buying = body.Column(5);
  const Box selling = body.Column(5).Hidden();
  stall.buyPanel = buying;
  stall.sellPanel = selling;
  // Each ware gets a line in both lists at the same index, nails 0, wood 1 and iron 2. Each line
  // has its own slider, so an amount picked for buying is separate from one picked for selling.
  for (const Ware& ware : {ware::kNails, ware::kWood, ware::kIron}) {
    stall.buyLines.Add(AddLine(buying, ware));
    stall.sellLines.Add(AddLine(selling, ware));
  }
  AddTill(buying, "Buy", Call<&NailManPanel::BuyButton>(stall), stall.totalPriceTxt, stall.buyBtn);
  AddTill(selling, "Sell", Call<&NailManPanel::SellButton>(stall), stall.sellPriceTxt, stall.sellBtn);
  return stall;
}

}  // namespace

void AddStalls(Estate& estate) {
  const Forum& forum = estate.town.forum;
  Player& player = estate.player;
  const StallPlan food{forum.food,
                       "foodbasket",
                       Role::kFoodSeller,
                       "Food stall"_t,
                       "Barley, beans and bread! Your gladiators eat every night."_t,
                       player.foodBasketPanel,
                       Call<&Player::CloseFoodPanelButton>(player)};
  const StallPlan wine{forum.wine,
                       "winebarrel",
                       Role::kWineSeller,
                       "Wine stall"_t,
                       "Nothing cheers a gloomy gladiator like a cup of my wine."_t,
                       player.winePanel,
                       Call<&Player::CloseWinePanelButton>(player)};
  const StallPlan water{forum.water,
                        "waterbarrel",
                        Role::kWaterSeller,
                        "Water stall"_t,
                        "Fresh from the aqueduct! Your gladiators drink every night."_t,
                        player.waterPanel,
                        Call<&Player::CloseWaterPanelButton>(player)};
  const StallPlan goods{forum.goods,
                        "goodsman",
                        Role::kGoodsTrader,
                        "Goods stall"_t,
                        "Fabric, oil and salt fetch more overseas. The worms are for the fish."_t,
                        player.goodsManPanel,
                        Call<&Player::CloseGoodsPanelButton>(player)};
  const StallPlan nails{forum.nails,
                        "nailman",
                        Role::kNailTrader,
                        "Building materials"_t,
                        "All you need to build and forge. I buy back at the same price."_t,
                        player.nailManPanel,
                        Call<&Player::CloseNailManPanelButton>(player)};

  SleepManager& night = *SleepManager::Instance;
  night.foodPanel = AddSupplyStall(estate, food, ware::kFood, Clips().foodTake);
  night.winePanel = AddSupplyStall(estate, wine, ware::kWine, Clips().waterbuy);
  night.waterPanel = AddSupplyStall(estate, water, ware::kWater, Clips().waterbuy);
  night.goodsManPanel = AddGoodsStall(estate, goods);
  night.nailMan = AddNailStall(estate, nails);
}

}  // namespace lanista::scenes
