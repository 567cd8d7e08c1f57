/*
 * Drives the quest chain by polling each frame. Objectives show their icon once their stored flag
 * is complete, and the manager pays the rewards and moves on when the current quest's icons are
 * all shown. The stored number leads and questNumber is a copy, so LoadQuests must run before
 * CheckQuests.
 */
#include "foundation/quests/quest_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/input/input_state.h"
#include "foundation/messages/messages.h"

namespace lanista {

void Objective::OnFrame() {
  if (saveprefs.IsComplete(Store())) completeIcon->Show();
}

const std::vector<QuestReward>& QuestManager::RewardsOf(int quest) {
  using namespace keys;
  static const std::array<std::vector<QuestReward>, kQuestCount> kRewards{{
      {{kMoney, 77}, {kWood, 6}},
      {{kMoney, 150}, {kWood, 10}, {kIron, 2}, {kNail, 2}},
      {{kMoney, 220}, {kNail, 20}, {kFood, 20}, {kWine, 20}},
      {{kMoney, 300}, {kWood, 10}, {kIron, 5}, {kFood, 20}, {kWater, 25}},
      {{kMoney, 500}, {kWood, 20}, {kIron, 15}, {kFood, 10}, {kWater, 20}},
  }};
  // Quest 1 is at index 0. A number outside 1 to 5 makes `at` throw.
  return kRewards.at(size_t(quest - 1));
}

void QuestManager::OnFrame() {
  const bool unfolded = questAnimator->GetBool("on");
  Qinfo->SetActive(!unfolded);
  if (Input().ButtonDown("shrink")) questAnimator->SetBool("on", !unfolded);
  LoadQuests();
  CheckQuests();
}

void QuestManager::LoadQuests() {
  // The range is 1 to 6, where 6 means that all five are done and hides the panel.
  questNumber = std::clamp(Store().Get(keys::kQuestNumber), 1, kQuestCount + 1);
  Store().Set(keys::kQuestNumber, questNumber);
  questPanel->SetActive(questNumber <= kQuestCount);
  for (size_t page = 0; page < questPanels.size(); ++page)
    questPanels[page].SetActive(int(page) + 1 == questNumber);
}

void QuestManager::CheckQuests() {
  if (questNumber > kQuestCount || !AreAllTicked()) return;
  for (const QuestReward& reward : RewardsOf(questNumber)) Store().Add(reward.stock, reward.amount);
  // Moving on in the same call as the payment keeps the rewards from being paid again next frame.
  Store().Set(keys::kQuestNumber, questNumber + 1);
  ShowQuestCompletedInfo();
}

void QuestManager::ShowQuestCompletedInfo() {
  ShowTip("Quest Completed"_t, 2);
  LoadQuests();
}

// Needs questNumber within 1 to 5, which CheckQuests tests first. A quest without objectives would
// count as done.
bool QuestManager::AreAllTicked() const {
  const std::vector<Objective*>& objectives = questObjects[size_t(questNumber - 1)];
  return std::all_of(objectives.begin(), objectives.end(),
                     [](const Objective* line) { return line->completeIcon->IsShown(); });
}

}  // namespace lanista
