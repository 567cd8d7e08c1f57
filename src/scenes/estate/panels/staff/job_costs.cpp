/*
 * Draws the cost table that the architect's and the blacksmith's pages share: amounts needed in
 * one row, amounts in store in the row below, and the working time under both. The amounts needed
 * and the time are written once, while a StockLabel is bound to each amount in store.
 */
#include "scenes/estate/panels/staff/job_costs.h"

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "estate/staff/work_gauge.h"
#include "foundation/hud/stock_label.h"

namespace lanista::scenes {
namespace {

// Ties a field of Cost to its stock and its icon. The pointer to member lets one loop read every
// material.
struct Material {
  float Cost::*amount;
  FloatKey stock;
  art::Resource icon;
};

constexpr Material kMaterials[] = {{&Cost::nail, keys::kNail, art::Resource::kNails},
                                   {&Cost::wood, keys::kWood, art::Resource::kWood},
                                   {&Cost::iron, keys::kIron, art::Resource::kIron},
                                   {&Cost::money, keys::kMoney, art::Resource::kCoins}};

// Pads seconds below ten with a zero: 65 gives 1:05 and 130 gives 2:10. There are no hours, so
// 3600 gives 60:00.
std::string MinutesAndSeconds(int seconds) {
  return Plain(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + Plain(seconds % 60);
}

}  // namespace

void AddJobCosts(const art::Pane& column, const Cost& cost, float pointsPerSecond) {
  const art::Box table = column.Well().Gap(2);
  const art::Box needed = table.Row(4);
  const art::Box owned = table.Row(4);
  needed.Text("Needed").Grow();
  owned.Note("In store").Grow();
  constexpr float kIcon = 28;
  constexpr float kNumber = 40;
  for (const Material& material : kMaterials) {
    // A material that the job does not need is left out of both rows, which keeps their columns in
    // line.
    if (cost.*material.amount == 0) continue;
    needed.Icon(art::ResourceIcon(material.icon), kIcon);
    needed.Value(Plain(cost.*material.amount)).Width(kNumber);
    // An empty space as wide as the icon above, so that each amount in store stands under the
    // amount needed.
    owned.Stack().Width(kIcon);
    owned.Value().Colored(art::theme::kMuted).Width(kNumber).Owner().Add<StockLabel>(material.stock);
  }
  // The time is the points of a finished job over the points gained each second. The speed must be
  // above zero, or the quotient has no meaningful whole number to be cast to.
  art::AddStat(table, art::Glyph::kHourglass, "Working time",
               MinutesAndSeconds(int(std::round(WorkGauge::kDone / pointsPerSecond))));
}

}  // namespace lanista::scenes
