#pragma once

#include "engine/core/component.h"

namespace lanista {

class Label;

// The price of the thing in sight.
class CoinShowManager : public Manager<CoinShowManager> {
 public:
  void ShowCoinInfo(int coinPrice);
  void CloseCoinInfo();

  Wire<Object> coinShow{this, "coinShow"};
  Wire<Label> coinTxt{this, "coinTxt"};
};

}  // namespace lanista
