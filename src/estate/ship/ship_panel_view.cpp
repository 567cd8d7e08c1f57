/*
 * Shows the state of the ship panel. OnFrame rewrites the region, cargo, crew and trip from the
 * store and the current choice, so changes there need no call. ShowPage and ShowFleet run only
 * when called, so code that starts or ends a trip or buys a ship has to call them after the
 * change.
 */
#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "estate/ship/ship_panel.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

std::string Times(int count) { return std::string("x").append(Plain(count)); }

// An index beyond the list hides them all.
void ShowOnly(const WireList<Object>& objects, int index) {
  for (size_t i = 0; i < objects.size(); ++i) objects[i].SetActive(int(i) == index);
}

}  // namespace

void ShipPanel::OnFrame() {
  ShowRegion();
  ShowCargo();
  ShowCrew();
  ShowTrip();
}

void ShipPanel::ShowPage(Page page) {
  const bool onTrip = Log().IsOnTrip();
  tradePanel->SetActive(page == Page::kTrade && !onTrip);
  shipInTripPanel->SetActive(page == Page::kTrade && onTrip);
  shipPanel->SetActive(page == Page::kShips);
  crewPanel->SetActive(page == Page::kCrew);
  // The marks must be listed in the order of the Page values.
  ShowOnly(tabMarks, int(page));
}

void ShipPanel::ShowFleet() {
  const int owned = Log().OwnedShip();
  ShowOnly(allships, owned - 1);
  ShowOnly(ownedCards, owned - 1);
  // Ships count from 1 and the lists from 0, so the owned number is itself the index of the next
  // ship. With ship 3, model 2 and offer 3 are shown. Without a ship, -1 hides every model and
  // offer 0 is shown.
  ShowOnly(allPanels, owned);
  noShipObj->SetActive(owned == 0);
  updateFinishObj->SetActive(owned == std::ssize(kShipClasses));
}

void ShipPanel::ShowRegion() {
  // An empty selectedMap_ equals no index, so without a choice every button gets noSelectColor.
  for (size_t i = 0; i < selectMapButton.size(); ++i)
    selectMapButton[i].SetTint(i == selectedMap_ ? selectedColor : noSelectColor);

  const MapInfo* region = selectedMap_ ? &allInfoMaps.at(*selectedMap_) : nullptr;
  mapNameTxt->SetText(region ? region->mapName : Tr("Please select a region"_t));
  mapDiffTxT->SetText(region ? Tr(region->danger->name) : "-");
  travelTimeTxt->SetText(region ? DayCount(Plain(region->travelTime)) : "-");
  powerNeededTxt->SetText(region ? Plain(region->danger->fullSalePower) : "-");
  for (size_t good = 0; good < kCargoKinds; ++good)
    priceTxt[good].SetText(region ? Plain(region->prices[good]) : "-");
}

void ShipPanel::ShowCargo() {
  const ShipLog log = Log();
  totalCapacityTxt->SetText(Load(Plain(log.CargoWeight()), Plain(log.Capacity())));
  for (size_t good = 0; good < kCargoKinds; ++good) {
    ownedTxt[good].SetText(Times(log.Ashore(good)));
    aboardTxt[good].SetText(Times(log.Cargo()[good]));
    // This ties each slider to the goods ashore. UploadShipButton itself tests only the capacity.
    loadSlider[good].SetMax(float(log.Ashore(good)));
    loadValue[good].SetText(Times(Truncate(loadSlider[good].Value())));
  }
  uploadShipBtn->SetInteractable(SelectedCapacity() >= 1);
}

void ShipPanel::ShowCrew() {
  const int soldiers = Log().Soldiers();
  totalPowerTxT->SetText(Plain(Log().TotalPower()));
  soldierCountTxt->SetText(Times(soldiers));
  // AddSoldier does not stop at the limit, so the button does.
  soldierBuybtn->SetInteractable(soldiers < kMostSoldiers);
  for (size_t i = 0; i < soldierPictures.size(); ++i) soldierPictures[i].SetActive(int(i) < soldiers);
}

void ShipPanel::ShowTrip() {
  const ShipLog log = Log();
  const Text whereabouts = log.IsBack() ? "The ship is back in the harbour."_t
                                        : "The ship is at sea. Each night brings her nearer home."_t;
  // Without a trip this still finds a region, provided that allInfoMaps is not empty.
  destinationTxt->SetText(allInfoMaps[DestinationIndex()].mapName);
  ShowOnly(destinationMarks, int(DestinationIndex()));
  remaininDayTxt->SetText(DayCount(Plain(log.NightsLeft())));
  // The report is lost when the game is closed, and the whereabouts then take its place. The
  // revenue below comes from the store and survives.
  tripInfoTxt->SetText(Tr(report_.value_or(whereabouts)));
  totalRevenueTxt->SetText(Plain(log.Revenue()));
  takeMoneyPanel->SetActive(log.IsBack());
}

}  // namespace lanista
