#pragma once

#include "engine/core/object.h"

namespace lanista {

class Animator;
class Label;
class TimerPanel;

// Holds the player still while panels come and go, and knows how each of them closes.
class PlayerController : public Manager<PlayerController> {
 public:
  using Panel = Wire<Object> PlayerController::*;

  void FreezeMotorFunction() { freezed = true; }
  void DefrostMotorFunction() { freezed = false; }
  // Freezes the player behind the backdrop, and frees him again. Neither makes a sound.
  void HoldStill();
  void WalkAgain();
  // Holds the player still and shows a panel; OpenPanel adds the usual sound.
  void ShowPanel(Object& panel);
  void OpenPanel(Object& panel);
  // Beside a panel that has frozen the player already.
  void OpenInventory() { inventoryObj->Show(); }
  void OpenItemInfo();

  // What the "escape" button does: closes the foremost panel, or else opens the options.
  void Escape();
  // Whether an open panel makes the bag button do nothing.
  bool IsBagBlocked() const;

  void CloseInventoryPanelButton();
  // The bag's own button, which takes with it the panel that the bag stands beside.
  void CloseBagButton();
  void CloseInventoryCantRemoveFreeze() { CloseBag(1); }
  void CloseGladiatorPanel();
  void CloseChestPanel() { CloseChest(*chestPanel, *chestAnim, 1); }
  void CloseChestPanel2() { CloseChest(*chestPanel2, *chestAnim2, 2); }
  void MarketCartPanelCloseButton() { CloseWithBag(*marketCartPanel); }
  // Unlike CloseBlacksmithpanelButton, this takes an open bag with it.
  void LeaveBlacksmith() { CloseWithBag(*blacksmithPanel); }
  void CloseGamblingPanel(bool freeze);
  void CloseDuelPanel() { CloseOverSign(*duelPanel); }
  void CloseTournamentPanel() { CloseOverSign(*tournamentPanel); }
  void CloseOptionsPanel();
  void CloseDungeonPanelButton();
  void CloseTimerPanel();
  void CloseLudusManagerButton() { Close(*ludusmanagerPanel); }
  void CloseWindmillButton() { Close(*windMillPanel); }
  void CloseShipOfficerPanelButton() { Close(*shipOfficerPanel); }
  void CloseWinePanelButton() { Close(*winePanel); }
  void CloseGoodsPanelButton() { Close(*goodsManPanel); }
  void CloseWaterPanelButton() { Close(*waterPanel); }
  void CloseNailManPanelButton() { Close(*nailManPanel); }
  void CloseFoodPanelButton() { Close(*foodBasketPanel); }
  void ClosBanditPanelButton() { Close(*banditPanel); }
  void CloseMedicusPanelButton() { Close(*medicusPanel); }
  void CloseMotherpanelButton() { Close(*motherPanel); }
  void CloseTraderPanelButton() { Close(*traderPanel); }
  void CloseSonPanel() { Close(*sonPanel); }
  void CloseWifePanel() { Close(*wifePanel); }
  void CloseUnclePanel() { Close(*unclePanel); }
  void CloseFarmerPanel() { Close(*farmerPanel); }
  void CloseBettorPanel() { Close(*bettorPanel); }
  void CloseArchitectPanelButton() { Close(*architectPanel); }
  void CloseBlacksmithpanelButton() { Close(*blacksmithPanel); }
  void CloseContractPanelButton() { Close(*contractPanel); }
  void CloseAlchemistPanelButton() { Close(*alchemistpanel); }
  void CloseDoctorePanelButton() { Close(*doctorePanel); }
  void CloseGrandfatherButton() { Close(*grandfatherPanel); }

  void OnFrame() override;

  // Not counted: the last writer wins.
  bool freezed = false;

  Wire<Object> inventoryObj{this, "inventoryObj"};
  Wire<Object> gladiatorPanel{this, "gladiatorPanel"};
  Wire<Object> chestPanel{this, "chestPanel"};
  Wire<Object> chestPanel2{this, "chestPanel2"};
  Wire<Object> ludusmanagerPanel{this, "ludusmanagerPanel"};
  Wire<Object> doctorePanel{this, "doctorePanel"};
  Wire<Object> wifePanel{this, "wifePanel"};
  Wire<Object> contractPanel{this, "contractPanel"};
  Wire<Object> architectPanel{this, "architectPanel"};
  Wire<Object> blacksmithPanel{this, "blacksmithPanel"};
  Wire<Object> motherPanel{this, "motherPanel"};
  Wire<Object> dungeonPanel{this, "dungeonPanel"};
  Wire<Object> farmerPanel{this, "farmerPanel"};
  Wire<Object> alchemistpanel{this, "alchemistpanel"};
  Wire<Object> unclePanel{this, "unclePanel"};
  Wire<Object> marketCartPanel{this, "marketCartPanel"};
  Wire<Object> traderPanel{this, "traderPanel"};
  Wire<Object> banditPanel{this, "banditPanel"};
  Wire<Object> grandfatherPanel{this, "grandfatherPanel"};
  Wire<Object> sonPanel{this, "sonPanel"};
  Wire<Object> foodBasketPanel{this, "foodBasketPanel"};
  Wire<Object> medicusPanel{this, "medicusPanel"};
  Wire<Object> winePanel{this, "winePanel"};
  Wire<Object> waterPanel{this, "waterPanel"};
  Wire<Object> nailManPanel{this, "nailManPanel"};
  Wire<Object> shipOfficerPanel{this, "shipOfficerPanel"};
  Wire<Object> goodsManPanel{this, "goodsManPanel"};
  Wire<Object> windMillPanel{this, "windMillPanel"};
  Wire<Object> fishingPanel{this, "fishingPanel"};
  Wire<Object> gambling{this, "gambling"};
  Wire<Object> bettorPanel{this, "bettorPanel"};
  Wire<Object> duelPanel{this, "duelPanel"};
  Wire<Object> tournamentPanel{this, "tournamentPanel"};
  Wire<Object> infoPanel{this, "infoPanel"};
  Wire<Object> optionsPanel{this, "optionsPanel"};
  Wire<Object> decisionPanel{this, "decisionPanel"};
  Wire<Object> blurImage{this, "blurImage"};
  Wire<Object> signCamera{this, "signCamera"};
  Wire<Label> moneyTxt{this, "moneyTxt"};
  Wire<TimerPanel> timerPanel{this, "timerPanel"};
  Wire<Animator> chestAnim{this, "chestAnim"};
  Wire<Animator> chestAnim2{this, "chestAnim2"};

 private:
  void Close(Object& panel);
  void CloseWithBag(Object& panel);
  void CloseOverSign(Object& panel);
  void CloseChest(Object& panel, Animator& lid, int chestNumber);
  void CloseBag(int chestNumber);
  void ToggleBag();
  bool CloseForemostPanel();
  void OpenOptions();
};

}  // namespace lanista
