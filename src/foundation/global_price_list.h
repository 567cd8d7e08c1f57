/*
 * Holds one set of prices as public fields, filled by the constructor and read directly.
 */
#pragma once

#include "engine/core/component.h"

namespace lanista {

class DataNode;

// What one of each thing costs, or fetches.
class GlobalPriceList : public Manager<GlobalPriceList> {
 public:
  explicit GlobalPriceList(const DataNode& prices);

  float milkPrice, woolPrice, eggprice, cowPrice;
  float foodPrice, winePrice, waterPrice;
  float nailPrice, woodPrice, ironPrice;
  float chickenPrice, sheepPrice, hayPrice;
  float blueFlowerPrice, purpleFlowerPrice, redFlowerPrice, greenFlowerPrice;
  float fabricPrice, oliveOilPrice, saltPrice, wormPrice;
  // These are whole numbers, unlike the prices above, so an entry for them is read with AsInt.
  int bartenderPrice, tavernDrink, medicinePrice, syringePrice, rodPrice, sackPrice;
};

}  // namespace lanista
