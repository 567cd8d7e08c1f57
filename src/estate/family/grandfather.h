#pragma once

#include "engine/audio/audio_clip.h"
#include "estate/family/family_member.h"

namespace lanista {

class AudioSource;
class Label;
class Slider;

// Mines iron.
class Grandfather : public FamilyWorker {
 public:
  Grandfather() : FamilyWorker({.rest = 0.6F, .work = 0.4F}) {}

  void StartWork();
  void StopWork();
  void TakeIron();
  // Each blow of his pick.
  void HitAxe();

  Placement workPos;
  int earnedIron = 0;
  Wire<AudioSource> mySource{this, "mySource"};
  SoundList hittedClips;
  Wire<Label> earnedIronTxt{this, "earnedIronTxt"};
  Wire<Label> ironSliderPercent{this, "ironSliderPercent"};
  Wire<Slider> ironSlider{this, "ironSlider"};

 private:
  Placement WorkPlace() const override { return workPos; }
  void OnReachedWork() override;
  void FinishWork() override;
  void RefreshPanel() override;

  int hittedCount_ = 0;
};

// Sets the slider as his panel opens, so that there is something to take.
class GrandfatherPanel : public Component {
 public:
  void OnEnabled() override;

  Wire<Grandfather> grandfather{this, "grandfather"};
};

}  // namespace lanista
