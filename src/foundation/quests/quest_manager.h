#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "foundation/quests/quest_steps.h"

namespace lanista {

class Animator;

// One line of a quest's page.
class Objective : public Component {
 public:
  explicit Objective(QuestStep step) : saveprefs(step) {}

  void OnFrame() override;

  Wire<Object> completeIcon{this, "completeIcon"};
  QuestStep saveprefs;
};

struct QuestReward {
  FloatKey stock;
  float amount;
};

// The chain of five quests that shows a new player round the game.
class QuestManager : public Component {
 public:
  static constexpr int kQuestCount = 5;

  // Of quest 1 to 5.
  static const std::vector<QuestReward>& RewardsOf(int quest);

  void OnFrame() override;

  // "on" while the panel is unfolded.
  Wire<Animator> questAnimator{this, "questAnimator"};
  // One past the last when all are done.
  int questNumber = 1;
  std::array<std::vector<Objective*>, kQuestCount> questObjects;
  WireList<Object> questPanels{this, "questPanels"};
  Wire<Object> Qinfo{this, "Qinfo"};
  Wire<Object> questPanel{this, "questPanel"};

 private:
  void LoadQuests();
  void CheckQuests();
  void ShowQuestCompletedInfo();
  bool AreAllTicked() const;
};

}  // namespace lanista
