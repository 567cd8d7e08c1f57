/*
 * Plays one try at fishing as a chain of steps. A cast pays its worm and energy at the start, then
 * each frame drives the current step: waiting for the bite, reeling against a timer, and typing
 * the letters. Enter is where the step changes, and it sets which parts of the panel show. A
 * success ends in a delayed call that hands over the fish, while a miss gives some experience.
 * Both wear the rod.
 */
#include "estate/fishing/fishing_panel.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "estate/fishing/fishing_stats.h"
#include "foundation/audio_manager.h"
#include "foundation/energy_manager.h"
#include "foundation/items/inventory.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "player/hands/fishing_rod.h"
#include "player/hands/held_items.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

bool Require(bool met, Text refusal) {
  if (!met) Warn(refusal, {2, 2});
  return met;
}

}  // namespace

void LetterBox::SetKey(char letter) {
  myKey = letter;
  keyisTrue = false;
  keyTxt->SetText({&letter, 1});
  redObj->Hide();
  failedObj->Hide();
}

void LetterBox::PressedKey(char letter) {
  // A wrong letter is not asked again, so one mistake already rules out the catch.
  keyisTrue = letter == myKey;
  (keyisTrue ? redObj : failedObj)->Show();
  PlaySfx(keyisTrue ? Clips().unlock : Clips().failure, 0.5F);
}

void FishingPanel::OnEnabled() { Input().SetKeyboardMode(KeyboardMode::kLetters); }

void FishingPanel::OnDisabled() { Input().SetKeyboardMode(KeyboardMode::kPlay); }

bool FishingPanel::HasEnergy() const {
  const bool enough = EnergyManager::Instance->energy >= kCastEnergy;
  if (!enough) EnergyManager::Instance->ShowEnergyPanel();
  return Require(enough, "I don't have enough energy to do this"_t);
}

bool FishingPanel::HasRoom() const {
  // A fish still on its way has a cell set aside, so a new cast then needs two free ones.
  return Require(Inventory::Instance->FreeBagCells() > (catchOnTheWay_ ? 1 : 0),
                 "I can't carry more items"_t);
}

bool FishingPanel::HasWorm() const {
  return Require(Store().Get(keys::kWorms) >= 1, "I need a worm to fish"_t);
}

void FishingPanel::CastFromShore() {
  // Everything is checked before the player is frozen, so a refusal leaves him free to move. The
  // first failed check ends the chain, and one warning appears.
  if (!HasRoom() || !HasEnergy() || !HasWorm()) return;
  PlayerController::Instance->FreezeMotorFunction();
  FishingStart();
  Owner().Show();
}

void FishingPanel::FishingStart() {
  Store().Add(keys::kWorms, -1);
  HeldItems::Instance->SwingRod();
  biteTimer_ = float(Random().IntInclusive(7, 19));
  redTimerValue_ = float(Random().IntInclusive(5, 12));
  // This one runs during the letters alone, so the slider stays full until then.
  fishingTimer_ = float(Random().IntInclusive(7, 9));
  timerSlider->SetMax(fishingTimer_);
  catchSlider->SetValue(0);
  keyNext_ = 0;
  for (LetterBox* box : key) box->SetKey(Random().Pick(alphabets));
  // Reel judges the line by this zone, so it has to be chosen before the step begins.
  openFishArea = Random().Pick(fishAreas);
  for (const FishArea* area : fishAreas) area->Owner().SetActive(area == openFishArea);
  Enter(Step::kWaiting);
  EnergyManager::Instance->energy -= kCastEnergy;
  EnergyManager::Instance->ShowEnergyPanel();
}

void FishingPanel::Enter(Step step) {
  step_ = step;
  blackFish->SetActive(step == Step::kWaiting);
  redFish->SetActive(step == Step::kReeling);
  keyPanel->SetActive(step == Step::kLetters || step == Step::kCatching);
  prizePanel->SetActive(step == Step::kCaught);
  tryAgainPanel->SetActive(step == Step::kMissed);
  castAgain->SetActive(step == Step::kCaught || step == Step::kMissed);
}

