#pragma once

#include "art/ui/pane.h"

namespace lanista {
class ShipPanel;
}

// The pages of the ship officer's panel. Each fills a row.
namespace lanista::scenes {

void FillTradePage(const art::Box& page, ShipPanel& ship);
void FillTripPage(const art::Box& page, ShipPanel& ship);
void FillShipsPage(const art::Box& page, ShipPanel& ship);
void FillCrewPage(const art::Box& page, ShipPanel& ship);

}  // namespace lanista::scenes
