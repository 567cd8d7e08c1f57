/*
 * Has the son play in town for coins, and at home by chance. After each spell at a work place,
 * NewWorkPos pays him, tires him and sends him elsewhere, until his happiness is 15 or less.
 */
#include "estate/family/son.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "estate/family/familiy_stats.h"

namespace lanista {

void Son::StartWork() {
  if (!IsRested(30)) return;
  SetPlaying(false);
  BeginWork();
}

void Son::OnFrame() {
  StreetWorker::OnFrame();
  // The flag is set only while he rests, so he decides once and not again until idleFlutemethod
  // clears it.
  if (!IsResting() || std::exchange(idleFlute_, true)) return;
  SetPlaying(Random().Chance(0.5F));
  CallLater(&Son::idleFlutemethod, float(Random().IntInclusive(15, 24)));
}

void Son::OnReachedWork() {
  SetPlaying(true);
  CallLater(&Son::NewWorkPos, Random().Range(15, 30));
}

void Son::NewWorkPos() {
  ChooseAnotherPlace();
  SetPlaying(false);
  earnedMoney += float(Random().IntInclusive(1, 4));
  Tire(5, 6);
  if (stats->happynies <= 15) EndWork();
}

void Son::FinishWork() {
  // A call left pending would still pay him after he had stopped.
  CancelCall(&Son::NewWorkPos);
  SetPlaying(false);
}

void Son::SetPlaying(bool playing) {
  flute->SetActive(playing);
  fluteSource->SetEnabled(playing);
  myAnim->SetTrigger(playing ? "flute" : "reset");
}

}  // namespace lanista
