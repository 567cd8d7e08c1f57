/*
 * Fills two pages of the ship panel: one for choosing a port and loading cargo, one for the voyage
 * and its takings. The functions only lay out widgets; ShipPanel is the shared state, since the
 * widgets it needs are stored in its members and the buttons call back into it. Its lists are
 * filled by appending, so each page must be filled once per panel, and positions in a list follow
 * the order of the calls.
 */
#include "art/items/icons.h"
#include "art/pictures/pictures.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "estate/ship/ship_panel.h"
#include "scenes/estate/panels/trade/ship_pages.h"
#include "scenes/estate/panels/trade/wares.h"

namespace lanista::scenes {
namespace {

using art::Box;
using art::Call;
using art::Glyph;

// Fixes the index of each cargo: oil 0, fabric 1, salt 2. The price labels and the cards follow
// it, and so do the lists in ShipPanel. FillTradePage pairs these indexes by hand with the unload
// handlers, so a new order must be carried through there.
constexpr Ware kCargo[kCargoKinds] = {ware::kOil, ware::kFabric, ware::kSalt};
constexpr float kChartWidth = 400;

void AddChart(const art::Pane& column, ShipPanel& ship) {
  // The chart counts ports from 0 and SelectedMapButton from 1, so port 0 gives a handler named
  // SelectedMapButton1 that passes 1. The port is captured by value because the handler runs after
  // choose has returned.
  const auto choose = [&ship](int port) {
    return art::Handler{"SelectedMapButton" + Plain(port + 1),
                        [&ship, port] { ship.SelectedMapButton(port + 1); }};
  };
  for (const art::Node<Button>& pin : art::AddSeaChart(column, kChartWidth, choose))
    ship.selectMapButton.Add(pin);
  ship.selectedColor = art::kGold;
  ship.noSelectColor = art::kWallRed;
}

void AddRegionCard(const art::Pane& column, ShipPanel& ship) {
  const Box card = column.Card().Gap(3).Pad({10, 6}).Grow();
  const Box heading = card.Row();
  ship.mapNameTxt = heading.Heading().Grow();
  ship.mapDiffTxT = heading.Value();

  const Box terms = card.Row(14);
  terms.Note("Prices").Grow();
  for (const Ware& ware : kCargo) ship.priceTxt.Add(art::AddAmount(terms, art::ResourceIcon(ware.picture)));

  const Box voyage = card.Row(14);
  voyage.Note("Power needed");
  ship.powerNeededTxt = art::AddAmount(voyage, Glyph::kSwords);
  voyage.Spacer();
  ship.travelTimeTxt = art::AddAmount(voyage, Glyph::kHourglass);
}

void AddCargoCard(const art::Pane& column, ShipPanel& ship, const Ware& ware, art::Handler unload) {
  const Box card = column.Card().Gap(4).Pad({8, 6}).Grow().Content(anchor::kCenter);
  const Box counts = card.Row(6).At(anchor::kFill);
  counts.Icon(art::ResourceIcon(ware.picture), 36);
  const Box about = counts.Column(0).Grow();
  about.Styled(ware.name.english, art::theme::kValueText).Colored(art::theme::kAccent);
  const Box owned = about.Row(6);
  owned.Note("In store");
  ship.ownedTxt.Add(owned.Value().TextSize(14));
  ship.aboardTxt.Add(art::AddAmount(counts, Glyph::kShip));
  counts.Secondary("Unload", std::move(unload));

  const art::AmountSlider amount = art::AddAmountSlider(card, {}, false);
  amount.row.At(anchor::kFill);
  ship.loadSlider.Add(amount.slider.Named(std::string(ware.id) + "Slider"));
  ship.loadValue.Add(amount.value);
}

}  // namespace

void FillTradePage(const Box& page, ShipPanel& ship) {
  const Box sea = page.Column(6).Width(kChartWidth).At(anchor::kFill);
  AddChart(sea, ship);
  AddRegionCard(sea, ship);

  const Box hold = page.Column(6).Grow().At(anchor::kFill);
  AddCargoCard(hold, ship, kCargo[0], Call<&ShipPanel::TakeOilBtn>(ship));
  AddCargoCard(hold, ship, kCargo[1], Call<&ShipPanel::TakeFabricBtn>(ship));
  AddCargoCard(hold, ship, kCargo[2], Call<&ShipPanel::TakeSaltBtn>(ship));
  const Box actions = hold.Columns(6);
  ship.uploadShipBtn = actions.Secondary("Load cargo", Call<&ShipPanel::UploadShipButton>(ship), Glyph::kUp);
  actions.Primary("Set sail", Call<&ShipPanel::StartTradeBTN>(ship), Glyph::kShip);
}

void FillTripPage(const Box& page, ShipPanel& ship) {
  constexpr Vec2 kSize = art::kSeaMapShape * 96.0F;
  constexpr float kMark = 44;
  const Box chart = page.Picture(art::SeaMap(), kSize).At(anchor::kCenter);
  for (const art::Port& port : art::kPorts) {
    // A port's spot is a fraction of the map, so it is scaled to the picture. Taking off half the
    // mark, 22, puts the mark's middle rather than its corner on the port. Each port gets a mark,
    // so destinationMarks has the order of kPorts.
    const Box mark = chart.Stack().Floating(anchor::kTopLeft, port.spot * kSize - kMark / 2).Hidden();
    art::AddMedallion(mark, Glyph::kShip, kMark);
    ship.destinationMarks.Add(mark);
  }

  const Box card = page.Card().Grow().Height(kSize.y).At(anchor::kCenter);
  ship.destinationTxt = card.Heading().Centered();
  ship.remaininDayTxt = art::AddStat(card, Glyph::kHourglass, "Time left");
  card.Rule();
  ship.tripInfoTxt = card.Text().TextSize(15).Centered().Grow();
  const Box takings = card.Column().Hidden();
  ship.takeMoneyPanel = takings;
  ship.totalRevenueTxt = art::AddStat(takings, Glyph::kCoin, "Takings");
  takings.Primary("Take the money", Call<&ShipPanel::TakeMoney>(ship), Glyph::kCoin);
}

}  // namespace lanista::scenes
