#include "gladiators/gladiator_name_manager.h"

#include <algorithm>

#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/data/data_file.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"

namespace lanista {

GladiatorNameManager::GladiatorNameManager() {
  const DataNode file = DataNode::Load(AssetPath("data/gladiator_names.toml"));
  for (const DataNode& name : file["names"].Items()) randomGladiatorNames.push_back(name.AsString());
  if (randomGladiatorNames.empty()) file["names"].Fail("at least one name is needed");
}

const std::string& GladiatorNameManager::GetRandomGladiatorName() const {
  return Random().Pick(randomGladiatorNames);
}

const std::string& GladiatorNameManager::GetRecruitName() const {
  const std::vector<Gladiator*> school = GladiatorManager::Instance->Active();
  std::vector<const std::string*> unused;
  for (const std::string& name : randomGladiatorNames) {
    if (std::ranges::none_of(school, [&](const Gladiator* man) { return man->gladiatorName == name; }))
      unused.push_back(&name);
  }
  return unused.empty() ? GetRandomGladiatorName() : *Random().Pick(unused);
}

}  // namespace lanista
