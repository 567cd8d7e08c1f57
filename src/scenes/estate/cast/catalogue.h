#pragma once

#include "art/items/items.h"

namespace lanista {
struct Item;
}

namespace lanista::scenes {

struct Estate;

// Adds ItemManager. It comes first, so that every other builder can draw on it.
void AddCatalogue(Estate& estate);

MeshPtr ModelOf(const Item& item);

}  // namespace lanista::scenes
