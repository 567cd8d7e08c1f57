#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace lanista {

// Four places in the yard, each upgraded one step at a time along a chain of training pieces.
class EquipmentShop {
 public:
  struct Kind {
    // Saved games depend on it.
    std::string stored;
    float price = 0;
  };

  struct Place {
    // One of each for every kind. The offers end with one more: the mark that nothing is left to buy.
    std::vector<Object*> pieces;
    std::vector<Object*> offers;
  };

  // Slots and steps count from 0.
  void BuySlot(size_t slot, size_t step);
  // Puts back what was bought, without charge or sound.
  void Restore();

  std::vector<Kind> chain;
  std::array<Place, 4> places;

 protected:
  EquipmentShop(const Component& self, std::string keyStem) : self_(self), keyStem_(std::move(keyStem)) {}
  ~EquipmentShop() = default;

 private:
  void SAVEslot(size_t slot, size_t step) const;
  std::string KeyName(size_t slot) const;

  const Component& self_;
  std::string keyStem_;
};

class DefenseBuyPanel : public Manager<DefenseBuyPanel>, public EquipmentShop {
 public:
  DefenseBuyPanel() : EquipmentShop(*this, "defensebuyslot") {}
};

// It also carries the three tabs of the ludus panel.
class StrengthBuyPanel : public Manager<StrengthBuyPanel>, public EquipmentShop {
 public:
  StrengthBuyPanel() : EquipmentShop(*this, "strengthbuyslot") {}

  void OpenStrengthPanel() { OpenPage(*strengthPanel); }
  void OpenDefensePanel() { OpenPage(*defensePanel); }
  void OpenMyGladiatorSPanel();

  Wire<Object> strengthPanel{this, "strengthPanel"};
  Wire<Object> defensePanel{this, "defensePanel"};
  Wire<Object> gladiatorsPanel{this, "gladiatorsPanel"};
  Wire<Object> strengthactiveobj{this, "strengthactiveobj"};
  Wire<Object> defenseactiveObj{this, "defenseactiveObj"};
  Wire<Object> myGladiatorActiveObj{this, "myGladiatorActiveObj"};

 private:
  void OpenPage(const Object& page);
};

}  // namespace lanista
