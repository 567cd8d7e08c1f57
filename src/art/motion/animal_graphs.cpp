/*
 * Poses four-legged animals and chickens by formula, with functions of time that fill in the
 * bones. Posed wraps such a function into a clip, and Animal joins four clips into a graph of
 * idle, walk, ram and death. For the four-legged, Stand sets the body first and then bends the
 * legs so that the feet meet their places. The lengths handed to Posed have to agree with the
 * periods and curves inside the poses, or a loop jumps and a gesture is cut off.
 */
#include <algorithm>

#include "art/motion/graphs.h"
#include "art/motion/kit/gait.h"
#include "art/motion/kit/graph_builder.h"
#include "engine/core/curve.h"

namespace lanista::art {
namespace {

using Posing = std::function<void(float time, Pose& pose)>;

// The cues are dropped, so such a clip depends on time alone.
AnimationClip Posed(float length, bool loops, Posing posing, float groundSpeed = 0) {
  return {.length = length,
          .loops = loops,
          .bones = [posing = std::move(posing)](float time, const Cues&, Pose& pose) { posing(time, pose); },
          .groundSpeed = groundSpeed};
}

// Starts at 0 and rises. A loop closes without a jump if its length holds whole periods: the 12 s
// of grazing hold 20 of 0.6 s and 15 of 0.8 s. Any other period needs a factor that is 0 at both
// ends, as in Peck.
float Wave(float time, float period) { return std::sin(2 * kPi * time / period); }

// The start plays as the state "ram" and falls back to idle when it ends, so its last pose should
// be close to the idle's first.
GraphPtr Animal(AnimationClip idle, AnimationClip walk, AnimationClip start, AnimationClip death) {
  return GraphBuilder(std::move(idle))
      .State("walk", std::move(walk))
      .State("ram", std::move(start))
      .State("death", std::move(death))
      .Switch("walk", "idle", "walk", 0.4F)
      .Link({.from = {"idle", "walk"}, .to = "ram", .trigger = "ram"})
      .Link({.from = {"ram"}, .to = "idle", .atEnd = true})
      .Recall("death", "death", {})
      .Build();
}

// How far into its start an animal is, and how far into its fall, with a bounce.
const Curve kStartled{{0, 0}, {0.2F, 1}, {0.5F, 0.8F}, {1.1F, 0}};
// The body is down at 1.05 s, springs back to 0.93 and settles at 1.4 s, so a death must last at
// least that long.
const Curve kToppled{{0, 0}, {0.5F, 0.1F}, {0.85F, 0.5F}, {1.05F, 1}, {1.2F, 0.93F}, {1.4F, 1}};

class Beast {
 public:
  struct Nature {
    Stride stride;
    // When each foot comes down, in the order of the bones. A camel moves both legs of a side together.
    std::array<float, 4> footfalls;
    // The neck's pitch when the head is down.
    float grazing;
    // How high the middle of the body lies once the animal is on its side.
    float halfWidth;
  };

  Beast(const quadruped::Build& build, const Nature& nature) : build_(build), nature_(nature) {}

  void Graze(float time, Pose& pose) const {
    static const Curve kDown{{0, 0}, {2.5F, 0}, {4, 1}, {9, 1}, {10.5F, 0}};
    static const Curve kGlance{{0, 0}, {1, 22},    {2.2F, 22},   {3.4F, 0}, {6, -10},
                               {8, 8}, {10.5F, 0}, {11.3F, -18}, {12, 0}};
    const float down = kDown.Evaluate(time);
    pose[quadruped::kNeck].rotation = Euler(nature_.grazing * down, kGlance.Evaluate(time), 0);
    // The head gives back 0.3 of the neck's pitch, so the muzzle doesn't tuck under, and the
    // cropping fades out with the factor as the head comes up.
    pose[quadruped::kHead].rotation =
        Euler((4 * Wave(time, 0.6F) - 0.3F * nature_.grazing) * down, 0, 2 * Wave(time, 0.8F));
    // The slow wave swells and fades the quick one: the tail swings widest around 3 and 9 s and
    // hangs still at 6 s.
    pose[quadruped::kTail].rotation = Euler(6, 0, 22 * Wave(time, 1.2F) * Wave(time, 12));
    Stand(pose, 1.5F * down, 0.016F * down);
  }

  void Walk(float time, Pose& pose) const {
    const Stride& stride = nature_.stride;
    pose[quadruped::kNeck].rotation =
        Euler(6 + 3 * Wave(time, stride.period / 2), 3 * Wave(time, stride.period), 0);
    pose[quadruped::kTail].rotation = Euler(10, 0, 12 * Wave(time, stride.period));
    std::array<Vec2, 4> feet;
    // The phase is 0 when the foot comes down: with a footfall of 0.25 and a period of 1.2 s, that
    // is at 0.3 s. Before then it is negative, so FootAt has to take negative phases.
    for (size_t leg = 0; leg < 4; ++leg)
      feet[leg] = stride.FootAt(time / stride.period - nature_.footfalls[leg]);
    Stand(pose, 0, 0.035F + 0.008F * Wave(time, stride.period / 2), feet);
  }

