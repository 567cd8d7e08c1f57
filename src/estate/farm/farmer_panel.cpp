/*
 * Draws the farmer's price list and carries out the purchases. One table gives the stock key and
 * the price of each ware, and both the labels and the payment read it. Animals come from a pool
 * that already exists: buying one shows the next of its kind and hands it over to its own code.
 */
#include "estate/farm/farmer_panel.h"

#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "estate/farm/animal_random_sfx.h"
#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "foundation/global_price_list.h"
#include "foundation/hud/stock_label.h"
#include "foundation/messages/messages.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

using Prices = GlobalPriceList;

struct Offer {
  FloatKey owned;
  float Prices::*price;
};

// Indexed by Ware, so the two orders must match.
constexpr Offer kOffers[] = {{keys::kCows, &Prices::cowPrice},
                             {keys::kSheep, &Prices::sheepPrice},
                             {keys::kChickens, &Prices::chickenPrice},
                             {keys::kHay, &Prices::hayPrice},
                             {keys::kBlueFlowers, &Prices::blueFlowerPrice},
                             {keys::kPurpleFlowers, &Prices::purpleFlowerPrice},
                             {keys::kRedFlowers, &Prices::redFlowerPrice},
                             {keys::kGreenFlowers, &Prices::greenFlowerPrice}};

}  // namespace

void FarmerPanel::BuildBarnInfo() { Warn("First you have to build a barn"_t, {.english = 2}); }

void FarmerPanel::OnFrame() {
  for (size_t ware = 0; ware < std::size(kOffers); ++ware) {
    const float owned = Store().Get(kOffers[ware].owned);
    const float price = Prices::Instance->*kOffers[ware].price;
    const auto format = [ware](float value) { return ware > kHay ? Whole(value) : Plain(value); };
    ownedTxt[ware].SetText(ware == kHay ? KgAfter(format(Shown(owned))) : "x" + format(Shown(owned)));
    priceTxt[ware].SetText(format(price));
    // Only the animals have a limit, and they come before hay.
    if (ware < kHay) buyButtons[ware].SetInteractable(owned < kHerdSize);
  }
}

bool FarmerPanel::Buy(Ware ware) {
  if (!TryPay(Store(), {.money = Prices::Instance->*kOffers[ware].price})) return false;
  Store().Add(kOffers[ware].owned, 1);
  return true;
}

void FarmerPanel::BuyAnimal(Ware ware) {
  if (!barn->IsShown()) return BuildBarnInfo();
  // The count before the purchase is the place of the new animal, so it must be read before Buy
  // raises it.
  const size_t place = size_t(std::max(Truncate(Store().Get(kOffers[ware].owned)), 0));
  // The limit is tested first, so a full herd costs nothing.
  if (place >= kHerdSize || !Buy(ware)) return;
  // Each kind has ten places in a row: the fourth sheep, with 3 owned, is at 1 * 10 + 3 = 13.
  Cow& animal = animals[ware * kHerdSize + place];
  animal.Owner().Show();
  animal.Owner().Get<AnimalRandomSfx>()->Sfx();
  animal.CowTaked();
}

void FarmerPanel::BuyFlower(Ware ware) {
  if (Buy(ware)) PlaySfx(Clips().btnDistinct, 0.3F);
}

}  // namespace lanista
