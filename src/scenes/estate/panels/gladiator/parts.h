#pragma once

#include "art/ui/pane.h"

namespace lanista {
class GladiatorPanel;
class GladiatorSheet;
class GladiatorTypeChoice;
}  // namespace lanista

// What the gladiator's window is made of. Each page is a column.
namespace lanista::scenes {

void FillCharacterPage(const art::Box& page, GladiatorPanel& panel, GladiatorSheet& sheet);
void FillStatsPage(const art::Box& page, GladiatorSheet& sheet);
void FillTrainingPage(const art::Box& page, GladiatorPanel& panel, GladiatorSheet& sheet);
void FillBrainPage(const art::Box& page);

// Both lie over the pages, hidden at first.
void AddTypeQuestion(const art::Box& over, GladiatorTypeChoice& choice);
// Gives what asks it.
std::function<void()> AddNameQuestion(const art::Box& over, Label& name);

}  // namespace lanista::scenes