  // Tosses its head and kicks out behind.
  void Start(float time, Pose& pose) const {
    const float much = kStartled.Evaluate(time);
    pose[quadruped::kNeck].rotation = Euler(-25 * much, 18 * much * Wave(time, 0.45F), 0);
    pose[quadruped::kTail].rotation = Euler(70 * much, 0, 25 * much * Wave(time, 0.3F));
    // The offsets are forwards and up from each foot's rest. Just the last hind foot kicks, back
    // by half the leg's length and up by 0.35 of it.
    Stand(pose, 5 * much, 0.07F * much,
          {Vec2(0), Vec2(0), Vec2(0), Vec2(-0.5F, 0.35F) * build_.shoulder.y * much});
  }

  void Die(float time, Pose& pose) const {
    const float fallen = kToppled.Evaluate(time);
    // This must come first, since it overwrites the whole body bone. The legs keep the bend found
    // here and roll over with the body, instead of reaching for the ground.
    Stand(pose, 0, 0.2F * SmoothStep(time / 0.6F) * (1 - 0.7F * fallen));
    Pose::Bone& body = pose[quadruped::kBody];
    body.rotation = Euler(0, 0, 86 * fallen);
    // At the end the shift cancels the body's rest height and adds the half width, so a body with
    // 0.36 lies with its middle 0.36 above the ground.
    body.shift =
        Lerp(body.shift, Vec3(-0.3F * build_.shoulder.y, nature_.halfWidth - build_.body.y, 0), fallen);
    pose[quadruped::kNeck].rotation = Euler(25 * SmoothStep(time), -16 * SmoothStep(time - 0.6F), 0);
  }

 private:
  // Pitches the body, sinks it by a share of the legs' length, and bends them to put each foot in its place.
  void Stand(Pose& pose, float pitch, float sink, const std::array<Vec2, 4>& feet = {}) const {
    const float length = build_.shoulder.y;
    Pose::Bone& body = pose[quadruped::kBody];
    body = {Euler(pitch, 0, 0), kUp * (-sink * length)};
    for (int leg = 0; leg < 4; ++leg) {
      const float end = leg < 2 ? 1 : -1;
      const Vec3 rest{0, length, end * build_.shoulder.z};
      // Where the top of the leg has gone, now that the body has turned about its own middle and
      // sunk.
      const Vec3 top = build_.body + body.shift + body.rotation * (rest - build_.body);
      // The leg counts as two bones of half the length each, so the upper one leans off the
      // straight line by acos(reach / length). Sunk by 0.2 with the feet at rest, the reach is
      // 0.8, the lean about 37 degrees and the knee's turn 74. A foot too far away gives a ratio
      // above 1, which the cap turns into a straight leg instead of a NaN.
      const Vec3 reach = Vec3(0, feet[size_t(leg)].y, rest.z + feet[size_t(leg)].x) - top;
      // Front knees bend forwards and hocks backwards.
      const float bend = end * Degrees(std::acos(std::min(Length(reach) / length, 1.0F)));
      const int upper = quadruped::kFrontUpperLeft + 2 * leg;
      // The legs hang from the body, so its pitch is taken off again.
      pose[upper].rotation = Euler(Degrees(std::atan2(-reach.z, -reach.y)) - bend - pitch, 0, 0);
      pose[upper + 1].rotation = Euler(2 * bend, 0, 0);
    }
  }

