/*
 * Sets each price from a data node at construction, and holds no other logic. Each key is spelled
 * exactly as its field, odd capitals included: eggprice is read from "eggprice". No fallback value
 * is given here, unlike the optional values of the item catalogue.
 */
#include "foundation/global_price_list.h"

#include "engine/data/data_file.h"

namespace lanista {

// Members are initialised in the order in which the class declares them, whatever the order here,
// so add a new price at the same place in both lists. AsFloat or AsInt follows the field's type.
GlobalPriceList::GlobalPriceList(const DataNode& prices)
    : milkPrice(prices["milkPrice"].AsFloat()),
      woolPrice(prices["woolPrice"].AsFloat()),
      eggprice(prices["eggprice"].AsFloat()),
      cowPrice(prices["cowPrice"].AsFloat()),
      foodPrice(prices["foodPrice"].AsFloat()),
      winePrice(prices["winePrice"].AsFloat()),
      waterPrice(prices["waterPrice"].AsFloat()),
      nailPrice(prices["nailPrice"].AsFloat()),
      woodPrice(prices["woodPrice"].AsFloat()),
      ironPrice(prices["ironPrice"].AsFloat()),
      chickenPrice(prices["chickenPrice"].AsFloat()),
      sheepPrice(prices["sheepPrice"].AsFloat()),
      hayPrice(prices["hayPrice"].AsFloat()),
      blueFlowerPrice(prices["blueFlowerPrice"].AsFloat()),
      purpleFlowerPrice(prices["purpleFlowerPrice"].AsFloat()),
      redFlowerPrice(prices["redFlowerPrice"].AsFloat()),
      greenFlowerPrice(prices["greenFlowerPrice"].AsFloat()),
      fabricPrice(prices["fabricPrice"].AsFloat()),
      oliveOilPrice(prices["oliveOilPrice"].AsFloat()),
      saltPrice(prices["saltPrice"].AsFloat()),
      wormPrice(prices["wormPrice"].AsFloat()),
      bartenderPrice(prices["bartenderPrice"].AsInt()),
      tavernDrink(prices["tavernDrink"].AsInt()),
      medicinePrice(prices["medicinePrice"].AsInt()),
      syringePrice(prices["syringePrice"].AsInt()),
      rodPrice(prices["rodPrice"].AsInt()),
      sackPrice(prices["sackPrice"].AsInt()) {}

}  // namespace lanista
