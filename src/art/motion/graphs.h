#pragma once

#include "art/motion/skeletons.h"
#include "engine/animation/animator.h"

// Every animator graph of the game: `figure.Add<Animator>(art::GladiatorGraph())`. Offsets are in the
// figure's own space. Gaits keep pace with the figure by themselves.
namespace lanista::art {

// How somebody passes the time while standing, sitting or waiting.
enum class Manner : uint8_t {
  kPlain,
  kArmsCrossed,
  kHandsOnHips,
  kHandsBehind,
  kTalking,
  // Calls out and shows the wares before him.
  kSelling,
  // A spear or staff stands upright in the right hand, its foot 1.1 below the fist.
  kStaff,
  // Reads what the left hand holds.
  kReading,
  kPraying,
  // A caged slave.
  kDejected,
  kSittingOnGround,
  // On a seat kSeatHeight high (art/furniture/furniture.h) under the origin; the drinker has a cup in the
  // right hand.
  kSeated,
  kSeatedTalking,
  kSeatedDrinking,
  kDrinking,
  kCheering,
  kClapping,
  // Scatters grain from a basket in the left hand.
  kFeeding,
  // A weapon lowered in the right hand, and perhaps a shield in the left.
  kArmed,
  kCount
};

// Boolean "walk". Trigger "dead", and the state "die" to play by name. The graphs of workers build on it.
GraphPtr PersonGraph(Manner manner = Manner::kPlain);

// Booleans "walk", "run", "fightwalk", "fightforward".
// Triggers "reset", "rest" (lies on his back over the origin, head to -Z), "wakeup", "toilet" (sits),
// "strength" and "defense" (against a post kPostDistance ahead), "vitality1" to "vitality4" (floor
// exercises), "fight", "taunt1", "taunt2", "attack1" to "attack6", "dodge", "dodgeshield", "hitted",
// "hitted2", "victory". Events "Attack1AnimationEvent" to "Attack6AnimationEvent".
// With Animator::SetGap the attacks step in just far enough for a sword, from 1.5 to 2.4. For a spear, which
// is longer, take kSpearsExtraReach off the gap.
GraphPtr GladiatorGraph();
constexpr float kPostDistance = 1;
constexpr float kSpearsExtraReach = 0.7F;

// Triggers "build" (hammers at chest height, 0.7 ahead) and "buildfinish". Event "HammerSfx".
GraphPtr ArchitectGraph();
// Triggers "hammer" and "reset". Event "V_RandomBlacksmithSfx". Hammer in the right hand, work in the left.
GraphPtr BlacksmithGraph();
constexpr Vec3 kAnvilTop{0, 0.8F, 0.7F};
// Triggers "flute" and "reset". The flute is in the right hand, and runs from the lips 0.25 below the fist.
GraphPtr SonGraph();
// Triggers "yoke" and "reset". The yoke lies across the shoulders at height 1.52, bound to the chest.
GraphPtr WifeGraph();
// Boolean "axe". Events "OpenHandLog" (into the left hand), "OpenBigTreeRoot", "Cutted", "CuttedLogReset".
GraphPtr UncleGraph();
constexpr Vec3 kChoppingBlockTop{0, 0.45F, 0.9F};
// Triggers "mine" (strikes knee high, 1 ahead) and "reset". Event "HitAxe".
GraphPtr GrandfatherGraph();
// Trigger "dice". Event "DiceOpenEvent", when the right hand opens at kDiceRelease. He stands.
GraphPtr GamblerGraph();
constexpr Vec3 kDiceRelease{0.1F, 1.15F, 0.6F};
// Trigger "kiss", a blown kiss. Event "kissSfx".
GraphPtr HostessGraph();

// Boolean "walk". Triggers "ram" (a start, when milked or shorn) and "death". They graze while they stand.
GraphPtr QuadrupedGraph(quadruped::Species species);
GraphPtr ChickenGraph();

// On ArmsSkeleton. Triggers "bucket", "rod", "sack", "syringe", "bottle" (hold it in the right hand,
// upright), "buckethit", "rodhit", "drink", "reset". Boolean "run". Events "BucketHit" and "BucketHitableOn".
GraphPtr HandsGraph();
// On a plain object above the arms: booleans "walk" and "run" sway what is carried.
GraphPtr HandSwayGraph();

// The rest move plain objects from where the scene put them. All but the spinner have a value that goes from
// 0 to 1 as they open.

// Turns about the object's origin while the boolean is true: a door, a lid.
GraphPtr SwingGraph(std::string boolean, Vec3 openAngles, float seconds);
// Moves, and may turn too, while the boolean is true: a portcullis, a camera.
GraphPtr SlideGraph(std::string boolean, Vec3 openShift, float seconds, Vec3 openAngles = Vec3(0));
// Only the value, for Animator::OnValue: a fader, a panel that slides in.
GraphPtr FadeGraph(std::string boolean, float seconds);
// Swings open at the trigger, waits, and swings shut.
GraphPtr SwingOnceGraph(std::string trigger, Vec3 openAngles, float openSeconds);
// Turns for ever about one axis: a windmill's sails.
GraphPtr SpinGraph(Vec3 axis, float secondsPerTurn);
// Sways to and fro while the boolean is true, or always when it is empty: a curtain, a moored ship.
GraphPtr SwayGraph(std::string boolean, Vec3 angles, Vec3 shift, float period);

}  // namespace lanista::art
