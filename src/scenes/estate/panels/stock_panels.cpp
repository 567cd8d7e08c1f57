/*
 * Fills the three frames at the top of the screen with the amounts for the school, the farm and
 * the town. The school and the farm share a header of emblem, name and money, over a row that
 * AddStockPanels then fills. The labels are made empty and handed to GameManager and
 * GlobalInventory. The frames must already exist, so AddZones has to run first.
 */
#include "scenes/estate/panels/stock_panels.h"

#include "art/items/icons.h"
#include "art/pictures/pictures.h"
#include "art/ui/blocks.h"
#include "foundation/hud/stock_display.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/top_panels.h"

namespace lanista::scenes {
namespace {

using art::AddAmount;
using art::Resource;
using art::ResourceIcon;

// The emblem, and beside it the school's name over a row of amounts, which it gives.
art::Box AddHeader(GameManager& hud, const art::Pane& panel, Wire<Label>& name, Wire<Label>& money) {
  // Each header adds its own emblem to ludusIcon, so the list ends up with one for the school and
  // one for the farm. Both start as emblem 1.
  hud.ludusIcon.Add(panel.Icon(art::Emblem(1), 44));
  const art::Box lines = panel.Column(1);
  const art::Box heading = lines.Row();
  name = heading.Value().Colored(art::theme::kAccent).MaxSize(230, 0);
  heading.Spacer();
  money = AddAmount(heading, art::Glyph::kCoin);
  // The second line is returned empty, for the caller to add its amounts to.
  return lines.Row(6);
}

}  // namespace

void AddStockPanels(Estate& estate) {
  const TopPanels panels = TopPanelsOf(estate);
  GameManager& hud = estate.AddManager<GameManager>();
  // Emblems are numbered from 1 but stored from the front of the list, so emblem 3 is the third
  // entry, at index 2.
  for (int number = 1; number <= art::kEmblemCount; ++number) hud.icon.push_back(art::Emblem(number));

  const art::Box stores = AddHeader(hud, panels.school, hud.ludusNameTxt, hud.topPanelMoneyTxt);
  hud.foodTxt = AddAmount(stores, ResourceIcon(Resource::kFood));
  hud.waterTxt = AddAmount(stores, ResourceIcon(Resource::kWater));
  hud.wineTxt = AddAmount(stores, ResourceIcon(Resource::kWine));
  hud.woodTxt = AddAmount(stores, ResourceIcon(Resource::kWood));
  hud.ironTxt = AddAmount(stores, ResourceIcon(Resource::kIron));
  hud.nailTxt = AddAmount(stores, ResourceIcon(Resource::kNails));

  GlobalInventory& farm = estate.AddManager<GlobalInventory>();
  // The farm's header is split between two managers: its emblem and name go to the GameManager,
  // its money to the GlobalInventory along with the animals and the produce.
  const art::Box produce = AddHeader(hud, panels.farm, hud.ludusFarmNameTxt, farm.currencyCount);
  farm.cowCount = AddAmount(produce, art::AnimalIcon(art::Animal::kCow));
  farm.sheepCount = AddAmount(produce, art::AnimalIcon(art::Animal::kSheep));
  farm.chickenCount = AddAmount(produce, art::AnimalIcon(art::Animal::kChicken));
  farm.milkCount = AddAmount(produce, ResourceIcon(Resource::kMilk));
  farm.sheepWhoolCount = AddAmount(produce, ResourceIcon(Resource::kWool));
  farm.eggCount = AddAmount(produce, ResourceIcon(Resource::kEgg));
  farm.hayCount = AddAmount(produce, ResourceIcon(Resource::kHay));

  panels.town.Text("Purse");
  // The town shows money alone. With the two headers this makes three separate money labels, each
  // in a field of its own, so a change to how money is shown has to reach all of them.
  hud.moneyTxt = AddAmount(panels.town, art::Glyph::kCoin);
}

}  // namespace lanista::scenes
