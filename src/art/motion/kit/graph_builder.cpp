/*
 * Builds an animator graph by appending states and transitions to `graph_`. Each call returns the
 * builder, so calls chain, and the larger patterns come down to `State` and `Link`. A link may
 * name a state that is added later, but `Recall` sees just the states present when it is called.
 */
#include "art/motion/kit/graph_builder.h"

#include <algorithm>

namespace lanista::art {

GraphBuilder& GraphBuilder::State(std::string name, AnimationClip clip) {
  graph_.states.push_back({std::move(name), std::move(clip)});
  return *this;
}

GraphBuilder& GraphBuilder::Link(AnimatorGraph::Transition transition) {
  graph_.transitions.push_back(std::move(transition));
  return *this;
}

GraphBuilder& GraphBuilder::Switch(const std::string& boolean, const std::string& off, const std::string& on,
                                   float fade) {
  Link({.from = {off}, .to = on, .when = {{boolean, true}}, .fade = fade});
  return Link({.from = {on}, .to = off, .when = {{boolean, false}}, .fade = fade});
}

GraphBuilder& GraphBuilder::Action(const std::string& trigger, AnimationClip clip, float fade) {
  // Without `from`, the link is not tied to any one state.
  return State(trigger, std::move(clip)).Link({.to = trigger, .trigger = trigger, .fade = fade});
}

GraphBuilder& GraphBuilder::Action(const std::string& trigger, AnimationClip clip, float fade,
                                   std::string then) {
  return Action(trigger, std::move(clip), fade)
      .Link({.from = {trigger}, .to = std::move(then), .atEnd = true, .fade = 0.3F});
}

GraphBuilder& GraphBuilder::Recall(std::string trigger, const std::string& to, const Names& except,
                                   float fade) {
  Names from;
  for (const AnimatorGraph::State& state : graph_.states) {
    // With idle, guard and advance present, a recall to guard that excepts advance leaves only
    // idle in `from`.
    if (state.name != to && std::ranges::count(except, state.name) == 0) from.push_back(state.name);
  }
  return Link({.from = std::move(from), .to = to, .trigger = std::move(trigger), .fade = fade});
}

}  // namespace lanista::art
