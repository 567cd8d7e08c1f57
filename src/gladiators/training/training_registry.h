#pragma once

#include <array>

#include "engine/core/component.h"
#include "gladiators/main_stat.h"

namespace lanista {

class TrainingObject;

// The school's four places to train one stat. A piece stays listed, shown or not, until another replaces it.
class TrainingRegistry {
 public:
  bool HasATrainingEquipment() const;
  // The first piece that is free, if any.
  TrainingObject* GetEmptyTrainingSlot() const;
  void Register(TrainingObject& piece);

  std::array<TrainingObject*, 4> slots{};
};

template <MainStat kStat>
class StatTraining : public Manager<StatTraining<kStat>>, public TrainingRegistry {};

using AgilityTraining = StatTraining<MainStat::kAgility>;
using DefenseTraining = StatTraining<MainStat::kDefense>;
using StrengthTraining = StatTraining<MainStat::kStrength>;
using VitalityTraining = StatTraining<MainStat::kVitality>;

TrainingRegistry& TrainingRegistryOf(MainStat stat);

}  // namespace lanista
