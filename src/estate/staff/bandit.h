#pragma once

#include "estate/staff/errand_runner.h"
#include "foundation/items/item_manager.h"

namespace lanista {

class Button;
class Image;

enum class BanditEnum { Idle, NoWork, Work };

// Goes out for nothing, and most mornings comes back with an item. He can hold only one.
class Bandit : public Staff<BanditEnum, ErrandRunner> {
 public:
  Bandit() : Staff("bandit") {}

  void StartWork();
  void TakeItem();
  void BanditStealDayOver();

  void OnLateFrame() override;

  const Item* stealItem = nullptr;
  ItemList stealableItems;
  Wire<Button> takeItemBtn{this, "takeItemBtn"};
  Wire<Image> itemImg{this, "itemImg"};
};

}  // namespace lanista
