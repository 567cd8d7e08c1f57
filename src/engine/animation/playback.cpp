/*
 * Keeps a stack of layers: the last is the present state, those under it are fading out. Triggers,
 * booleans and ended clips all go through Take, which picks a transition and has Enter push a
 * layer. Advance moves time to one event after another, so it is to be called again until it
 * returns null. Sampling then blends the stack from the bottom up.
 */
#include "engine/animation/playback.h"

#include <algorithm>

namespace lanista {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

Playback::Playback(std::shared_ptr<const AnimatorGraph> graph, const std::vector<std::string>& raised)
    : graph_(std::move(graph)), raised_(raised) {
  Restart();
}

void Playback::Restart() { layers_ = {{&graph_->states.front()}}; }

void Playback::Enter(const AnimatorGraph::State& state, float fade) {
  // A state that was only passed through is never seen, but the way out of the last one keeps its pace.
  if (layers_.size() > 1 && layers_.back().age == 0) {
    if (fade > 0) fade = std::max(fade, layers_.back().fade);
    layers_.pop_back();
  }
  // Without a fade the new state hides everything under it at once.
  if (fade <= 0) layers_.clear();
  layers_.push_back({&state, fade});
}

void Playback::Trigger(std::string_view name) {
  if (Take(name, false)) FollowBooleans();
}

void Playback::FollowBooleans() {
  // Bounded, so that a graph whose conditions chase each other cannot hang the game.
  for (size_t left = graph_->states.size(); left > 0 && Take({}, false);) --left;
}

bool Playback::Take(std::string_view trigger, bool atEnd) {
  for (const AnimatorGraph::Transition& transition : graph_->transitions) {
    if (transition.atEnd != atEnd || transition.trigger != trigger || !Allows(transition)) continue;
    // Otherwise a condition that goes on holding would restart its own state at every check. A
    // named trigger may restart it.
    if (trigger.empty() && transition.to == Current().name) continue;
    Enter(graph_->StateNamed(transition.to), transition.fade);
    return true;
  }
  return false;
}

bool Playback::Allows(const AnimatorGraph::Transition& transition) const {
  if (!transition.from.empty() && !Contains(transition.from, Current().name)) return false;
  return std::ranges::all_of(transition.when, [this](const AnimatorGraph::Condition& condition) {
    return Contains(raised_, condition.boolean) == condition.value;
  });
}

void Playback::Settle(float phase) {
  layers_ = {{layers_.back().state}};
  const AnimationClip& clip = Current().clip;
  // A phase of 0.25 starts a 2 second loop at 0.5. A clip with events stays at 0, or those before
  // the phase would all fire at once.
  if (clip.loops && clip.events.empty()) layers_.back().time = phase * clip.length;
}

const AnimationClip::Event* Playback::Advance(float& seconds) {
  while (!layers_.back().ended) {
    const AnimationClip& clip = Current().clip;
    const size_t next = layers_.back().nextEvent;
    const float stop = next < clip.events.size() ? clip.events[next].time : clip.length;
    const float untilStop = std::max(stop - layers_.back().time, 0.0F);
    // With an event at 1.0, a time of 0.9 and 0.3 seconds to spend, 0.1 is ticked and 0.2 handed
    // back. An event met exactly still fires in this call.
    if (seconds < untilStop) break;

    Tick(untilStop);
    seconds -= untilStop;
    if (next < clip.events.size()) return &clip.events[layers_.back().nextEvent++];
    EndPass();
  }
  Tick(seconds);
  seconds = 0;
  return nullptr;
}

void Playback::Tick(float seconds) {
  for (Layer& layer : layers_) {
    layer.age += seconds;
    layer.time += seconds;
    const AnimationClip& clip = layer.state->clip;
    // The present state's passes are ended by Advance, which must see its events first.
    const bool wraps = clip.loops && clip.length > 0 && &layer != &layers_.back();
    layer.time = wraps ? std::fmod(layer.time, clip.length) : std::min(layer.time, clip.length);
  }
  // Finds the topmost layer that has fully faded in and drops those it hides. The bottom layer has
  // no fade or has outlived it, so the search finds one.
  const auto opaque = std::find_if(layers_.rbegin(), layers_.rend(),
                                   [](const Layer& layer) { return layer.age >= layer.fade; });
  layers_.erase(layers_.begin(), opaque.base() - 1);
}

void Playback::EndPass() {
  if (Take({}, true)) return FollowBooleans();
  Layer& layer = layers_.back();
  // A loop without length must end too, or Advance would go round forever without spending time.
  layer.ended = !Current().clip.loops || Current().clip.length <= 0;
  if (layer.ended) return;
  layer.time = 0;
  layer.nextEvent = 0;
}

void Playback::Sample(const Cues& cues, Pose& pose) const {
  for (const Layer& layer : layers_) {
    Pose own;
    if (layer.state->clip.bones) layer.state->clip.bones(layer.time, cues, own);
    if (&layer == &layers_.front()) {
      pose = own;
    } else {
      pose.BlendTowards(own, layer.Weight());
    }
  }
}

ObjectPose Playback::SampleObject() const {
  ObjectPose pose;
  for (const Layer& layer : layers_) {
    const AnimationClip& clip = layer.state->clip;
    // The bottom layer weighs 1 and so replaces the neutral start. A clip without an object part
    // blends towards neutral.
    pose.BlendTowards(clip.object ? clip.object(layer.time) : ObjectPose{}, layer.Weight());
  }
  return pose;
}

}  // namespace lanista