  quadruped::Build build_;
  Nature nature_;
};

// Indexed by the value of quadruped::Species, so the rows must stay in the order of that enum. In
// the last row the front feet land just 0.08 of a period after the hind ones of their side.
constexpr std::array<Beast::Nature, 3> kNatures{{
    {{.speed = 0.7F, .period = 1.2F, .planted = 0.64F, .lift = 0.09F}, {0.25F, 0.75F, 0, 0.5F}, 72, 0.36F},
    {{.speed = 0.6F, .period = 0.76F, .planted = 0.6F, .lift = 0.06F}, {0.35F, 0.85F, 0, 0.5F}, 85, 0.26F},
    {{.speed = 1, .period = 1.4F, .planted = 0.6F, .lift = 0.13F}, {0.08F, 0.58F, 0, 0.5F}, 35, 0.38F},
}};

constexpr Stride kStrut{.speed = 0.45F, .period = 0.44F, .planted = 0.55F, .lift = 0.04F};

void Peck(float time, Pose& pose) {
  using namespace chicken;
  static const Curve kDown{{0, 0}, {2, 0}, {2.3F, 1}, {3.8F, 1}, {4.1F, 0}};
  // The head snaps round within 0.1 s and then holds. It looks straight ahead from 1.7 to 4.6 s,
  // which covers the whole peck.
  static const Curve kGlance{{0, 0},    {0.1F, 40}, {0.8F, 40},  {0.9F, -30}, {1.6F, -30},
                             {1.7F, 0}, {4.6F, 0},  {4.7F, -45}, {5.3F, -45}, {5.4F, 0}};
  const float down = kDown.Evaluate(time);
  pose[kBody].rotation = Euler(38 * down, 0, 0);
  pose[kNeck].rotation = Euler((62 + 18 * Wave(time, 0.36F)) * down, 0, 0);
  pose[kHead].rotation = Euler(-30 * down, kGlance.Evaluate(time), 0);
  pose[kTail].rotation = Euler(0, 8 * Wave(time, 1.5F), 0);
  // The legs keep their place under the tipping body.
  const Vec3 hip = kRest[kLegLeft] - kRest[kBody];
  // Turning the body would carry the hip to rotation * hip, and the shift brings it back. The left
  // hip serves for both legs, because the turn is about X and leaves sideways offsets alone.
  pose[kBody].shift = hip - pose[kBody].rotation * hip;
  pose[kLegLeft].rotation = pose[kLegRight].rotation = Inverse(pose[kBody].rotation);
}

void Strut(float time, Pose& pose) {
  using namespace chicken;
  pose[kBody] = {Euler(6, 0, 4 * Wave(time, kStrut.period)), kUp * -0.006F};
  // The neck adds the nod and the head takes it off, so the head's pitch stays at 6 + 8 - 12 = 2
  // degrees while it moves back and forth.
  const float nod = 16 * Wave(time, kStrut.period / 2);
  pose[kNeck].rotation = Euler(8 + nod, 0, 0);
  pose[kHead].rotation = Euler(-12 - nod, 0, 0);
  for (const Bone leg : {kLegLeft, kLegRight}) {
    const Vec2 foot = kStrut.FootAt(time / kStrut.period + (leg == kLegLeft ? 0 : 0.5F));
    // The leg is a single stiff bone, so it swings by an angle and is lifted whole. The 6 degrees
    // undo the body's pitch, and the step must stay shorter than the leg for asin to have an
    // answer.
    pose[leg] = {Euler(-6 - Degrees(std::asin(foot.x / kRest[leg].y)), 0, 0), kUp * foot.y};
  }
}

void SpreadWings(Pose& pose, float degrees) {
  pose[chicken::kWingLeft].rotation = Euler(0, 0, -degrees);
  pose[chicken::kWingRight].rotation = Euler(0, 0, degrees);
}

void Flutter(float time, Pose& pose) {
  const float much = kStartled.Evaluate(time);
  pose[chicken::kBody] = {Euler(-20 * much, 0, 0), kUp * (0.2F * much)};
  // The wings beat between 25 and 115 degrees at the height of the fright, and are folded again at
  // 1.1 s, when the clip ends.
  SpreadWings(pose, much * (70 + 45 * Wave(time, 0.14F)));
}

void KeelOver(float time, Pose& pose) {
  using namespace chicken;
  const float fallen = kToppled.Evaluate(time);
  pose[kBody] = {Euler(0, 0, 95 * fallen), Vec3(-0.1F, -0.14F, 0) * fallen};
  pose[kNeck].rotation = Euler(40 * fallen, 0, 20 * fallen);
  SpreadWings(pose, kStartled.Evaluate(time) * (45 + 35 * Wave(time, 0.16F)));
}

}  // namespace

GraphPtr QuadrupedGraph(quadruped::Species species) {
  const Beast::Nature& nature = kNatures[size_t(species)];
  const Beast beast(quadruped::BuildOf(species), nature);
  // std::bind_front keeps a copy of the beast in each clip, so the clips may outlive this call.
  // The start lasts as long as kStartled, and the death runs on to 1.6 s, when the neck has
  // finished turning.
  return Animal(Posed(12, true, std::bind_front(&Beast::Graze, beast)),
                Posed(nature.stride.period, true, std::bind_front(&Beast::Walk, beast), nature.stride.speed),
                Posed(1.1F, false, std::bind_front(&Beast::Start, beast)),
                Posed(1.6F, false, std::bind_front(&Beast::Die, beast)));
}

GraphPtr ChickenGraph() {
  return Animal(Posed(6, true, Peck), Posed(kStrut.period, true, Strut, kStrut.speed),
                Posed(1.1F, false, Flutter), Posed(1.4F, false, KeelOver));
}

}  // namespace lanista::art
