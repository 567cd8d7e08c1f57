#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "estate/ship/ship_log.h"

namespace lanista {

class Button;
class Label;
class Slider;

// The ship officer's business: ships, soldiers, cargo, and trips that turn the cargo into money.
// Ships and regions are numbered from 1.
class ShipPanel : public Manager<ShipPanel> {
 public:
  void OpenTradePanel() { TurnTo(Page::kTrade); }
  void OpenShipPanel() { TurnTo(Page::kShips); }
  void OpenCrewPanel() { TurnTo(Page::kCrew); }
  void BuyShipButton(int number);
  void BuySoldierButton();
  void UploadShipButton();
  void TakeOilBtn() { Unload(0); }
  void TakeFabricBtn() { Unload(1); }
  void TakeSaltBtn() { Unload(2); }
  void SelectedMapButton(int number);
  void StartTradeBTN();
  void TakeMoney();

  // The night: new terms in every region, and a day's sailing.
  void SetShipAllSettings();
  void LoadShipPanels();

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<MapInfo> allInfoMaps;
  std::array<int, std::size(kShipClasses)> shipPrice{};
  int soldierPrice = 0;
  Color selectedColor;
  Color noSelectColor;

  Wire<Object> tradePanel{this, "tradePanel"};
  Wire<Object> shipPanel{this, "shipPanel"};
  Wire<Object> crewPanel{this, "crewPanel"};
  // Takes the trade page's place during a trip, so that the cargo cannot be touched.
  Wire<Object> shipInTripPanel{this, "shipInTripPanel"};
  WireList<Object> tabMarks{this, "tabMarks"};
  Wire<Label> totalPowerTxT{this, "totalPowerTxT"};
  Wire<Label> totalCapacityTxt{this, "totalCapacityTxt"};

  WireList<Button> selectMapButton{this, "selectMapButton"};
  Wire<Label> mapNameTxt{this, "mapNameTxt"};
  Wire<Label> mapDiffTxT{this, "mapDiffTxT"};
  Wire<Label> travelTimeTxt{this, "travelTimeTxt"};
  Wire<Label> powerNeededTxt{this, "powerNeededTxt"};

  // One for each kind of cargo.
  WireList<Label> priceTxt{this, "priceTxt"};
  WireList<Slider> loadSlider{this, "loadSlider"};
  WireList<Label> loadValue{this, "loadValue"};
  WireList<Label> ownedTxt{this, "ownedTxt"};
  WireList<Label> aboardTxt{this, "aboardTxt"};
  Wire<Button> uploadShipBtn{this, "uploadShipBtn"};

  // One for each ship: her model, her card while she is owned, and her card while she is the next to buy.
  WireList<Object> allships{this, "allships"};
  WireList<Object> ownedCards{this, "ownedCards"};
  WireList<Object> allPanels{this, "allPanels"};
  Wire<Object> noShipObj{this, "noShipObj"};
  Wire<Object> updateFinishObj{this, "updateFinishObj"};
  // Holds the models, at the berth.
  Wire<Object> shipObj{this, "shipObj"};

  Wire<Label> soldierCountTxt{this, "soldierCountTxt"};
  Wire<Button> soldierBuybtn{this, "soldierBuybtn"};
  WireList<Object> soldierPictures{this, "soldierPictures"};

  Wire<Label> destinationTxt{this, "destinationTxt"};
  Wire<Label> remaininDayTxt{this, "remaininDayTxt"};
  Wire<Label> tripInfoTxt{this, "tripInfoTxt"};
  Wire<Label> totalRevenueTxt{this, "totalRevenueTxt"};
  Wire<Object> takeMoneyPanel{this, "takeMoneyPanel"};
  // One for each region, on the trip's chart.
  WireList<Object> destinationMarks{this, "destinationMarks"};

 private:
  enum class Page { kTrade, kShips, kCrew };

  ShipLog Log() const { return ShipLog(Store()); }
  size_t DestinationIndex() const;
  int SelectedCapacity() const;
  bool Pay(int price);
  void Unload(size_t good);
  void TurnTo(Page page);

  void ShowPage(Page page);
  void ShowFleet();
  void ShowRegion();
  void ShowCargo();
  void ShowCrew();
  void ShowTrip();

  std::optional<size_t> selectedMap_;
  // How the last sale went. It is not stored.
  std::optional<Text> report_;
};

}  // namespace lanista
