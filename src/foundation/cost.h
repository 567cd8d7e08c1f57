#pragma once

#include "foundation/keys.h"

namespace lanista {

struct Cost {
  float money = 0;
  float nail = 0;
  float wood = 0;
  float iron = 0;
};

bool CanAfford(const SettingsStore& store, const Cost& cost);
// Takes all of it or nothing.
bool TryPay(SettingsStore& store, const Cost& cost);

}  // namespace lanista
