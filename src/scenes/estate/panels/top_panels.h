#pragma once

#include "art/ui/pane.h"

namespace lanista::scenes {

struct Estate;

// The school's borders, and the empty frames that slide down from the top of the screen for each zone.
void AddZones(Estate& estate);

// Each is a plate laid out as a row, to be filled.
struct TopPanels {
  art::Pane school;
  art::Pane farm;
  art::Pane town;
};
TopPanels TopPanelsOf(const Estate& estate);

}  // namespace lanista::scenes
