/*
 * Sets a region's terms of trade and works out what a cargo fetches there. DrawTerms replaces the
 * starting terms with random ones, and SettleSale weighs the ship's power against the danger class
 * to choose the share that is paid.
 */
#include "estate/ship/sea_trade.h"

#include <numeric>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace lanista {
namespace {

// An odd gap rounds towards the lower end, so 60 to 79 gives 69.
int Middle(DangerClass::Range range) { return std::midpoint(range.least, range.most); }

int Draw(DangerClass::Range range, Rng& random) { return random.IntInclusive(range.least, range.most); }

int Revenue(const PerCargo& cargo, const PerCargo& prices, float share = 1) {
  int revenue = 0;
  // Each good is cut to whole coins by itself: 5 units at 33 with a share of 0.3 make 49.5, which
  // counts as 49.
  for (size_t good = 0; good < kCargoKinds; ++good)
    revenue += Truncate(float(prices[good]) * share * float(cargo[good]));
  return revenue;
}

}  // namespace

MapInfo::MapInfo(std::string name, const DangerClass& dangerClass)
    : mapName(std::move(name)), danger(&dangerClass), travelTime(Middle(dangerClass.travelTime)) {
  for (size_t good = 0; good < kCargoKinds; ++good) prices[good] = Middle(danger->prices[good]);
}

void MapInfo::DrawTerms(Rng& random) {
  for (size_t good = 0; good < kCargoKinds; ++good) prices[good] = Draw(danger->prices[good], random);
  travelTime = Draw(danger->travelTime, random);
}

Sale SettleSale(const PerCargo& cargo, const PerCargo& prices, const DangerClass& danger, int power,
                Rng& random) {
  if (danger.fullSalePower == 0) return {Revenue(cargo, prices), "Sales went smoothly"_t};
  if (power >= danger.fullSalePower)
    return {Revenue(cargo, prices), "Thanks to our strong ship, we made a successful sale"_t};
  // A draw above 0.6 keeps the 0.6 share. Any other draw leaves 0.3.
  if (random.Value() > 0.6F) {
    return {Revenue(cargo, prices, 0.6F),
            "The harbor mafia defrauded us and put our goods under market value. "
            "We couldn't fight back because our crew and ship weak."_t};
  }
  return {
      Revenue(cargo, prices, 0.3F),
      "We were attacked by pirates. They stole most of the revenue. We need a stronger ship and a crew."_t};
}

}  // namespace lanista
