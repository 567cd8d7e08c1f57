#pragma once

#include "arena/stage/stat_sheet.h"
#include "art/ui/pane.h"

namespace lanista::scenes {

// A fighter's twelve stats and his power, in two or three columns.
void AddStatWell(StatSheet& sheet, const art::Pane& body, size_t columnCount);
// Lights the rim of the card whose fighter is on the sheet. Hidden at first.
art::Box AddCardHighlight(const art::Pane& card, Color color);

}  // namespace lanista::scenes
