#include "gladiators/gladiator_name_manager.h"

#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/data/data_file.h"

namespace lanista {

GladiatorNameManager::GladiatorNameManager() {
  const DataNode file = DataNode::Load(AssetPath("data/gladiator_names.toml"));
  for (const DataNode& name : file["names"].Items()) randomGladiatorNames.push_back(name.AsString());
  if (randomGladiatorNames.empty()) file["names"].Fail("at least one name is needed");
}

const std::string& GladiatorNameManager::GetRandomGladiatorName() const {
  return Random().Pick(randomGladiatorNames);
}

}  // namespace lanista
