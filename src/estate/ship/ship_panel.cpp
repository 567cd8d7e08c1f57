/*
 * Carries out the player's orders for the ship and moves her trip on by a night. Each button
 * checks its conditions, pays if there is a price, and then changes the ShipLog. When the last
 * night passes, SetShipAllSettings settles the sale and stores the revenue, which reaches the
 * purse only through TakeMoney.
 */
#include "estate/ship/ship_panel.h"

#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"

namespace lanista {
namespace {

void Refuse(Text reason) { Warn(reason, {.english = 2}); }

}  // namespace

void ShipPanel::OnEnabled() {
  selectedMap_.reset();
  if (Log().IsOnTrip()) ShowPage(Page::kTrade);
}

void ShipPanel::OnFirstFrame() {
  // Draws the first terms. It is skipped during a trip, because the same call would also use up a
  // night.
  if (!Log().IsOnTrip()) SetShipAllSettings();
}

void ShipPanel::TurnTo(Page page) {
  ShowPage(page);
  PlaySfx(Clips().switchLudusManagerPanel, 0.1F);
}

bool ShipPanel::Pay(int price) {
  if (!TryPay(Store(), {.money = float(price)})) {
    Refuse("I do not have enough money"_t);
    return false;
  }
  PlaySfx(Clips().takeCoin, 0.5F);
  return true;
}

void ShipPanel::BuyShipButton(int number) {
  if (!Pay(shipPrice.at(size_t(number - 1)))) return;
  Log().SetOwnedShip(number);
  ShowFleet();
}

void ShipPanel::BuySoldierButton() {
  if (Pay(soldierPrice)) Log().AddSoldier();
}

int ShipPanel::SelectedCapacity() const {
  float sum = 0;
  for (const Slider* slider : loadSlider) sum += slider->Value();
  // The sum is cut once, but UploadShipButton cuts each slider. Two sliders at 1.6 count as 3 here
  // and load 2, so the capacity check errs on the strict side.
  return Truncate(sum);
}

void ShipPanel::UploadShipButton() {
  ShipLog log = Log();
  if (SelectedCapacity() > log.Capacity() - log.CargoWeight())
    return Refuse("Ship's capacity is insufficient"_t);
  for (size_t good = 0; good < kCargoKinds; ++good) {
    log.Load(good, Truncate(loadSlider[good].Value()));
    // Back to 0, so that a second press does not load the same amount again.
    loadSlider[good].SetValue(0);
  }
  PlaySfx(Clips().takeItem, 0.5F);
}

void ShipPanel::Unload(size_t good) {
  Log().Load(good, -Log().Cargo()[good]);
  PlaySfx(Clips().takeItem, 0.5F);
}

void ShipPanel::SelectedMapButton(int number) {
  selectedMap_ = size_t(number - 1);
  PlaySfx(Clips().switchLudusManagerPanel, 0.15F);
}

void ShipPanel::StartTradeBTN() {
  ShipLog log = Log();
  if (log.Capacity() < 2) return Refuse("You should buy a ship"_t);
  if (!selectedMap_) return Refuse("Choose a city to trade"_t);
  if (log.CargoWeight() < 1) return Refuse("You must load goods on board to trade"_t);

  // This has to come before ShowPage, which asks the log whether to show the trade page or the
  // trip.
  log.BeginTrip(int(*selectedMap_) + 1, allInfoMaps.at(*selectedMap_));
  report_.reset();
  ShowPage(Page::kTrade);
  shipObj->Hide();
  PlaySfx(Clips().waterTake, 0.4F);
  quest::kTradeShip.Complete(Store());
}

size_t ShipPanel::DestinationIndex() const { return size_t(Log().Destination(int(allInfoMaps.size())) - 1); }

void ShipPanel::SetShipAllSettings() {
  for (MapInfo& region : allInfoMaps) region.DrawTerms(Random());

  ShipLog log = Log();
  // A ship that is already back is left alone, so her sale is settled once and waits for
  // TakeMoney.
  if (!log.IsOnTrip() || log.IsBack()) return;
  log.PassNight();
  if (!log.IsBack()) return;

  const DangerClass& danger = *allInfoMaps[DestinationIndex()].danger;
  // The prices date from the day of sailing, but the power is read now, so a soldier hired during
  // the trip counts.
  const Sale sale = SettleSale(log.Cargo(), log.TripPrices(), danger, log.TotalPower(), Random());
  log.SetRevenue(sale.revenue);
  report_ = sale.report;
  shipObj->Show();
}

// A ship that has come back with nothing is released too, or she could never sail again.
void ShipPanel::TakeMoney() {
  if (!Log().IsBack()) return;
  Log().EndTrip();
  ShowPage(Page::kTrade);
  shipObj->Show();
  PlaySfx(Clips().takeCoin, 0.4F);
}

void ShipPanel::LoadShipPanels() {
  ShowFleet();
  shipObj->SetActive(!Log().IsOnTrip());
}

}  // namespace lanista
