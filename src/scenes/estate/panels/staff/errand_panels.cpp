/*
 * Builds the windows of the trader and the bandit, who are both sent out on an errand and bring
 * something back. Each window opens with a portrait and a pitch from AddPitch, then wires its
 * buttons to the person's own methods. The labels and controls that change later are stored in the
 * Trader or the Bandit, which must outlive the window because the buttons call back into it.
 */
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "estate/staff/bandit.h"
#include "estate/staff/trader.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/staff/staff_panels.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

void AddPitch(const art::Pane& column, art::Role role, const art::Caption& words) {
  const art::Box row = column.Row(14);
  art::AddMedallion(row, art::PersonIcon(role), 84);
  row.Text(words).Grow();
}

}  // namespace

void AddTraderPanel(const Estate& estate, Trader& trader) {
  const art::Window window =
      art::AddWindow(estate.Panel(estate.player.traderPanel), "Trader",
                     art::Call<&PlayerController::CloseTraderPanelButton>(estate.player), 480);
  // The words promise a range: 200 staked would come back as 150 at worst and 340 at best. Nothing
  // here sets those odds, so the text has to be kept in step with the trader's own figures.
  AddPitch(window.body, art::Role::kTrader,
           "Give me a sum to trade with. By morning I may lose a quarter of it, or gain up to 70%.");

  const art::Box stake = window.body.Card();
  // The purse and the takings are made without a value; the trader gets hold of both labels.
  trader.totalMoneyTxt = art::AddStat(stake, Glyph::kBag, "Purse");
  const art::AmountSlider amount = art::AddAmountSlider(stake, Glyph::kCoin, false);
  trader.investSlider = amount.slider;
  trader.investTxt = amount.value;
  trader.startWorkBtn = stake.Primary("Send him out", art::Call<&Trader::StartWork>(trader), Glyph::kRun);

  const art::Box earnings = window.body.Card();
  trader.earnedMoneyTxt = art::AddStat(earnings, Glyph::kCoin, "Takings");
  trader.takeMoneyBtn =
      earnings.Secondary("Take the money", art::Call<&Trader::TakeMoney>(trader), Glyph::kHand);
}

void AddBanditPanel(const Estate& estate, Bandit& bandit) {
  const art::Window window =
      art::AddWindow(estate.Panel(estate.player.banditPanel), "Bandit",
                     art::Call<&PlayerController::ClosBanditPanelButton>(estate.player), 460);
  AddPitch(window.body, art::Role::kBandit, "Send me out, and ask no questions in the morning.");

  const art::Box haul = window.body.Card().Flowing(Flow::kRow).Gap(14);
  // Made without a picture, only with a bag glyph, since there is no haul when the window is
  // built.
  bandit.itemImg = art::AddMedallion(haul, {}, 92, false, Glyph::kBag);
  const art::Box beside = haul.Column().Grow();
  beside.Note("He holds one item only: a new haul replaces the last.");
  bandit.takeItemBtn = beside.Secondary("Take the item", art::Call<&Bandit::TakeItem>(bandit), Glyph::kHand);
  window.body.Primary("Send him out", art::Call<&Bandit::StartWork>(bandit), Glyph::kRun);
}

}  // namespace lanista::scenes