void FishingPanel::OnFrame() {
  timerSlider->SetValue(fishingTimer_);
  if (castAgain->IsShown() && Input().ButtonDown("spacebarfish") && HasEnergy() && HasRoom() && HasWorm())
    FishingStart();
  // These are separate tests, so a bite that comes in this frame is already reeled in it.
  if (step_ == Step::kWaiting) AwaitBite();
  if (step_ == Step::kReeling) Reel();
  if (step_ == Step::kLetters) TakeLetters();
}

void FishingPanel::AwaitBite() {
  biteTimer_ -= DeltaTime();
  if (biteTimer_ > 0) return;
  Enter(Step::kReeling);
  PlaySfx(Clips().simpleClick, 0.5F);
}

void FishingPanel::Reel() {
  catchTimerTxt->SetText(Whole(std::max(redTimerValue_, 0.0F)));
  float line = catchSlider->Value();
  // The line sinks by 10 to 19 a second, while a click pushes it up by an amount that does not
  // depend on the length of the frame.
  if (line >= 1) line -= DeltaTime() * float(Random().IntInclusive(10, 19));
  if (redTimerValue_ > 0) {
    redTimerValue_ -= DeltaTime();
    if (Input().ButtonDown("fishclick")) line += World::kFixedStep * Random().Range(200, 400);
    // While time is left the zone is not looked at. With a zone of 40 to 60, a line that passes 50
    // early but ends at 70 is a miss.
    catchSlider->SetValue(line);
  } else if (line >= openFishArea->fishAreaMin && line <= openFishArea->fishAreaMax) {
    Enter(Step::kLetters);
    PlaySfx(Clips().simpleClick, 0.5F);
  } else {
    Miss(5);
  }
}

void FishingPanel::TakeLetters() {
  fishingTimer_ -= DeltaTime();
  for (const char letter : alphabets) {
    // The bound matters once all the boxes are answered and the player keeps typing. Keys pressed
    // in the same frame are taken in the order of the alphabet.
    if (keyNext_ < key.size() && Input().ButtonDown(std::string("btn") + letter))
      key[keyNext_++].PressedKey(letter);
  }
  // Tested before the timer, so a last right letter in the final frame still counts.
  if (std::ranges::all_of(key, &LetterBox::keyisTrue)) {
    fishingTimer_ = 0;
    Enter(Step::kCatching);
    catchOnTheWay_ = true;
    HeldItems::Instance->SwingRod();
    CallLater(&FishingPanel::FishingCompleted, 1);
    WearRod();
  } else if (fishingTimer_ <= 0) {
    Miss(9);
  }
}

void FishingPanel::Miss(int mostExperience) {
  Enter(Step::kMissed);
  // A miss while reeling gives 3 to 5, one at the letters 3 to 9.
  AddFishingExperience(Store(), Random().IntInclusive(3, mostExperience));
  WearRod();
}

void FishingPanel::WearRod() {
  // A reference, so the wear reaches the rod itself. With 7 left and a wear of 8 it falls to -1,
  // and the test below breaks the rod in the same call.
  float& left = HeldItems::Instance->myFishingRod->fishingRodDuration;
  if (left > 0) {
    left -= float(Random().IntInclusive(5, 9));
    Store().Set(keys::kFishingRodDuration, Truncate(left));
  }
  if (left <= 0) HeldItems::Instance->RodDestroy();
}

// The fish is the player's even if his rod has broken, or he has left and cast again, in the meantime.
void FishingPanel::FishingCompleted() {
  catchOnTheWay_ = false;
  AddFishingExperience(Store(), Random().IntInclusive(15, 19));
  // Read after the experience is added, so a level gained by this fish already counts. Below 4 the
  // prize is a low item, at 4 and 5 a middle one, from 6 a high one.
  const float level = Store().Get(keys::kFishLevel);
  const Item& prize = *Random().Pick(level >= 6 ? highItems : level >= 4 ? midItems : lowItems);
  Inventory::Instance->AddItem(prize);
  prizeImage->SetSprite(prize.itemIcon);
  prizeTxt->SetText(Tr({prize.itemName}));
  // If he has cast again, the new try keeps its own step.
  if (step_ == Step::kCatching) Enter(Step::kCaught);
  quest::kCatchFish.Complete(Store());
  ShowTip("Item added to the bag."_t, 2);
}

}  // namespace lanista
