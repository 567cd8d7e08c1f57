#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace lanista {

// Names for recruits and for the arena's opponents, from assets/data/gladiator_names.toml.
class GladiatorNameManager : public Manager<GladiatorNameManager> {
 public:
  GladiatorNameManager();

  // One that no man of the school bears, while any is left, so that two are never told apart by face alone.
  const std::string& GetRandomGladiatorName() const;

  std::vector<std::string> randomGladiatorNames;
};

}  // namespace lanista
