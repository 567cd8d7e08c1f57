#pragma once

#include "art/ui/pane.h"

namespace lanista {
class ItemCard;
}

namespace lanista::scenes {

// Fills a column, about 200 wide and 150 high, with an item's name, icon and values.
ItemCard& AddItemCard(const art::Pane& column);

}  // namespace lanista::scenes
