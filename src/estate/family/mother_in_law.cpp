/*
 * Moves hay between the stock in hand and a separate store, and feeds animals from the store.
 * StorageButton puts in the amount on the slider, TakeButton brings everything back, and IAMHungry
 * takes out a ration for each meal. OnFrame reads both amounts afresh to set the slider's limit,
 * the labels and the buttons.
 */
#include "estate/family/mother_in_law.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "estate/farm/cow.h"
#include "foundation/audio_manager.h"
#include "foundation/hud/stock_label.h"
#include "foundation/keys.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

constexpr FloatKey kStoredHay{"storagedhaycount"};

int Ration(AnimalKind kind, Rng& random) {
  if (kind == AnimalKind::kCow) return random.IntInclusive(3, 5);
  return kind == AnimalKind::kSheep ? 2 : 1;
}

}  // namespace

void MotherInLaw::StorageButton() {
  Store().Add(kStoredHay, haySlider->Value());
  Store().Add(keys::kHay, -haySlider->Value());
  // The slider is cleared last, as both changes above read their amount from it.
  haySlider->SetValue(0);
  AudioManager::Instance->ButtonSfx();
}

void MotherInLaw::TakeButton() {
  Store().Add(keys::kHay, Store().Get(kStoredHay));
  Store().Set(kStoredHay, 0);
  AudioManager::Instance->ButtonSfx();
}

void MotherInLaw::IAMHungry(Cow& animal) {
  const float hay = Store().Get(kStoredHay);
  if (hay < 1 || member->dead) return;
  animal.starving = 100;
  // With 2 in store, a cow whose ration comes to 4 is still fed in full, and the store stops at 0
  // instead of -2.
  Store().Set(kStoredHay, std::max(hay - float(Ration(animal.kind, Random())), 0.0F));
}

void MotherInLaw::OnFrame() {
  const float inHand = Store().Get(keys::kHay);
  const float stored = Store().Get(kStoredHay);
  haySlider->SetMax(inHand > 0 ? inHand : 0);
  totalhayTxt->SetText("x" + Plain(Shown(inHand)));
  storagedTotalHayTxt->SetText("x" + Plain(Shown(stored)));
  percentTxt->SetText(KgAfter(Plain(haySlider->Value())));
  takeButton->SetInteractable(stored > 0);
  storageButton->SetInteractable(haySlider->Value() > 0);
}

}  // namespace lanista
