/*
 * Sells the training pieces, restores them from the store, and switches the tabs of the ludus
 * panel. Each slot has one key that holds the stored name of the step last bought: BuySlot writes
 * it and Restore looks it up in the chain. SAVEslot only changes what is shown and stores nothing.
 */
#include "gladiators/ludus/equipment_shop.h"

#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "gladiators/ludus/my_gladiator_manager.h"

namespace lanista {

void EquipmentShop::BuySlot(size_t slot, size_t step) {
  // A step outside the chain throws here, before anything is paid.
  if (TryPay(self_.Store(), {.money = chain.at(step).price})) {
    SAVEslot(slot, step);
    self_.Store().Set(StringKey{KeyName(slot)}, chain[step].stored);
  }
  PlaySfx(Clips().buildsfx, 0.5F);
}

void EquipmentShop::Restore() {
  for (size_t slot = 0; slot < places.size(); ++slot) {
    for (size_t step = 0; step < chain.size(); ++step) {
      // A stored text that matches no step leaves the place as it stands.
      if (self_.Store().Get(StringKey{KeyName(slot)}) == chain[step].stored) SAVEslot(slot, step);
    }
  }
}

// A piece takes its place in the training registry by being shown.
void EquipmentShop::SAVEslot(size_t slot, size_t step) const {
  const Place& place = places.at(slot);
  // The next step is on offer: buying step 0 shows offer 1, and the last step of three shows offer
  // 3, the closing mark.
  for (size_t i = 0; i < place.offers.size(); ++i) place.offers[i]->SetActive(i == step + 1);
  for (size_t i = 0; i < place.pieces.size(); ++i) place.pieces[i]->SetActive(i == step);
}

// Keys count from 1, so slot 0 of "defensebuyslot" is "defensebuyslot1". Saved games depend on
// this form.
std::string EquipmentShop::KeyName(size_t slot) const { return keyStem_ + Plain(int(slot) + 1); }

void StrengthBuyPanel::OpenMyGladiatorSPanel() {
  OpenPage(*gladiatorsPanel);
  MyGladiatorManager::Instance->ReloadGladiatorsPanel();
}

void StrengthBuyPanel::OpenPage(const Object& page) {
  for (const auto& [content, mark] : {std::pair{strengthPanel.Get(), strengthactiveobj.Get()},
                                      {defensePanel.Get(), defenseactiveObj.Get()},
                                      {gladiatorsPanel.Get(), myGladiatorActiveObj.Get()}}) {
    content->SetActive(content == &page);
    mark->SetActive(content == &page);
  }
  PlaySfx(Clips().switchLudusManagerPanel, 0.1F);
}

}  // namespace lanista
