#pragma once

#include "player/hands/held_items.h"

// What the player takes into his hand or his bag, and the water that he dips into.
namespace lanista {

void PickUp(Object& thing, Held item);
void Buy(Object& ware, Held item);

// As a kind's action: With<PickUp, Held::kBucket>.
template <void (*kAction)(Object&, Held), Held kItem>
void With(Object& thing) {
  kAction(thing, kItem);
}

void DrawWater(Object& well);
void WatchWater(Object& water);
void CastIntoWater(Object& water);
void BuyDrink(Object& innkeeper);

}  // namespace lanista
