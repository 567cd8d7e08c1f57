#pragma once

#include "engine/audio/audio_clip.h"
#include "estate/family/family_member.h"

namespace lanista {

class AudioSource;
class Label;
class Slider;

// The split log, whose halves fly off the block whenever it is shown.
class CuttedLog : public Component {
 public:
  void ResetLogs();

  Wire<Object> left{this, "left"};
  Wire<Object> right{this, "right"};
  Wire<Object> leftLog{this, "leftLog"};
  Wire<Object> rightLog{this, "rightLog"};
};

// Splits logs, once the woodshed stands.
class Uncle : public FamilyWorker {
 public:
  Uncle() : FamilyWorker({.rest = 1, .work = 0.2F}) {}

  void StartWorkButton();
  void StopWork();
  void TakeWood();

  // The events of his swing, in their order.
  void OpenHandLog();
  void OpenBigTreeRoot();
  void Cutted();
  void CuttedLogReset() { cuttedLog->ResetLogs(); }

  void OnFrame() override;

  Placement workPos;
  int earnedWood = 0;
  Wire<CuttedLog> cuttedLog{this, "cuttedLog"};
  Wire<Object> handLog{this, "handLog"};
  Wire<Object> logOnBigTreeRoot{this, "logOnBigTreeRoot"};
  Wire<Slider> woodSlider{this, "woodSlider"};
  Wire<Label> woodKgPercent{this, "woodKgPercent"};
  Wire<Label> earnedWoodTxt{this, "earnedWoodTxt"};
  Wire<AudioSource> mySource{this, "mySource"};
  SoundList woodClips;
  Wire<Object> woodshed{this, "woodshed"};

 private:
  Placement WorkPlace() const override { return workPos; }
  void OnReachedWork() override;
  void FinishWork() override;
  void RefreshPanel() override;
};

}  // namespace lanista
