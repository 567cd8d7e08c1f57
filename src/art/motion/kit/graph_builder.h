#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"

namespace lanista::art {

// Strings clips together in the few patterns that figures need. It starts with the state "idle".
class GraphBuilder {
 public:
  using Names = std::vector<std::string>;

  explicit GraphBuilder(AnimationClip idle) { State("idle", std::move(idle)); }

  GraphBuilder& State(std::string name, AnimationClip clip);
  GraphBuilder& Link(AnimatorGraph::Transition transition);
  // Goes from one state to the other when the boolean is true, and back when it is false.
  GraphBuilder& Switch(const std::string& boolean, const std::string& off, const std::string& on,
                       float fade = 0.25F);
  // A state that the trigger of the same name starts from any other.
  GraphBuilder& Action(const std::string& trigger, AnimationClip clip, float fade);
  // The same, leading on to another state when its clip ends.
  GraphBuilder& Action(const std::string& trigger, AnimationClip clip, float fade, std::string then);
  // Lets the trigger call any state but the listed ones, and `to` itself, back to `to`. Comes after the
  // states.
  GraphBuilder& Recall(std::string trigger, const std::string& to, const Names& except, float fade = 0.35F);
  GraphPtr Build() { return std::make_shared<const AnimatorGraph>(std::move(graph_)); }

 private:
  AnimatorGraph graph_;
};

}  // namespace lanista::art
