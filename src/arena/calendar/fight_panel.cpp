/*
 * Lets the player choose fighters against the opponents on the cards, and carries both sides into
 * the arena. OnEnabled fills the rows from the school and forgets the last choice, and
 * SelectGladiator changes the choice within the limit. StartFight is shared by duels and
 * tournaments, which differ in the number of opponents, the panel to close and the method called
 * on each fighter. Opponents travel from the cards to GladiatorvsManager's bodies by copying their
 * stats and names.
 */
#include "arena/calendar/fight_panel.h"

#include "arena/calendar/duel_manager.h"
#include "arena/calendar/opponents.h"
#include "arena/calendar/war_sign.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_manager.h"
#include "engine/core/display_settings.h"
#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/messages/messages.h"
#include "foundation/text/text.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/gladiator_name_manager.h"
#include "player/panels/player_controller.h"
#include "player/zones/player_in_ludus_manager.h"

namespace lanista {
namespace {

constexpr Lasting kRefusal{.english = 2.5F};

}  // namespace

// A finger has to be lifted for the stats under it to be read.
void FighterEntry::OnPointerExit() {
  if (!Display().touch) sheet->selectedStats = nullptr;
}

void GladiatorList::OnFrame() {
  gladiatorNameTxt->SetText(Dashed(myGladiator->gladiatorName));
  gladiatorNameTxt->SetColor(selectedInfo->IsShown() ? selectedColor : normalColor);
  awayInfo->SetActive(myGladiator->inDungeon);
  healthBar->SetValue(myStats->currentHealth / myStats->maxHealth);
  staminaBar->SetValue(myStats->currentStamina / myStats->maxStamina);
}

void DuelObject::GetRandomName() { randomName = GladiatorNameManager::Instance->GetRandomGladiatorName(); }

void DuelObject::OnFrame() {
  gladiatorNameTxt->SetText(randomName);
  cardHealth->SetText(Whole(myStats->maxHealth));
  cardDamage->SetText(Whole(myStats->damage));
  highlight->SetActive(sheet->selectedStats == myStats);
}

void FightPanel::OnEnabled() {
  const std::vector<Gladiator*> school = GladiatorManager::Instance->Active();
  for (size_t i = 0; i < gladiatorList.size(); ++i) {
    GladiatorList& row = gladiatorList[i];
    // Rows beyond the school's size get null and are hidden; GladiatorList::OnFrame uses the
    // pointers without a check.
    row.myGladiator = i < school.size() ? school[i] : nullptr;
    row.myStats = row.myGladiator ? &*row.myGladiator->gladiatorStats : nullptr;
    row.Owner().SetActive(row.myGladiator != nullptr);
  }
  noGladiatorInfo->SetActive(school.empty());
  selectedStats = nullptr;
  // Cleared on opening rather than on closing, because BoostPanel still reads the choice during a
  // tournament.
  selectGladiator.clear();
  ShowChoice();
}

void FightPanel::SelectGladiator(GladiatorList* row) {
  if (row->myGladiator->IsTooTiredToFight())
    return Warn("Gladiator is very tired. A minimum of 30% stamina is required to fight"_t, kRefusal);
  if (!row->myGladiator->CanFightToday()) return Warn("This gladiator is in the dungeon."_t, kRefusal);

  // Choosing a row a second time takes it out, and those after it move up a place.
  const bool wasChosen = std::erase(selectGladiator, row) > 0;
  if (!wasChosen) {
    // When the choice is full, the new row replaces the first: with a limit of 2, picking C after
    // A and B gives C and B. The limit must be at least 1, or front() would be called on an empty
    // vector.
    const bool hasRoom = std::ssize(selectGladiator) < selectableGladiatorMaxCount;
    (hasRoom ? selectGladiator.emplace_back() : selectGladiator.front()) = row;
  }
  ShowChoice();
}

void FightPanel::ShowChoice() {
  for (GladiatorList* row : gladiatorList)
    row->selectedInfo->SetActive(std::ranges::count(selectGladiator, row) > 0);
  selectGladiatorLimit->SetText(Plain(int(selectGladiator.size())) + "/" +
                                Plain(selectableGladiatorMaxCount));
}

void FightPanel::StartFight(int opponents, void (PlayerController::*close)(), void (Gladiator::*enter)()) {
  if (selectGladiator.empty()) return Warn("You must choose a gladiator to fight."_t);
  // Either kind of fight uses up the day's duel, until WarSign::SleepMethod allows it again.
  WarSign::Instance->duelTime = false;
  PlayerController::Instance->signCamera->Hide();
  (PlayerController::Instance->*close)();
  ArenaManager::Instance->Watch();

  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  fights.betFinishToday = true;
  fights.DeSelectTeamBets();
  // Reads the cards' stats and names and sets the size of the opposing team, before the school's
  // own side is set.
  FieldOpponents(opponents);
  // Keeps the order of the choice, which is the order of places in the arena.
  std::vector<Gladiator*> chosen;
  for (const GladiatorList* row : selectGladiator) chosen.push_back(row->myGladiator);
  fights.SetMyGladiatorSize(chosen);
  for (Gladiator* man : chosen) (man->*enter)();

  if (chosen.size() == 1) {
    PlayerInLudusManager::Instance->PlayerExitLudus();
    PlayerInLudusManager::Instance->TopPanelClose();
  }
}

void FightPanel::FieldOpponents(int count) {
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  for (size_t i = 0; i < size_t(count); ++i) {
    // These bodies are also the ones behind the bet cards, so a duel or tournament overwrites the
    // stats those cards point to.
    EnemyGladiator& body = fights.readyGladiator[i];
    // Copies just the stats listed in kOpponentStats; the body's other fields stay as they were. A
    // stat newly rolled for opponents has to join that list to reach the arena.
    for (const auto stat : kOpponentStats) (*body.gladiatorStats).*stat = duelObject[i].myStats->*stat;
    body.fighterName = duelObject[i].randomName;
  }
  fights.SetAiTeamSize(count);
}

void DuelPanel::DuelButton() {
  StartFight(DuelManager::Instance->_EnemyVsCount, &PlayerController::CloseDuelPanel,
             &Gladiator::DuelFightTime);
}

void TournamentPanel::TournamentButton() {
  // A tournament fields the full number of opponents, however few fighters the school sends.
  StartFight(kMostFighters, &PlayerController::CloseTournamentPanel, &Gladiator::TournamentFightTime);
}

}  // namespace lanista
