/*
 * Runs expeditions from the monk's panel. A clicked row becomes selectedObject, the slider sets
 * dungeonName every frame, and SendTheDungeon joins the two. BackTheDungeon brings everyone home,
 * and LootTime turns a score into filled loot slots. The selection also drives the row marks, the
 * stats and the send button, so changes to it go through CheckAllButtons or ResetCurrent.
 */
#include "arena/expeditions/monk.h"

#include "arena/expeditions/loot_button.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/audio_manager.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/text/text.h"
#include "foundation/upgrades.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"

namespace lanista {
namespace {

constexpr int kRicherLootUpgrade = 10;
constexpr Lasting kRefusal{.english = 2.5F};

}  // namespace

void DungeonNameObject::OnFrame() {
  if (!myGladiator) return;
  // This only ever disables the button. Enabling it again is left to MarkRows, which also knows
  // which row is chosen.
  if (myGladiator->inDungeon) myButton->SetInteractable(false);
  inTheDungeonObj->SetActive(myGladiator->inDungeon);
  gladiatorNameTxt->SetText(myGladiator->gladiatorName);
}

void Monk::ReloadDungeonPanels() {
  const std::vector<Gladiator*> myGladiators = GladiatorManager::Instance->Active();
  for (size_t i = 0; i < dungeonNameObjectsBtn.size(); ++i) {
    DungeonNameObject& row = dungeonNameObjectsBtn[i];
    // Rows beyond the last gladiator get null and are hidden; gladiators beyond the last row are
    // not listed.
    row.myGladiator = i < myGladiators.size() ? myGladiators[i] : nullptr;
    row.Owner().SetActive(row.myGladiator != nullptr);
  }
  // After a sale the men move up a row, and one at home must not inherit the row of one who is away.
  MarkRows();
  noGladiatorPanel->SetActive(myGladiators.empty());
  for (LootButton* slot : lootButtons) slot->Owner().SetActive(!slot->isEmpty());
}

// The row must have a gladiator, as his stats are read at once. The selection is set before
// MarkRows, which compares each row with it.
void Monk::CheckAllButtons(DungeonNameObject* myObject) {
  selectedObject = myObject;
  MarkRows();
  ShowStats(myObject->myGladiator->gladiatorStats.Get());
  PlaySfx(Clips().gladiatorPanelChange, 0.5F);
}

void Monk::ResetCurrent() {
  selectedObject = nullptr;
  MarkRows();
  ShowStats(nullptr);
}

// Every check comes before the first change, so a refused gladiator stays as he was. A level equal
// to the lowest is enough: level 5 may enter "easy", level 4 may not.
void Monk::SendTheDungeon() {
  if (!selectedObject) return;
  PlaySfx(Clips().gladiatorPanelChange, 0.5F);
  Gladiator& gladiator = *selectedObject->myGladiator;
  if (gladiator.inDungeon) return Warn("Gladiator is already in the dungeon"_t, kRefusal);
  const Dungeon* dungeon = FindDungeon(dungeonName);
  if (!dungeon) return;
  if (gladiator.gladiatorStats->gladiatorLevel < dungeon->lowestLevel)
    return Warn(dungeon->refusal, kRefusal);

  gladiator.GladiatorInDungeon();
  gladiator.inDungeon = true;
  gladiator.dungeonLevel = dungeonName;
  gladiator.myAgent->Warp(dungeonTransformPos);
  gladiator.myEnum = GladiatorEnum::Dungeon;
  quest::kSendDungeon.Complete(Store());
}

void Monk::BackTheDungeon() {
  for (Gladiator* gladiator : GladiatorManager::Instance->Active()) {
    if (!gladiator->inDungeon) continue;
    gladiator->myAgent->Warp(ludusMiddleTransformPos);
    gladiator->myEnum = GladiatorEnum::Idle;
    // Cleared before the call below, so that whatever it runs already finds him at home.
    gladiator->inDungeon = false;
    gladiator->GladiatorIsBackInDungeon();
  }
}

void Monk::LootTime(std::string_view dungeonType, float lootPoint) {
  const Dungeon* dungeon = FindDungeon(dungeonType);
  if (!dungeon) return;
  // FindDungeon points into kDungeons, so the distance from its start is the place: "medium" gives
  // 2. The same place picks the odds and the item list.
  const auto index = size_t(dungeon - kDungeons.data());
  const LootOdds odds = LootOddsOf(index, lootPoint, HasUpgrade(Store(), kRicherLootUpgrade));
  // The number of rolls is drawn once, before the loop. Loot not yet collected still takes up its
  // slots, leaving fewer for these rolls.
  for (int rolls = Random().IntInclusive(odds.rolls.least, odds.rolls.most); rolls > 0; --rolls) {
    LootButton* slot = FirstEmptySlot();
    if (!slot) return;
    if (const std::optional<MaterialLoot> loot = RollMaterial(odds, Random())) {
      slot->Hold(*loot, materialSprites[size_t(loot->material)]);
    } else {
      slot->Hold(*Random().Pick(lootItems[index]));
    }
  }
}

void Monk::OnFrame() {
  // An auction can end while the panel is open.
  if (selectedObject && !selectedObject->myGladiator->IsLive()) {
    // Reloading hands the rows new men and may leave the chosen row with none, while the lines
    // below read its gladiator. So the selection is dropped too.
    ResetCurrent();
    ReloadDungeonPanels();
  }
  ReadSlider();
  sendTheDungeonButton->SetInteractable(selectedObject != nullptr);
  selectGladiatorNameTxt->SetText(selectedObject ? Dashed(selectedObject->myGladiator->gladiatorName) : "");
}

// The chosen row cannot be clicked again, nor can that of a man who is away. A row without a
// gladiator keeps its button's last state.
void Monk::MarkRows() {
  for (DungeonNameObject* row : dungeonNameObjectsBtn) {
    row->myButton->SetChosen(row == selectedObject);
    if (row->myGladiator)
      row->myButton->SetInteractable(row != selectedObject && !row->myGladiator->inDungeon);
  }
}

void Monk::ShowStats(const GladiatorStats* stats) {
  // The member pointer lets one lambda print any float stat, with a dash when there are no stats.
  // The level and the health pair are formatted apart.
  const auto show = [stats](Label& label, float GladiatorStats::*value) {
    label.SetText(stats ? Whole(stats->*value) : "-");
  };
  levelTxt->SetText(stats ? Plain(stats->gladiatorLevel) : "-");
  show(*agilityTxt, &GladiatorStats::mainAgility);
  show(*defenseTxt, &GladiatorStats::defense);
  show(*strengthTxt, &GladiatorStats::mainStrength);
  show(*vitalityTxt, &GladiatorStats::mainVitality);
  show(*damageTxt, &GladiatorStats::damage);
  healthTxt->SetText(stats ? Whole(stats->currentHealth) + "/" + Whole(stats->maxHealth) : "-");
}

void Monk::ReadSlider() {
  for (size_t i = 0; i < kDungeons.size(); ++i) {
    // The slider counts from 1 and the array from 0, so 3 selects "medium". A value that matches
    // no whole step leaves the last dungeon in place.
    if (dungeonLevelSlider->Value() != float(i + 1)) continue;
    // The English name is the key that FindDungeon looks for, so it is kept in every language;
    // only the label is translated.
    dungeonName = kDungeons[i].name.english;
    sliderTxt->SetText(Tr(kDungeons[i].name));
    lowestLevelTxt->SetText(Plain(kDungeons[i].lowestLevel));
  }
}

LootButton* Monk::FirstEmptySlot() const {
  for (LootButton* slot : lootButtons) {
    if (slot->isEmpty()) return slot;
  }
  return nullptr;
}

}  // namespace lanista
