#pragma once

#include "arena/expeditions/dungeons.h"
#include "engine/core/object.h"
#include "engine/ui/sprite.h"
#include "foundation/items/item_manager.h"

namespace lanista {

class Button;
class Gladiator;
class GladiatorStats;
class Label;
class LootButton;
class Slider;

// A gladiator's row in the monk's panel.
class DungeonNameObject : public Component {
 public:
  void OnFrame() override;

  Gladiator* myGladiator = nullptr;
  Wire<Object> inTheDungeonObj{this, "inTheDungeonObj"};
  Wire<Label> gladiatorNameTxt{this, "gladiatorNameTxt"};
  Wire<Button> myButton{this, "myButton"};
};

// Sends gladiators into the dungeons for the night, and keeps what they bring until it is collected.
// Neither an expedition nor its loot is stored.
class Monk : public Manager<Monk> {
 public:
  void ReloadDungeonPanels();
  void CheckAllButtons(DungeonNameObject* myObject);
  void ResetCurrent();
  void SendTheDungeon();
  void BackTheDungeon();
  // Rolls that find no empty slot are lost.
  void LootTime(std::string_view dungeonType, float lootPoint);

  void OnEnabled() override { ShowStats(nullptr); }
  void OnFrame() override;

  std::string_view dungeonName = "easy";
  DungeonNameObject* selectedObject = nullptr;
  // Where gladiators wait while they are away, and where they come home.
  Vec3 dungeonTransformPos{0};
  Vec3 ludusMiddleTransformPos{0};
  // By dungeon.
  std::array<ItemList, kDungeons.size()> lootItems;
  // By LootMaterial.
  std::array<Sprite, 4> materialSprites;

  WireList<DungeonNameObject> dungeonNameObjectsBtn{this, "dungeonNameObjectsBtn"};
  WireList<LootButton> lootButtons{this, "lootButtons"};
  Wire<Object> noGladiatorPanel{this, "noGladiatorPanel"};
  Wire<Slider> dungeonLevelSlider{this, "dungeonLevelSlider"};
  Wire<Label> sliderTxt{this, "sliderTxt"};
  Wire<Label> lowestLevelTxt{this, "lowestLevelTxt"};
  Wire<Button> sendTheDungeonButton{this, "sendTheDungeonButton"};
  Wire<Label> selectGladiatorNameTxt{this, "selectGladiatorNameTxt"};
  Wire<Label> levelTxt{this, "levelTxt"};
  Wire<Label> agilityTxt{this, "agilityTxt"};
  Wire<Label> defenseTxt{this, "defenseTxt"};
  Wire<Label> strengthTxt{this, "strengthTxt"};
  Wire<Label> vitalityTxt{this, "vitalityTxt"};
  Wire<Label> damageTxt{this, "damageTxt"};
  Wire<Label> healthTxt{this, "healthTxt"};

 private:
  void MarkRows();
  void ShowStats(const GladiatorStats* stats);
  void ReadSlider();
  LootButton* FirstEmptySlot() const;
};

}  // namespace lanista
