#include "gladiators/gladiator_name_manager.h"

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

// A newcomer or an opponent who shared the name of one of ours would be taken for him, so the draw moves on
// to the next free name. It stays a single draw, and the same seed gives the same game.
const std::string& GladiatorNameManager::GetRandomGladiatorName() const {
  const auto ours = [](const std::string& name) {
    if (!GladiatorManager::Instance) return false;
    for (const Gladiator* man : GladiatorManager::Instance->Active()) {
      if (man->gladiatorName == name) return true;
    }
    return false;
  };
  const size_t count = randomGladiatorNames.size();
  const auto first = size_t(Random().IntExclusive(0, int(count)));
  for (size_t step = 0; step < count; ++step) {
    const std::string& name = randomGladiatorNames[(first + step) % count];
    if (!ours(name)) return name;
  }
  return randomGladiatorNames[first];
}

}  // namespace lanista
