#pragma once

#include <vector>

namespace lanista {

class GladiatorStats;
class Label;

// The part of a panel that tells about the fighter under the pointer.
struct StatSheet {
  struct StatLine {
    float GladiatorStats::*stat;
    Label* value;
  };

  void ShowStats() const;

  const GladiatorStats* selectedStats = nullptr;
  std::vector<StatLine> statLines;
  Label* totalPower = nullptr;
};

}  // namespace lanista
