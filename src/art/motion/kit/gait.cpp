/*
 * Makes a looping walk or run out of one carriage and a few numbers. For each moment GaitClip
 * copies the carriage, lets Step place the feet half a cycle apart by Stride::FootAt, swings each
 * arm against the leg on its side, sways hips and chest, and solves the pose.
 */
#include "art/motion/kit/gait.h"

namespace lanista::art {
namespace {

constexpr float kToeLift = 14;

void Step(Stance::Foot& foot, const Gait& gait, Vec3 way, float phase) {
  phase = glm::fract(phase);
  const Vec2 place = gait.stride.FootAt(phase);
  foot.at += way * place.x + kUp * place.y;

  // The foot lands on its heel, rolls onto its toes, and levels out again in the air.
  const float planted = gait.stride.planted;
  // Toes are up by kToeLift on landing and flat after a fifth of the contact; the heel starts to
  // rise just past its middle. Both branches meet at heelLift and at -kToeLift, so the foot never
  // snaps.
  const float pitch = phase < planted ? gait.heelLift * SmoothStep(2.2F * phase / planted - 1.2F) -
                                            kToeLift * SmoothStep(1 - 5 * phase / planted)
                                      : Lerp(gait.heelLift, -kToeLift,
                                             SmoothStep((phase - planted) / (1 - planted) * 1.3F - 0.3F));
  foot.turn.x += pitch * Clamp01(way.z);
}

void Swing(Stance::Hand& hand, float ahead) {
  // A hand that is raised with something in it is kept steady.
  ahead *= 1 - hand.firm * Lerp(0.25F, 0.85F, 4 * hand.at.z - 0.3F);
  // The hand rises at both ends of a full swing, more in front: 0.2 ahead lifts it by 0.088, 0.2
  // behind by 0.008.
  hand.at += Vec3(-hand.at.x * 0.5F * std::max(ahead, 0.0F), ahead * (0.2F + 1.2F * ahead), ahead);
}

}  // namespace

Vec2 Stride::FootAt(float phase) const {
  phase = glm::fract(phase);
  // The planted foot slides back exactly as fast as the body advances, so it stays put on the
  // ground. For kWalkStride that is 0.672, from 0.336 ahead to 0.336 behind.
  const float reach = speed * period * planted;
  if (phase < planted) return {reach * (0.5F - phase / planted), 0};

  // It leaves and meets the ground still moving backwards, which takes the jolt out of both.
  const float t = (phase - planted) / (1 - planted);
  // Zero at both ends, but with a slope there that moves the foot back at 0.6 of the walking
  // speed.
  const float carried = 0.6F * speed * period * (1 - planted) * t * (1 - t) * (1 - 2 * t);
  return {reach * (SmoothStep(t) - 0.5F) - carried, lift * std::sin(kPi * t) * (1.3F - 0.6F * t)};
}

AnimationClip GaitClip(const Gait& gait) {
  const auto bones = [gait](float time, const Cues& cues, Pose& pose) {
    const Vec3 way = gait.sidesteps && Length(cues.travel) > 0.1F ? Normalized(cues.travel) : gait.way;
    const float phase = time / gait.stride.period;
    const float leftAhead = std::cos(2 * kPi * phase);
    // Zero when the left foot is halfway through its contact: the hips are then furthest over it,
    // and a positive bob is at its highest.
    const float overLeft = 2 * kPi * (phase - gait.stride.planted / 2);

    Stance stance = gait.carriage;
    Step(stance.leftFoot, gait, way, phase);
    Step(stance.rightFoot, gait, way, phase + 0.5F);
    Swing(stance.left, -gait.armSwing * leftAhead);
    Swing(stance.right, gait.armSwing * leftAhead);
    stance.hips += Vec3(-0.018F * std::cos(overLeft), gait.bob * std::cos(2 * overLeft), 0);
    stance.hipsTurn += Vec3(0, 6 * leftAhead * way.z, -2 * std::cos(overLeft));
    stance.chestTurn += Vec3(0, -(6 + 30 * gait.armSwing) * leftAhead * way.z, 2.5F * std::cos(overLeft));
    stance.Solve(pose);
  };
  return {.length = gait.stride.period, .loops = true, .bones = bones, .groundSpeed = gait.stride.speed};
}

}  // namespace lanista::art
