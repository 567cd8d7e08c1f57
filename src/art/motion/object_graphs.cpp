/*
 * Makes the graphs for things that open, fade, spin or sway. Their clips give an `ObjectPose` for
 * each moment instead of setting bones. Most of the opening and closing is done by two still clips
 * and the cross-fade between them, so the fade time is the time of the movement. The swaying,
 * striding and spinning clips move by themselves and end where they began, so that they loop
 * without a jump.
 */
#include "art/motion/graphs.h"
#include "engine/animation/animator_graph.h"

namespace lanista::art {
namespace {

// The length matters where a transition waits for the clip's end, as in `SwingOnceGraph`.
AnimationClip Held(const ObjectPose& pose, float seconds = 0) {
  return {.length = seconds, .object = [pose](float) { return pose; }};
}

GraphPtr Share(AnimatorGraph graph) { return std::make_shared<const AnimatorGraph>(std::move(graph)); }

// The cross-fade is the motion, so a door that is called back halfway turns round where it is.
GraphPtr Toggle(const std::string& boolean, AnimationClip open, float seconds) {
  return Share({{{"closed", Held({})}, {"open", std::move(open)}},
                {{.to = "open", .when = {{boolean, true}}, .fade = seconds},
                 {.to = "closed", .when = {{boolean, false}}, .fade = seconds}}});
}

AnimationClip Swaying(Vec3 angles, Vec3 shift, float period) {
  return {.length = period, .loops = true, .object = [=](float time) {
            const float turn = 2 * kPi * time / period;
            // Shift and angles are a quarter period apart: the shift is full at time 0, when the
            // angles are 0, and the angles are full when the shift passes its middle.
            return ObjectPose{.shift = shift * std::cos(turn), .angles = angles * std::sin(turn), .value = 1};
          }};
}

// Dips at every step and swings from side to side once in two.
AnimationClip Striding(float amount, float period) {
  return {.length = period, .loops = true, .object = [=](float time) {
            const float turn = 2 * kPi * time / period;
            // With an amount of 0.012 it goes 0.012 to each side, 0.0072 up and down, and rolls
            // 0.72 degrees. The doubled turn puts a low point at each end of the sideways swing.
            return ObjectPose{.shift = amount * Vec3(std::sin(turn), 0.6F * std::cos(2 * turn), 0),
                              .angles = {0, 0, 60 * amount * std::sin(turn)}};
          }};
}

}  // namespace

GraphPtr SwingGraph(std::string boolean, Vec3 openAngles, float seconds) {
  return SlideGraph(std::move(boolean), Vec3(0), seconds, openAngles);
}

GraphPtr SlideGraph(std::string boolean, Vec3 openShift, float seconds, Vec3 openAngles) {
  return Toggle(boolean, Held({.shift = openShift, .angles = openAngles, .value = 1}), seconds);
}

GraphPtr FadeGraph(std::string boolean, float seconds) {
  // Shift and angles are the same in both states, so `value` alone can change.
  return Toggle(boolean, Held({.value = 1}), seconds);
}

GraphPtr SwingOnceGraph(std::string trigger, Vec3 openAngles, float openSeconds) {
  constexpr float kSwing = 0.6F;
  // The open clip's length counts the opening swing too: 2 seconds open make a clip of 2.6. Its
  // end then starts the closing swing without any further trigger.
  return Share(
      {{{"closed", Held({})}, {"open", Held({.angles = openAngles, .value = 1}, kSwing + openSeconds)}},
       {{.to = "open", .trigger = std::move(trigger), .fade = kSwing},
        {.from = {"open"}, .to = "closed", .atEnd = true, .fade = kSwing}}});
}

GraphPtr SpinGraph(Vec3 axis, float secondsPerTurn) {
  const auto turned = [=](float time) {
    // At 4 seconds a turn, one second gives 90 degrees about the axis. The pose holds Euler
    // angles, hence the conversion.
    return ObjectPose{.angles = ToEuler(AngleAxis(360 * time / secondsPerTurn, axis))};
  };
  return Share({{{"spin", {.length = secondsPerTurn, .loops = true, .object = turned}}}});
}

GraphPtr SwayGraph(std::string boolean, Vec3 angles, Vec3 shift, float period) {
  AnimationClip sway = Swaying(angles, shift, period);
  // Without a boolean there is nothing to switch on, so the graph is a single state that sways all
  // the time.
  return boolean.empty() ? Share({{{"sway", std::move(sway)}}}) : Toggle(boolean, std::move(sway), 0.5F);
}

GraphPtr HandSwayGraph() {
  // Exactly one of the three conditions holds for any pair of booleans, since "run" wins over
  // "walk". Without the check for "run" being false, two links would compete when both are set.
  return Share({{{"still", Swaying({0.4F, 0, 0}, {0, 0.003F, 0}, 4)},
                 {"walk", Striding(0.012F, 1)},
                 {"run", Striding(0.025F, 0.62F)}},
                {{.to = "run", .when = {{"run"}}},
                 {.to = "walk", .when = {{"walk"}, {"run", false}}},
                 {.to = "still", .when = {{"walk", false}, {"run", false}}, .fade = 0.3F}}});
}

}  // namespace lanista::art
