/*
 * Sets up trade by sea: the ship officer in the harbour, the ships at their berth, and the window
 * with its pages for trade, the voyage, ships and crew. All of it hangs on one ShipPanel
 * component, which gets the tuning data first and then the models, marks, labels and pages. The
 * tabs call that component to change pages. The pages themselves are filled by functions declared
 * in ship_pages.h.
 */
#include "scenes/estate/panels/trade/sea_trade.h"

#include "art/pictures/pictures.h"
#include "art/ships/ships.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "engine/render/mesh_renderer.h"
#include "estate/ship/ship_panel.h"
#include "foundation/hud/stock_label.h"
#include "foundation/keys.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/trade/ship_pages.h"

namespace lanista::scenes {
namespace {

using art::Box;
using art::Call;
using art::Glyph;

// Cards and models are made for every rank below kShipCount, and each card reads its class at that
// rank, so the two must be equally long.
static_assert(std::size(kShipClasses) == art::kShipCount);

// Returns a reference into kDangerClasses, not a copy. An id that matches no class is a mistake in
// the data, and Fail is the end of the matter, since there is nothing to return after it.
const DangerClass& ReadDanger(const DataNode& id) {
  for (const DangerClass& danger : kDangerClasses) {
    if (danger.id == id.AsString()) return danger;
  }
  id.Fail("there is no such danger class");
}

void ReadTuning(ShipPanel& ship) {
  const DataNode data = DataNode::Load(AssetPath("data/ship.toml"));
  const DataNode& prices = data["shipPrices"];
  // Checked before the loop, which indexes the list by the number of ships and would run past the
  // end of a shorter one.
  if (prices.Items().size() != ship.shipPrice.size()) prices.Fail("every ship needs one price");
  for (size_t i = 0; i < ship.shipPrice.size(); ++i) ship.shipPrice[i] = prices.Items()[i].AsInt();
  ship.soldierPrice = data["soldierPrice"].AsInt();
  // Regions are looked up by the port's name, so their order in the data file does not matter,
  // while allInfoMaps takes the order of kPorts.
  for (const art::Port& port : art::kPorts)
    ship.allInfoMaps.emplace_back(port.name, ReadDanger(data["regions"][port.name]));
}

// Only the ship that is owned is ever moored, so each is made when it first comes in.
class ShipModel : public Component {
 public:
  explicit ShipModel(int rank) : rank_(rank) {}
  void OnCreated() override { Owner().Get<MeshRenderer>()->mesh = art::ShipMesh(rank_); }

 private:
  int rank_;
};

void MoorShips(const Estate& estate, ShipPanel& ship) {
  ship.shipObj = estate.cast.AddChild("shipObj", estate.town.harbour.berth);
  for (int rank = 0; rank < art::kShipCount; ++rank) {
    Object& model = ship.allships.Add(ship.shipObj->AddChild("ship" + Plain(rank + 1)));
    // Must be on the object before the ShipModel runs, since that fetches the renderer from its
    // owner and writes the mesh into it without a test.
    model.Add<MeshRenderer>();
    model.Add<ShipModel>(rank);
    model.Hide();
  }
}

void AddTopBar(const art::Pane& body, ShipPanel& ship) {
  const Box bar = body.Row();
  const Box tabs = bar.Columns(6).Grow();
  // The marks are added in the order trade, ships, crew. Trade's is shown at once, to match the
  // page that AddSeaTrade opens.
  ship.tabMarks.Add(art::AddTab(tabs, "Trade", Call<&ShipPanel::OpenTradePanel>(ship), Glyph::kGlobe).mark);
  ship.tabMarks.Add(art::AddTab(tabs, "Ships", Call<&ShipPanel::OpenShipPanel>(ship), Glyph::kShip).mark);
  ship.tabMarks.Add(art::AddTab(tabs, "Crew", Call<&ShipPanel::OpenCrewPanel>(ship), Glyph::kHelmet).mark);
  ship.tabMarks[0].Show();

  const Box status = bar.Row(16).MinSize(280, 36).Filled(art::theme::kWell).Content(anchor::kCenter);
  art::AddAmount(status, Glyph::kCoin).Owner().Add<StockLabel>(keys::kMoney);
  ship.totalPowerTxT = art::AddAmount(status, Glyph::kSwords);
  ship.totalCapacityTxt = art::AddAmount(status, Glyph::kShip);
}

}  // namespace

void AddSeaTrade(Estate& estate) {
  PlayerController& player = estate.player;
  ShipPanel& ship = player.shipOfficerPanel->Add<ShipPanel>();
  // Has to come before the pages, because they write the prices of the ships and the soldiers into
  // their buttons.
  ReadTuning(ship);
  MoorShips(estate, ship);
  AddStandingPerson(estate, {.role = art::Role::kShipOfficer,
                             .at = estate.town.harbour.officer,
                             .tag = "shipofficer",
                             .name = "Ship officer"_t});

  const Box body = art::AddWindow(estate.Panel(player.shipOfficerPanel), "Trade by sea",
                                  Call<&PlayerController::CloseShipOfficerPanelButton>(player), 780)
                       .body;
  AddTopBar(body, ship);
  const auto addPage = [&](Wire<Object>& wire, void (*fill)(const Box&, ShipPanel&)) {
    // Every page has the same height and starts hidden, so the window keeps its size when another
    // is shown.
    const Box page = body.Row().Height(346).Hidden();
    wire = page;
    fill(page, ship);
  };
  addPage(ship.tradePanel, FillTradePage);
  // The voyage has a page but no tab of its own, so there are four pages to three marks and their
  // indices must not be mixed.
  addPage(ship.shipInTripPanel, FillTripPage);
  addPage(ship.shipPanel, FillShipsPage);
  addPage(ship.crewPanel, FillCrewPage);
  ship.tradePanel->Show();
}

}  // namespace lanista::scenes
