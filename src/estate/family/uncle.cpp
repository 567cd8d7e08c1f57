/*
 * Runs the uncle's wood cutting. OpenHandLog, OpenBigTreeRoot and Cutted are the stages of one
 * cut, taking the log from his hand to the root and then to the two halves. Cutted adds the wood
 * and tires him, and the wood gathers in earnedWood until TakeWood moves it to the store.
 */
#include "estate/family/uncle.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "estate/family/familiy_stats.h"
#include "foundation/audio_manager.h"
#include "foundation/keys.h"
#include "foundation/messages/messages.h"
#include "foundation/text/text.h"
#include "player/ambient/walker.h"

namespace lanista {

void CuttedLog::ResetLogs() {
  Owner().Hide();
  const auto putBack = [](Object& half, const Object& start) {
    // The halves return to the poses of the left and right markers, so the next cut starts from
    // there and not from where they ended up.
    half.SetPosition(start.Position());
    half.SetRotation(start.Rotation());
  };
  putBack(*leftLog, *left);
  putBack(*rightLog, *right);
}

void Uncle::StartWorkButton() {
  if (!woodshed->IsShown()) return Warn("I need a woodshed. Use architect"_t, {.english = 2});
  if (!IsRested(30)) return;
  BeginWork();
  AudioManager::Instance->ButtonSfx();
}

void Uncle::StopWork() {
  EndWork();
  AudioManager::Instance->ButtonSfx();
}

void Uncle::TakeWood() {
  Store().Add(keys::kWood, float(std::exchange(earnedWood, 0)));
  woodSlider->SetValue(0);
  AudioManager::Instance->ButtonSfx();
}

// A stage that comes after he has stopped hides the log, where a plain Show would bring back what
// FinishWork had put away.
void Uncle::OpenHandLog() { handLog->SetActive(IsWorking()); }

void Uncle::OpenBigTreeRoot() {
  handLog->Hide();
  logOnBigTreeRoot->SetActive(IsWorking());
}

void Uncle::Cutted() {
  if (!IsWorking()) return;
  logOnBigTreeRoot->Hide();
  cuttedLog->Owner().Show();
  ++earnedWood;
  Tire(3, 4);
  mySource->PlayOneShot(Random().Pick(woodClips), 0.5F);
}

void Uncle::OnFrame() {
  // This runs before the base step, so that in the same frame he already heads for his resting
  // place and the start button returns. Starting at 31 and losing 3 or 4 a log, he cuts 3 or 4
  // logs before this ends his work.
  if (IsWorking() && stats->happynies <= 20) EndWork();
  FamilyWorker::OnFrame();
}

void Uncle::OnReachedWork() {
  walker->PutAt(workPos);
  myAnim->SetBool("axe", true);
}

void Uncle::FinishWork() {
  myAnim->SetBool("axe", false);
  cuttedLog->ResetLogs();
  logOnBigTreeRoot->Hide();
  handLog->Hide();
}

void Uncle::RefreshPanel() {
  woodSlider->SetMax(float(earnedWood));
  woodKgPercent->SetText(KgAfter(Plain(woodSlider->Value())));
  earnedWoodTxt->SetText(KgAfter(Plain(earnedWood)));
  takeBtn->SetInteractable(earnedWood > 0);
}

}  // namespace lanista
