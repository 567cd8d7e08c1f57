#pragma once

#include "engine/audio/audio_clip.h"

namespace lanista::art {

// Every sound of the game. A clip is named after its field, one of a list also by its place: "whoosh2".
//   manager.takeCoin = art::GetSounds().takeCoin;
struct Sounds {
  // The interface.
  SoundPtr btnDistinct, simpleClick, uiHover, popOpen, panelClose, ludusManagerOpen, switchLudusManagerPanel;
  SoundPtr gladiatorPanelChange, warningInfo1, warningInfo2, unlock, failure, buyItem, takeCoin;

  // Things handled.
  SoundPtr takeItem, foodTake, inventoryChest, inventoryitemdrop, inventoryTakeKnife,
      shieldWeaponInventorySfx;
  SoundPtr fabric1, fabric2, fabric3, bucketDrop, diceSfx, fishingrod, syringe, buildsfx;
  SoundPtr chestOpen, chestClose, toiletOpen, toiletClose, metalOpen, metalClose, metalCage;
  // The menu's great gate.
  SoundPtr doorOpen, doorShut;
  SoundPtr waterSplash, waterTake, waterbuy, drinkSfx, drinkMedicine;

  // Steps and work.
  SoundList dirtFootsteps, woodFootsteps, stoneFootsteps;
  SoundPtr hammer;
  SoundList anvil, woodChops, pickaxe;

  // The fight.
  SoundList attacksets, deads, humanhit, swordhitbody, swordhitshield, whoosh, win;
  SoundPtr stunsfx, lifestealsfx;

  // People and animals.
  SoundList gladiatorHurts, punchs, efforts, farts;
  SoundPtr bigFart, kissSfx, endFemaleSfx;
  SoundList cow, sheep, chicken, camel;

  // Loops.
  SoundPtr flute, snoring, tavernMusic, tavernChatter, market, crowd, fire, sea, fountain, birds, crickets;
  SoundPtr crypt, menuMusic;

  SoundList all;
};

const Sounds& GetSounds();

}  // namespace lanista::art
