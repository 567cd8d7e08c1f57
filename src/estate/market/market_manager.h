#pragma once

#include "engine/core/object.h"

namespace lanista {

// The single goods of the medicine and tool stall. One that is sold is hidden until the next morning.
class MarketManager : public Manager<MarketManager> {
 public:
  void SetMarketItems() {
    for (Object* ware : wares) ware->Show();
  }

  // Three medicines, three syringes, a rod and a sack.
  WireList<Object> wares{this, "wares"};
};

}  // namespace lanista
