#pragma once

#include <string>

#include "engine/core/component.h"

namespace lanista {

class Button;
class Gladiator;
class HoverTooltip;
class ItemInfo;
class Label;

// One row of the roster.
class MyGladiatorObject : public Component {
 public:
  void Bind(Gladiator* gladiator);
  void PutInAuction();

  void OnEnabled() override { price_ = 0; }
  void OnFrame() override;

  Gladiator* myGladiator = nullptr;
  Wire<Label> gladiatorNameTxt{this, "gladiatorNameTxt"};
  Wire<Label> lvlTxt{this, "lvlTxt"};
  Wire<Label> agilityTxt{this, "agilityTxt"};
  Wire<Label> defensetxt{this, "defensetxt"};
  Wire<Label> stregthTxt{this, "stregthTxt"};
  Wire<Label> vitalityTxt{this, "vitalityTxt"};
  Wire<Label> startPricetxt{this, "startPricetxt"};
  Wire<Label> countdownTxt{this, "countdownTxt"};
  Wire<Label> lastBidTxt{this, "lastBidTxt"};
  Wire<Button> putInAuction{this, "putInAuction"};
  // On the button: what it does, or why it cannot be pressed.
  Wire<HoverTooltip> sellHover{this, "sellHover"};
  // This row started the running auction, and shows it in place of its gladiator.
  bool auctionisStarted = false;
  Wire<Object> auctionObj{this, "auctionObj"};
  Wire<Object> gladiatorObj{this, "gladiatorObj"};

 private:
  void ShowGladiator();

  // Worked out once for each showing.
  float price_ = 0;
};

// The roster, and the auction that sells one gladiator at a time. An auction is not stored.
class MyGladiatorManager : public Manager<MyGladiatorManager> {
 public:
  void ReloadGladiatorsPanel();
  // He leaves the school at once.
  void StartAuction(Gladiator& gladiator, float price);

  void OnFrame() override;

  WireList<MyGladiatorObject> object{this, "object"};
  float countdown = 0;
  int lastBid = 0;
  bool startAuction = false;
  Wire<Object> noGladiatorPanel{this, "noGladiatorPanel"};
  // Stands on the estate while the bids come in.
  Wire<Object> sellerSlave{this, "sellerSlave"};
  Wire<ItemInfo> slaveItemInfo{this, "slaveItemInfo"};
  std::string slaveName = "Slave";

 private:
  Routine OfferTime();
  void EndAuction();

  RoutineHandle offer_;
};

}  // namespace lanista
