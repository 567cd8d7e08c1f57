/*
 * Fills a line for each stat and, under totalPower, their mean: 10, 20 and 33 give 21.0. Without a
 * selected fighter they show dashes.
 */
#include "arena/stage/stat_sheet.h"

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "gladiators/gladiator_stats.h"

namespace lanista {

void StatSheet::ShowStats() const {
  float sum = 0;
  for (const StatLine& line : statLines) {
    line.value->SetText(selectedStats ? Whole(selectedStats->*line.stat) : "-");
    if (selectedStats) sum += selectedStats->*line.stat;
  }
  totalPower->SetText(selectedStats ? Fixed(sum / float(statLines.size()), 1) : "-");
}

}  // namespace lanista
