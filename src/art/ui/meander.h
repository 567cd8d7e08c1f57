#pragma once

#include "engine/ui/widget.h"

namespace lanista::art {

// A band of Greek key, in whole repeats however long it is.
class Meander : public Widget {
 public:
  explicit Meander(Color color);

 protected:
  void Paint(Painter& painter) override;
};

}  // namespace lanista::art
