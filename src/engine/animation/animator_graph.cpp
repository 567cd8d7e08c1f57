/*
 * Mixes two object poses field by field and finds a state by name.
 */
#include "engine/animation/animator_graph.h"

#include <stdexcept>

namespace lanista {

void ObjectPose::BlendTowards(const ObjectPose& other, float weight) {
  shift = Lerp(shift, other.shift, weight);
  // Angles mix as plain numbers: halfway from 350 to 10 is 180, not 0.
  angles = Lerp(angles, other.angles, weight);
  scale = Lerp(scale, other.scale, weight);
  value = Lerp(value, other.value, weight);
}

const AnimatorGraph::State& AnimatorGraph::StateNamed(std::string_view name) const {
  for (const State& state : states) {
    if (state.name == name) return state;
  }
  throw std::invalid_argument("No animator state is called \"" + std::string(name) + "\"");
}

}  // namespace lanista
