#pragma once

#include "engine/core/component.h"

namespace lanista {

class Animator;
class FishingRod;
class Label;
class Cow;
class Slot;

// Begins a new game or loads the saved one, and writes the nightly save. Money, materials and flags need
// neither: whoever changes one stores it at once.
class SaveManager : public Manager<SaveManager> {
 public:
  static constexpr int kFirstRodDuration = 20;

  void SaveGame(bool firstSave);
  // The records of gladiators, animals, cells and the family, without the banner.
  void WriteRecords();
  void LoadGame();
  void CloseInfoPanel();

  void OnFirstFrame() override;

  Wire<Animator> gameSavedAnim{this, "gameSavedAnim"};
  // The banner's two faces: saved, or why not.
  Wire<Object> savedMark{this, "savedMark"};
  Wire<Object> gameSavedTxt{this, "gameSavedTxt"};
  Wire<Object> notSavedMark{this, "notSavedMark"};
  Wire<Label> notSavedTxt{this, "notSavedTxt"};
  Wire<Object> infoPanel{this, "infoPanel"};
  WireList<Cow> animals{this, "animals"};
  WireList<Slot> slots{this, "slots"};
  // The rod on the pier, until the player takes it.
  Ref<FishingRod> fishingRodObj;

 private:
  void BeginNewGame();
  void firstsavegame();
  static void PuppetLoads();
  void LoadFishingRod();
  Routine GameSavedRoutine(bool firstSave);
};

}  // namespace lanista
