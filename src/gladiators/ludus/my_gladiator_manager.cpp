/*
 * Runs the roster of gladiators and its single auction. ReloadGladiatorsPanel binds the rows to
 * the active gladiators, and PutInAuction hands a row's man and price to StartAuction. From then
 * on the manager's OnFrame counts down and starts offers that raise lastBid, while the row that
 * began the auction shows both. EndAuction pays the last bid and binds the rows again.
 */
#include "gladiators/ludus/my_gladiator_manager.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/items/item_info.h"
#include "foundation/keys.h"
#include "foundation/messages/hover_tooltip.h"
#include "foundation/messages/message_managers.h"
#include "foundation/messages/messages.h"
#include "foundation/upgrades.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"

namespace lanista {
namespace {

constexpr int kLevelToBeSold = 3;
constexpr int kLongerAuctionUpgrade = 1;
constexpr int kHigherOpeningUpgrade = 11;
constexpr Lasting kRefusal{.english = 2.5F};

// Level 3, agility 5, 15 points in the other three stats and 50 experience give 90 + 100 + 450 +
// 50 = 690.
float StartPrice(const GladiatorStats& stats) {
  return float(stats.gladiatorLevel) * 30 + stats.mainAgility * 20 +
         (stats.mainDefense + stats.mainStrength + stats.mainVitality) * 30 + stats.gladiatorExp;
}

}  // namespace

// A row that passes to another man must not sell him at his predecessor's price.
void MyGladiatorObject::Bind(Gladiator* gladiator) {
  if (std::exchange(myGladiator, gladiator) != gladiator) price_ = 0;
  // The row of a running auction has no gladiator, but must stay to show the countdown.
  Owner().SetActive(gladiator || auctionisStarted);
}

void MyGladiatorObject::PutInAuction() {
  MyGladiatorManager& roster = *MyGladiatorManager::Instance;
  if (myGladiator->inDungeon) return Warn("This gladiator is in the dungeon"_t, kRefusal);
  if (roster.startAuction) return Warn("You can only have one auction at a time"_t, kRefusal);
  if (!myGladiator->equipment.IsEmpty()) return Warn("There should be no items in the gladiator"_t, kRefusal);
  auctionisStarted = true;
  // The row lets go of him before he leaves the school, so it no longer reads his record. The
  // price passed on is the one the row last worked out.
  roster.StartAuction(*std::exchange(myGladiator, nullptr), price_);
}

void MyGladiatorObject::OnFrame() {
  auctionObj->SetActive(auctionisStarted);
  gladiatorObj->SetActive(!auctionisStarted);
  if (auctionisStarted) {
    countdownTxt->SetText(Whole(MyGladiatorManager::Instance->countdown));
    lastBidTxt->SetText(Plain(MyGladiatorManager::Instance->lastBid));
  } else if (myGladiator) {
    ShowGladiator();
  }
}

void MyGladiatorObject::ShowGladiator() {
  const GladiatorStats& stats = *myGladiator->gladiatorStats;
  gladiatorNameTxt->SetText(myGladiator->gladiatorName);
  lvlTxt->SetText(Plain(stats.gladiatorLevel));
  agilityTxt->SetText(Plain(stats.mainAgility));
  defensetxt->SetText(Plain(stats.mainDefense));
  stregthTxt->SetText(Plain(stats.mainStrength));
  vitalityTxt->SetText(Plain(stats.mainVitality));

  const bool forSale = stats.gladiatorLevel >= kLevelToBeSold;
  putInAuction->SetInteractable(forSale);
  sellHover->tooltipMessage = forSale ? "He leaves at once, and goes to the highest bidder"_t
                                      : "Only a gladiator of level 3 or more can be sold"_t;
  // Zero means not worked out yet; OnEnabled and a change of man set it back. Stats that rise
  // while the row stays open do not move the price.
  if (price_ <= 0) price_ = StartPrice(stats);
  startPricetxt->SetText(Whole(price_));
}

void MyGladiatorManager::ReloadGladiatorsPanel() {
  const std::vector<Gladiator*> myGladiators = GladiatorManager::Instance->Active();
  // Rows past the last gladiator are bound to null and hide, unless one shows the auction.
  for (size_t row = 0; row < object.size(); ++row)
    object[row].Bind(row < myGladiators.size() ? myGladiators[row] : nullptr);
  // While the last man is at auction his row is still on show, so the panel for an empty school
  // waits.
  noGladiatorPanel->SetActive(myGladiators.empty() && !startAuction);
}

void MyGladiatorManager::StartAuction(Gladiator& gladiator, float price) {
  constexpr float kHighestOpening = 1e9F;
  // The limit is applied before the conversion, so that the price fits an int with room for the
  // bids. With the upgrade 690 becomes 772.8 and opens at 772.
  lastBid =
      Truncate(std::min(price * (HasUpgrade(Store(), kHigherOpeningUpgrade) ? 1.12F : 1), kHighestOpening));
  countdown = HasUpgrade(Store(), kLongerAuctionUpgrade) ? 37 : 30;
  startAuction = true;
  // His name is copied before he is sold, for the figure on the estate.
  slaveName = gladiator.gladiatorName;
  slaveItemInfo->itemName = {slaveName};
  gladiator.GladiatorIsSelled();
}

void MyGladiatorManager::OnFrame() {
  sellerSlave->SetActive(startAuction);
  if (!startAuction) return;
  // Tested before the subtraction, so the auction ends on the frame after the countdown runs out.
  if (countdown <= 0) return EndAuction();
  countdown -= DeltaTime();
  // At most one offer runs at a time, and it starts only while the whole seconds are even: after
  // 29.9 the next can begin just below 29.
  if (Truncate(countdown) % 2 == 0 && !IsRunning(offer_)) offer_ = StartRoutine(OfferTime());
}

Routine MyGladiatorManager::OfferTime() {
  // The wait comes before the raise, so an offer stopped midway adds nothing.
  co_await Seconds(2);
  lastBid += Random().IntInclusive(10, 49);
}

void MyGladiatorManager::EndAuction() {
  startAuction = false;
  // A pending offer must not raise lastBid after it is paid, or in the next auction.
  StopRoutine(offer_);
  Store().Add(keys::kMoney, float(lastBid));
  ShortTipManager::Instance->Tip(std::string(Tr("Gladiator sold: +"_t)) + Plain(lastBid), 1);
  // Both flags must be down before the reload: Bind keeps a flagged row on show, and the panel for
  // an empty school stays hidden while startAuction is set.
  for (MyGladiatorObject* row : object) row->auctionisStarted = false;
  ReloadGladiatorsPanel();
}

}  // namespace lanista
