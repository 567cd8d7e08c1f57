/*
 * Defines the wares that the trade panels build their rows from, each joining a widget name, a
 * shown name, a picture and a supply.
 */
#pragma once

#include "art/items/items.h"
#include "estate/market/stall_line.h"
#include "foundation/global_price_list.h"
#include "foundation/keys.h"
#include "foundation/text/text.h"

namespace lanista::scenes {

// A supply as the panels show it.
struct Ware {
  // Its widgets are named after this: `saltSlider`.
  const char* id;
  Text name;
  art::Resource picture;
  // The key of the stock and the address of its price in GlobalPriceList. As the amount is not
  // copied here, a new price in that list needs no change to these constants.
  Supply supply;
};

namespace ware {

using art::Resource;
using Prices = GlobalPriceList;

constexpr Ware kFood{"food", "Food"_t, Resource::kFood, {keys::kFood, &Prices::foodPrice}};
constexpr Ware kWine{"wine", "Wine"_t, Resource::kWine, {keys::kWine, &Prices::winePrice}};
constexpr Ware kWater{"water", "Water"_t, Resource::kWater, {keys::kWater, &Prices::waterPrice}};
constexpr Ware kFabric{"fabric", "Fabric"_t, Resource::kFabric, {keys::kFabric, &Prices::fabricPrice}};
// The id differs from the constant's name, so its slider is oliveOilSlider, not oilSlider.
constexpr Ware kOil{"oliveOil", "Olive oil"_t, Resource::kOil, {keys::kOliveOil, &Prices::oliveOilPrice}};
constexpr Ware kSalt{"salt", "Salt"_t, Resource::kSalt, {keys::kSalt, &Prices::saltPrice}};
constexpr Ware kWorms{"worm", "Worms"_t, Resource::kWorm, {keys::kWorms, &Prices::wormPrice}};
constexpr Ware kNails{"nail", "Nails"_t, Resource::kNails, {keys::kNail, &Prices::nailPrice}};
constexpr Ware kWood{"wood", "Wood"_t, Resource::kWood, {keys::kWood, &Prices::woodPrice}};
constexpr Ware kIron{"iron", "Iron"_t, Resource::kIron, {keys::kIron, &Prices::ironPrice}};

}  // namespace ware
}  // namespace lanista::scenes
