/*
 * Turns the blows of a working grandfather into iron. Each blow that HitAxe accepts tires him, and
 * every fourth adds one to earnedIron, which gathers there until TakeIron moves it to the store.
 * RefreshPanel keeps the slider's limit at that amount.
 */
#include "estate/family/grandfather.h"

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
#include "foundation/text/text.h"
#include "player/ambient/walker.h"

namespace lanista {
namespace {

constexpr int kBlowsPerIron = 4;

}  // namespace

void Grandfather::StartWork() {
  if (!IsRested(20)) return;
  BeginWork();
  AudioManager::Instance->ButtonSfx();
}

void Grandfather::StopWork() {
  EndWork();
  AudioManager::Instance->ButtonSfx();
}

void Grandfather::TakeIron() {
  Store().Add(keys::kIron, float(std::exchange(earnedIron, 0)));
  AudioManager::Instance->ButtonSfx();
}

void Grandfather::HitAxe() {
  if (!IsWorking()) return;
  // The check precedes the count, so a blow at 10 or less earns nothing. Starting at 21 and losing
  // 1 or 2 a blow, he manages 6 to 11 blows.
  if (stats->happynies <= 10) return EndWork();
  if (++hittedCount_ == kBlowsPerIron) {
    // Stopping does not clear this count: after three blows and a pause, the next blow yields the
    // iron.
    hittedCount_ = 0;
    ++earnedIron;
  }
  Tire(1, 2);
  mySource->PlayOneShot(Random().Pick(hittedClips), 0.2F);
}

void Grandfather::OnReachedWork() {
  walker->PutAt(workPos);
  myAnim->SetTrigger("mine");
}

void Grandfather::FinishWork() { myAnim->SetTrigger("reset"); }

void Grandfather::RefreshPanel() {
  ironSlider->SetMax(float(earnedIron));
  takeBtn->SetInteractable(ironSlider->Value() >= 1);
  ironSliderPercent->SetText(KgAfter(Plain(ironSlider->Value())));
  earnedIronTxt->SetText(Plain(earnedIron));
}

void GrandfatherPanel::OnEnabled() {
  const int iron = grandfather->earnedIron;
  // Half is rounded down but kept at 1 or more, since the take button needs at least 1: 7 iron
  // gives 3, and 1 gives 1.
  if (iron > 0) grandfather->ironSlider->SetValue(float(std::max(iron / 2, 1)));
}

}  // namespace lanista
