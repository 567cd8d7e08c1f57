#pragma once

#include "estate/family/street_worker.h"

namespace lanista {

class AudioSource;

// Plays the flute for coins, and at home now and then for nothing.
class Son : public StreetWorker {
 public:
  void StartWork();
  void StopWork() { EndWork(); }
  void TakeMoney() { HandOverMoney(); }

  void OnFrame() override;

  Wire<Object> flute{this, "flute"};
  Wire<AudioSource> fluteSource{this, "fluteSource"};

 private:
  void OnReachedWork() override;
  void FinishWork() override;
  void NewWorkPos();
  void idleFlutemethod() { idleFlute_ = false; }
  void SetPlaying(bool playing);

  // Whether he has made up his mind about a tune.
  bool idleFlute_ = false;
};

}  // namespace lanista
