#pragma once

#include <functional>
#include <vector>

#include "foundation/items/item.h"

namespace lanista {

class DataNode;

// Reads the catalogue, and throws at the first bad line. `iconOf` gives no sprite for an item with no model.
std::vector<Item> ReadItems(const DataNode& file, const std::function<Sprite(const Item&)>& iconOf);

}  // namespace lanista
