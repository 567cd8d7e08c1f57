#pragma once

#include "engine/core/component.h"

namespace lanista {

class Animator;
class Slot;

// Begins a new game or loads the saved one, and writes the nightly save. Money, materials and flags need
// neither: whoever changes one stores it at once.
class SaveManager : public Manager<SaveManager> {
 public:
  void SaveGame(bool firstSave);
  // The records of gladiators, animals, cells and the family, without the banner.
  void WriteRecords();
  void LoadGame();
  void CloseInfoPanel();

  void OnFirstFrame() override;

  Wire<Animator> gameSavedAnim{this, "gameSavedAnim"};
  Wire<Object> infoPanel{this, "infoPanel"};
  WireList<Slot> slots{this, "slots"};

 private:
  void BeginNewGame();
  void firstsavegame();
  static void PuppetLoads();
  Routine GameSavedRoutine(bool firstSave);
};

}  // namespace lanista
