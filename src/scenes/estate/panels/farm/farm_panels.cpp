/*
 * Builds the farmer's shop, the card that describes an animal in first person, and the windmill
 * with its panel. Each function creates or fetches the component that does the work, then fills
 * its fields with the widgets made here. Buttons are bound to that component's methods, so it has
 * to exist before they are added. Where a component keeps lists, the order of the calls decides
 * which entry belongs to which ware or animal.
 */
#include "scenes/estate/panels/farm/farm_panels.h"

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "estate/farm/farmer_panel.h"
#include "estate/farm/windmill.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Animal;
using art::Call;
using art::Glyph;
using art::Resource;
using art::ResourceIcon;

// Adds one entry to ownedTxt, priceTxt and buyButtons together, so a single index finds all three
// for a ware. By the calls in AddFarmerPanel cow is 0, hay 3, cornflower 4 and hellebore 7; a ware
// put in between moves all that follow.
void AddWare(const art::Pane& shelf, FarmerPanel& shop, const art::Caption& name, const Sprite& picture,
             art::Handler buy) {
  const art::Box card = shelf.Card().Gap(3);
  card.Text(name).Centered();
  const art::Box stock = card.Row().Content(anchor::kCenter);
  art::AddMedallion(stock, picture, 58, false);
  shop.ownedTxt.Add(stock.Value().Named("ownedTxt"));
  const art::Node<Button> button = card.Primary("Buy", std::move(buy));
  // The price is placed inside the button, so the player reads the cost on the very thing he
  // presses.
  shop.priceTxt.Add(art::AddAmount(button, Glyph::kCoin).Named("priceTxt"));
  shop.buyButtons.Add(button);
}

}  // namespace

FarmerPanel& AddFarmerPanel(Estate& estate) {
  PlayerController& player = estate.player;
  // The component goes on the player's farmerPanel object, which must therefore exist already. It
  // is made before the wares because their handlers are bound to it.
  auto& shop = player.farmerPanel->Add<FarmerPanel>();
  const art::Box body = art::AddWindow(estate.Panel(player.farmerPanel), "Farmer",
                                       Call<&PlayerController::CloseFarmerPanel>(player), 740)
                            .body;
  body.Note("Walk a new animal into the pen, and give your mother-in-law hay for it.").Centered();
  const art::Box animals = body.Columns();
  AddWare(animals, shop, "Cow", art::AnimalIcon(Animal::kCow), Call<&FarmerPanel::BuyCow>(shop));
  AddWare(animals, shop, "Sheep", art::AnimalIcon(Animal::kSheep), Call<&FarmerPanel::BuySheep>(shop));
  AddWare(animals, shop, "Chicken", art::AnimalIcon(Animal::kChicken), Call<&FarmerPanel::BuyChicken>(shop));
  AddWare(animals, shop, "Hay", ResourceIcon(Resource::kHay), Call<&FarmerPanel::BuyHay>(shop));
  body.Note("The alchemist brews potions from flowers.").Centered();
  // A second row of columns for the four flowers. It changes the layout alone: their indices carry
  // on from the four wares above.
  const art::Box flowers = body.Columns();
  AddWare(flowers, shop, "Cornflower", ResourceIcon(Resource::kBlueFlower),
          Call<&FarmerPanel::BuyBlueFlower>(shop));
  AddWare(flowers, shop, "Violet", ResourceIcon(Resource::kPurpleFlower),
          Call<&FarmerPanel::BuyPurpleFlower>(shop));
  AddWare(flowers, shop, "Poppy", ResourceIcon(Resource::kRedFlower), Call<&FarmerPanel::BuyRedFlower>(shop));
  AddWare(flowers, shop, "Hellebore", ResourceIcon(Resource::kGreenFlower),
          Call<&FarmerPanel::BuyGreenFlower>(shop));
  return shop;
}

// One card serves all three animals. Its titles are kept in a list, cow 0, sheep 1 and chicken 2,
// while the bars under them are shared, so whoever shows the card has to pick the title and fill
// the bars for the animal in view.
void AddAnimalCard(Estate& estate) {
  auto& info = estate.AddManager<CowInfoManager>();
  const art::Box card = estate.ui.firstPersonHud.Column(4)
                            .Filled(art::theme::kPlate)
                            .Pad({10, 8})
                            .Width(270)
                            .At(anchor::kCenter, {190, -40})
                            .Untouchable()
                            .Hidden();
  info.cowInfoPanel = card;
  // The titles are rows of the same card, added before the meters so that they stand above them.
  const auto addTitle = [&](const art::Caption& name, Resource product) {
    const art::Box title = card.Row().Content(anchor::kCenter);
    title.Icon(ResourceIcon(product), 28);
    title.Heading(name);
    info.titles.Add(title);
  };
  addTitle("Cow", Resource::kMilk);
  addTitle("Sheep", Resource::kWool);
  addTitle("Chicken", Resource::kEgg);
  info.healthSlider = art::AddMeter(card, Glyph::kHeart, "Health", art::theme::kHealth).bar;
  info.starvingSlider = art::AddMeter(card, Glyph::kHunger, "Fed", art::theme::kStamina).bar;
  // Kept whole for a moment because both its bar and its value are needed; of the health and
  // hunger meters just the bar is stored. The caption says "Yield" because milkSlider also stands
  // for wool and eggs.
  const art::Meter ripeness = art::AddMeter(card, Glyph::kHourglass, "Yield", art::theme::kWater);
  info.milkSlider = ripeness.bar;
  info.milkPercent = ripeness.value;
}

void AddWindmill(Estate& estate) {
  Object& tower = *estate.town.farm.windmill;
  MakeUsable(tower, "windmill", "Windmill"_t);
  // Lives on the tower itself and not on the panel, so the mill does not depend on its window
  // being open.
  auto& mill = tower.Add<Windmill>();
  PlayerController& player = estate.player;
  const art::Box body = art::AddWindow(estate.Panel(player.windMillPanel), "Windmill",
                                       Call<&PlayerController::CloseWindmillButton>(player), 480)
                            .body;
  body.Note("Bring sacks of wheat from the forum. Overnight each measure becomes two of food.").Centered();
  const art::Box bins = body.Columns();
  // Fills the count through the reference and gives back the card, so that each caller can add its
  // own button beneath the amount: a primary one for grinding, a secondary one for collecting.
  const auto addBin = [&bins](const art::Caption& name, Resource content, Wire<Label>& count) {
    const art::Box card = bins.Card();
    card.Heading(name).Centered();
    const art::Box amount = card.Row().Content(anchor::kCenter);
    art::AddMedallion(amount, ResourceIcon(content), 72);
    count = amount.Value().TextSize(24);
    return card;
  };
  // The chain ends in the new button, so makeBread holds the button while ownedWheatTxt was
  // already filled inside addBin.
  mill.makeBread = addBin("Wheat", Resource::kWheat, mill.ownedWheatTxt)
                       .Primary("Grind", Call<&Windmill::MakeBreadButton>(mill), Glyph::kWheat);
  mill.TakeButton = addBin("Food", Resource::kFood, mill.producedFoodTxt)
                        .Secondary("Collect", Call<&Windmill::TakeWheatButton>(mill), Glyph::kHand);
  // Belongs to the body and not to a bin, so it appears below both. It starts hidden, since no
  // grain has been ground yet.
  mill.oneDayInfo =
      art::AddBadge(body, "The food will be ready tomorrow.", art::theme::kGood, Glyph::kMoon).Hidden();
}

}  // namespace lanista::scenes
