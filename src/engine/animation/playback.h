#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace lanista {

// Where one animator is in its graph: the present state, and those still fading out under it.
class Playback {
 public:
  // `raised` names the booleans that are true, and must outlive this.
  Playback(std::shared_ptr<const AnimatorGraph> graph, const std::vector<std::string>& raised);

  const AnimatorGraph& Graph() const { return *graph_; }
  const AnimatorGraph::State& Current() const { return *layers_.back().state; }
  // Nothing changes until the state does.
  bool IsStill() const { return layers_.size() == 1 && layers_.back().ended; }

  void Restart();
  void Enter(const AnimatorGraph::State& state, float fade);
  void Trigger(std::string_view name);
  void FollowBooleans();
  // Ends the fades, and moves a loop that has no events to `phase` of its length.
  void Settle(float phase);
  // Spends `seconds`, but stops at the first event on the way and returns it with the rest unspent.
  const AnimationClip::Event* Advance(float& seconds);

  void Sample(const Cues& cues, Pose& pose) const;
  ObjectPose SampleObject() const;

 private:
  struct Layer {
    const AnimatorGraph::State* state;
    float fade = 0;
    float age = 0;
    float time = 0;
    size_t nextEvent = 0;
    bool ended = false;

    float Weight() const { return age >= fade ? 1 : SmoothStep(age / fade); }
  };

  bool Take(std::string_view trigger, bool atEnd);
  bool Allows(const AnimatorGraph::Transition& transition) const;
  void Tick(float seconds);
  void EndPass();

  std::shared_ptr<const AnimatorGraph> graph_;
  const std::vector<std::string>& raised_;
  std::vector<Layer> layers_;
};

}  // namespace lanista
