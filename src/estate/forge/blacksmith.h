#pragma once

#include "engine/audio/audio_clip.h"
#include "estate/staff/staff_member.h"
#include "foundation/items/item_manager.h"

namespace lanista {

class AudioSource;
class Slot;
class WorkGauge;

enum class BlacsmithEnum { NoWork, Idle, Work, BuildItem };

// Forges one piece of gear at a time. His idle spot is where he waits while there is no forge.
class Blacksmith : public Staff<BlacsmithEnum, Workman> {
 public:
  Blacksmith() : Staff("blacksmith") {}

  // He finishes the piece in hand first.
  void Fired() override;
  // The piece will be one of the pool, which must not be empty.
  void StartWork(float pointsPerSecond, ItemList pool);
  void CloseBuildItemPanel();
  void V_RandomBlacksmithSfx();

  Placement blacksmithforgeWaitPos;
  Placement buildItemForgePos;
  SoundList blacsmithClips;
  Wire<Object> forgeObj{this, "forgeObj"};
  Wire<WorkGauge> workGauge{this, "workGauge"};
  Wire<Object> blacksmithWeapon{this, "blacksmithWeapon"};
  Wire<Slot> buildedItemSlot{this, "buildedItemSlot"};
  Wire<Object> buildItemPanel{this, "buildItemPanel"};
  Wire<AudioSource> mySource{this, "mySource"};

 private:
  void GoAboutWork() override;
  void Forge();
  void BuildDone();

  float workPercent_ = 1;
  ItemList pool_;
};

}  // namespace lanista
