#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"

namespace lanista {

// How far a plain object is from where the scene put it.
struct ObjectPose {
  Vec3 shift{0};
  Vec3 angles{0};
  Vec3 scale{1};
  // Means whatever the scene binds it to, such as a widget's opacity.
  float value = 0;

  void BlendTowards(const ObjectPose& other, float weight);
};

// What a clip may adapt to.
struct Cues {
  // The way the figure is moving, in its own space. Zero when that is not known.
  Vec3 travel{0};
  // How far ahead is what it acts upon. Zero when that is not known.
  float gap = 0;
};

// Moves a skeleton, a plain object, or both. Without a length it is a held pose.
struct AnimationClip {
  struct Event {
    float time;
    std::string name;
  };

  float length = 0;
  bool loops = false;

  std::function<void(float time, const Cues& cues, Pose& pose)> bones{};
  std::function<ObjectPose(float time)> object{};
  // In order of time.
  std::vector<Event> events{};
  // Of a gait: the speed at which its feet stay planted. It is played faster or slower to keep them so.
  float groundSpeed = 0;
};

// States and the ways between them, shared by every animator that plays it. The first state is the entry.
struct AnimatorGraph {
  struct State {
    std::string name;
    AnimationClip clip;
  };

  struct Condition {
    std::string boolean;
    bool value = true;
  };

  // Taken when its trigger is set, or its clip ends, or, having neither, as soon as its conditions hold.
  // Of several that could be taken, the first listed wins.
  struct Transition {
    // Empty for any state.
    std::vector<std::string> from{};
    std::string to;
    std::string trigger{};
    std::vector<Condition> when{};
    bool atEnd = false;
    float fade = 0.2F;
  };

  std::vector<State> states;
  std::vector<Transition> transitions;

  // Throws when there is none of that name.
  const State& StateNamed(std::string_view name) const;
};

}  // namespace lanista
