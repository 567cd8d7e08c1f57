/*
 * Fills two pages of the sea trade window: the ships, with the one owned beside the one for sale,
 * and the crew. A card for every rank is built in advance and hidden, and the ShipPanel gets them
 * in order of rank, so changing ships is a matter of showing other cards. Prices are written into
 * the buttons while the pages are built, so the ShipPanel must have read them by then.
 */
#include "art/items/icons.h"
#include "art/items/portrait.h"
#include "art/ships/ships.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "estate/ship/ship_panel.h"
#include "foundation/text/text.h"
#include "scenes/estate/panels/trade/ship_pages.h"

namespace lanista::scenes {
namespace {

using art::Box;
using art::Glyph;

// Indexed by rank, lowest first. Raising kShipCount without adding a name would leave a null
// pointer at the end.
constexpr const char* kShipNames[art::kShipCount] = {
    "Gavia",   "Hirundo", "Delphinus", "Spes",     "Fortuna",  "Concordia", "Isis",
    "Minerva", "Triton",  "Aquila",    "Victoria", "Neptunus", "Augusta"};

constexpr Fill kSeascape{.color = Rgb(0xBFDCE4), .bottom = Rgb(0x2F8296), .radius = 5};

// The sprite is given a function that makes the portrait, with the rank copied into it, so it does
// not depend on anything in the caller.
Sprite ShipPicture(int rank) {
  return Sprite([rank] { return art::Portrait(*art::ShipMesh(rank), {60, 14}, 256); });
}

// Serves both columns of the ships page; the Buy button is added by the caller, to the cards for
// sale only. Ranks count from 0 but are shown from 1, so rank 4 reads as 5.
Box AddShipCard(const art::Pane& column, int rank) {
  const Box card = column.Card().Gap(4).Grow().Hidden();
  card.Stack().Filled(kSeascape).Grow().Icon(ShipPicture(rank), 170).At(anchor::kCenter);
  const Box name = card.Row();
  name.Heading(art::Verbatim(kShipNames[rank])).Grow();
  name.Note(art::Verbatim(Plain(rank + 1) + " / " + Plain(art::kShipCount)));
  art::AddStat(card, Glyph::kSwords, "Power", Plain(kShipClasses[rank].power));
  art::AddStat(card, Glyph::kBag, "Capacity", Kilograms(Plain(kShipClasses[rank].capacity)));
  return card;
}

// Takes the place of a card in its column, as when no ship is owned or none is left to buy.
Box AddNotice(const art::Pane& column, Glyph glyph, const art::Caption& words) {
  const Box card = column.Well().Grow().Pad(24).Content(anchor::kCenter);
  card.Icon(glyph, 72).At(anchor::kCenter);
  card.Text(words).Centered();
  return card;
}

// The price becomes plain text on the button and does not follow a later change of the number.
art::Node<Button> AddPriceButton(const art::Pane& pane, const art::Caption& verb, art::Handler pay,
                                 int price) {
  const art::Node<Button> button = pane.Primary(verb, std::move(pay));
  art::AddAmount(button, Glyph::kCoin, Plain(price));
  return button;
}

}  // namespace

void FillShipsPage(const Box& page, ShipPanel& ship) {
  const Box halves = page.Columns().Grow().At(anchor::kFill);
  const Box owned = halves.Column(6).At(anchor::kFill);
  const Box offered = halves.Column(6).At(anchor::kFill);
  art::AddSection(owned, "Your ship");
  art::AddSection(offered, "For sale");
  ship.noShipObj =
      AddNotice(owned, Glyph::kShip, "You have no ship yet. Each one you buy replaces the last.");
  ship.updateFinishObj = AddNotice(offered, Glyph::kLaurel, "No finer ship sails the sea.").Hidden();

  // One pass makes both cards of a rank, so the same index finds it in ownedCards and in
  // allPanels.
  for (int rank = 0; rank < art::kShipCount; ++rank) {
    ship.ownedCards.Add(AddShipCard(owned, rank));
    const Box offer = AddShipCard(offered, rank);
    // The button's name and the call count from 1, the price from 0: the first ship is
    // BuyShipButton1, calls BuyShipButton(1) and costs shipPrice[0].
    AddPriceButton(offer, "Buy",
                   {"BuyShipButton" + Plain(rank + 1), [&ship, rank] { ship.BuyShipButton(rank + 1); }},
                   ship.shipPrice[size_t(rank)]);
    ship.allPanels.Add(offer);
  }
  // The page starts as for a player without a ship: the notice on one side, the first ship for
  // sale on the other.
  ship.allPanels[0].Show();
}

void FillCrewPage(const Box& page, ShipPanel& ship) {
  const Box card = page.Card().Grow().At(anchor::kFill).Pad({60, 16}).Gap(16);
  // The 2 is only part of the sentence, so it has to be kept in step with the sum that works out
  // the power. By it, three soldiers would add 6.
  card.Text(
          "Each soldier adds 2 to the ship's power. A ship too weak for her route loses much of her takings.")
      .Centered()
      .Grow();
  const Box berths = card.Actions();
  for (int i = 0; i < kMostSoldiers; ++i) {
    const Box berth = berths.Stack().Size(108, 108).Filled(art::theme::kWell);
    // A faint helmet marks an empty berth. The soldier's picture lies over it in the same stack
    // and is hidden until there is someone to show.
    berth.Icon(Glyph::kHelmet, 48).At(anchor::kCenter).Tinted(kWhite.WithAlpha(0.2F));
    const Box soldier = berth.Stack().At(anchor::kCenter).Hidden();
    art::AddMedallion(soldier, art::PersonIcon(art::Role::kGuard), 104, false);
    ship.soldierPictures.Add(soldier);
  }
  ship.soldierCountTxt = art::AddStat(card.Well().Width(260).At(anchor::kCenter), Glyph::kHelmet, "Soldiers");
  ship.soldierBuybtn = AddPriceButton(card.Actions(), "Hire a soldier",
                                      art::Call<&ShipPanel::BuySoldierButton>(ship), ship.soldierPrice);
}

}  // namespace lanista::scenes
