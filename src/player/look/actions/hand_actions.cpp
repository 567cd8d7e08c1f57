/*
 * Moves things into the player's hand or bag, by picking up or by buying, and handles water and
 * tavern drinks. BagItemOf decides the route: an item with a bag entry needs room in the bag, any
 * other needs an empty hand. Purchases make all their checks before they pay, so a refusal costs
 * nothing. The actions share the HeldItems instance, whose store also holds the money.
 */
#include "player/look/actions/hand_actions.h"

#include "engine/input/input_state.h"
#include "estate/fishing/fishing_panel.h"
#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "foundation/global_price_list.h"
#include "foundation/items/inventory.h"
#include "foundation/messages/messages.h"
#include "player/hands/fishing_rod.h"
#include "player/look/coin_show_manager.h"
#include "player/look/player_ray.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr Lasting kRefusal{.english = 2};
constexpr Text kBagFull = "I can't carry more items"_t;
constexpr Text kHandFull = "My hand is full. First I have to leave my stuff."_t;

// None for a thing that goes straight into the hand.
const Item* BagItemOf(Held item) {
  if (item == Held::kSyringe) return HeldItems::Instance->syringeItem;
  return item == Held::kMedicine ? HeldItems::Instance->medicineItem : nullptr;
}

// These are the same price fields that the kinds table shows beside the prompts, so change both
// together. Any item without a case of its own is charged as a sack.
Cost CostOf(Held item) {
  const GlobalPriceList& prices = *GlobalPriceList::Instance;
  switch (item) {
    case Held::kSyringe:
      return {float(prices.syringePrice)};
    case Held::kMedicine:
      return {float(prices.medicinePrice)};
    case Held::kRod:
      return {float(prices.rodPrice)};
    default:
      return {float(prices.sackPrice)};
  }
}

void TakeIntoHand(const Object& thing, Held item, float volume) {
  HeldItems& hand = *HeldItems::Instance;
  // A rod keeps its wear: the duration on the object is copied to the rod in the hand before the
  // object goes.
  if (const auto* rod = thing.Get<FishingRod>())
    hand.myFishingRod->fishingRodDuration = rod->fishingRodDuration;
  hand.TakeUp(item, volume);
}

void PutIntoBag(const Item& item, float volume) {
  Inventory::Instance->AddItem(item);
  PlaySfx(Clips().takeItem, volume);
}

}  // namespace

void PickUp(Object& thing, Held item) {
  if (const Item* bagItem = BagItemOf(item)) {
    // Despite its name, this check has to be true for the item to be taken; false means that the
    // bag is full.
    if (!Inventory::Instance->CheckBagIsEmpty()) return Warn(kBagFull, kRefusal);
    PutIntoBag(*bagItem, 0.5F);
  } else {
    if (!HeldItems::Instance->IsEmpty()) return HeldItems::AlreadyHasAItemInfo();
    TakeIntoHand(thing, item, 0.45F);
  }
  // This comes last, since TakeIntoHand still reads the rod's duration from the thing.
  thing.Destroy();
  PlayerRay::Withdraw();
}

void Buy(Object& ware, Held item) {
  SettingsStore& store = HeldItems::Instance->Store();
  const Item* bagItem = BagItemOf(item);
  if (!CanAfford(store, CostOf(item))) return Warn("I don't have the money to take this"_t, kRefusal);
  if (bagItem && !Inventory::Instance->CheckBagIsEmpty()) return Warn(kBagFull, kRefusal);
  if (!bagItem && !HeldItems::Instance->IsEmpty()) return Warn(kHandFull, kRefusal);

  // The result can be ignored because CanAfford has just accepted the same cost.
  TryPay(store, CostOf(item));
  if (item == Held::kRod) store.Set(keys::kFishingRodDuration, FishingRod::kNew);
  bagItem ? PutIntoBag(*bagItem, 0.3F) : TakeIntoHand(ware, item, 0.3F);
  // A bought ware is only hidden, whereas PickUp destroys the thing taken.
  ware.Hide();
  CoinShowManager::Instance->CloseCoinInfo();
}

void DrawWater(Object& /*well*/) { HeldItems::Instance->FillBucket(); }

// The prompt asks for a click, so a click casts as well as "interact".
void WatchWater(Object& water) {
  const InputState& input = HeldItems::Instance->Input();
  if (input.KeyDown(Key::kMouseRight)) PlayerRay::Withdraw();
  // Clicks do not pass through PlayerRay::Interacts, so the test for a frozen player is repeated
  // here.
  if (input.ButtonDown("fishclick") && !PlayerController::Instance->freezed) CastIntoWater(water);
}

void CastIntoWater(Object& /*water*/) {
  if (HeldItems::Instance->Holds(Held::kRod)) FishingPanel::Instance->CastFromShore();
}

void BuyDrink(Object& /*innkeeper*/) {
  HeldItems& hand = *HeldItems::Instance;
  const Cost cost{float(GlobalPriceList::Instance->tavernDrink)};
  if (!CanAfford(hand.Store(), cost)) return Warn("You don't have enough money!"_t, kRefusal);
  if (!hand.IsEmpty()) return Warn(kHandFull, kRefusal);
  // While the delay from an earlier drink runs, the request is dropped silently and, being ahead
  // of TryPay, without charge.
  if (hand.drinkDelay) return;
  TryPay(hand.Store(), cost);
  PlaySfx(Clips().buyItem, 0.3F);
  CoinShowManager::Instance->CloseCoinInfo();
  hand.DrinkTime();
}

}  // namespace lanista
