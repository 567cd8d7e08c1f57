#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace lanista {

class AudioSource;

// Holds the game's sounds and plays them on request. Characters borrow its clips for their own sources.
class AudioManager : public Manager<AudioManager> {
 public:
  // Never within this frame, and also when whoever asked is gone by then.
  void PlaySfx(const SoundPtr& clip, float volume, float delay);
  void ButtonSfx() { PlaySfx(btnDistinct, 1, 0); }

  Wire<AudioSource> mySource{this, "mySource"};
  SoundPtr bucketDrop, btnDistinct, chestClose, chestOpen, popOpen, fabric1, fabric2, fabric3;
  SoundPtr gladiatorPanelChange, inventoryChest, inventoryitemdrop, inventoryTakeKnife, panelClose;
  SoundPtr shieldWeaponInventorySfx, switchLudusManagerPanel, takeCoin, takeItem, warningInfo1, warningInfo2;
  SoundPtr waterSplash, uiHover, buildsfx, ludusManagerOpen, buyItem, toiletOpen, toiletClose, bigFart;
  SoundPtr metalCage, waterTake, foodTake, waterbuy, unlock, failure, simpleClick, fishingrod, endFemaleSfx;
  SoundPtr kissSfx, diceSfx, drinkSfx, drinkMedicine, syringe, metalOpen, metalClose, stunsfx, lifestealsfx;
  SoundList attacksets, deads, humanhit, swordhitbody, swordhitshield, whoosh, win;

 private:
  Routine Delay(SoundPtr clip, float volume, float delay);
};

// For short: PlaySfx(Clips().takeCoin, 0.5F).
inline const AudioManager& Clips() { return *AudioManager::Instance; }
inline void PlaySfx(const SoundPtr& clip, float volume, float delay = 0) {
  AudioManager::Instance->PlaySfx(clip, volume, delay);
}

}  // namespace lanista
