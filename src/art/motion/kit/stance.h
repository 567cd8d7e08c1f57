#pragma once

#include "engine/animation/skeleton.h"

namespace lanista::art {

// A person's pose, given as a puppeteer would: where hips, hands and feet are. Knees and elbows follow.
// Each setter returns a changed copy, so one pose is written as a variation of another:
//   kStanding.Hips({0, -0.4F, 0}, {20, 0, 0}).Right({0.2F, 1.3F, 0.5F}, {90, 0, 0})
// Angles are pitch, yaw and roll; pitch leans forward.
struct Stance {
  struct Hand {
    // The middle of the fist, as if the hips had not moved: hands travel with the hips, but do not turn.
    Vec3 at;
    // Of what it holds. At zero the thumb is up and the knuckles face forward.
    Vec3 aim{0};
    // At 0 the wrist is slack and the aim is ignored.
    float firm = 0;
    // Swings the elbow out from the body.
    float flare = 0;
  };

  struct Foot {
    // The sole, under the ankle.
    Vec3 at;
    // A positive pitch lifts the heel and leaves the toes where they are.
    Vec3 turn{0};
  };

  Vec3 hips{0};
  Vec3 hipsTurn{0};
  // On top of the hips' turn.
  Vec3 chestTurn{0};
  // In the figure's space, so that the gaze stays level while the body works.
  Vec3 headTurn{0};
  Hand left{{-0.27F, 0.83F, 0.05F}};
  Hand right{{0.27F, 0.83F, 0.05F}};
  Foot leftFoot{{-0.12F, 0, 0}, {0, -9, 0}};
  Foot rightFoot{{0.12F, 0, 0}, {0, 9, 0}};
  // At 1 the left hand is on the handle of what the right holds.
  float twoHanded = 0;
  // At 1 whatever the hands hold is put away.
  float stowed = 0;

 private:
  // Ahead of its callers, so that clang can evaluate them at compile time.
  template <class T>
  constexpr Stance With(T Stance::*field, const std::type_identity_t<T>& value) const {
    Stance changed = *this;
    changed.*field = value;
    return changed;
  }

 public:
  constexpr Stance Hips(Vec3 shift, Vec3 turn = Vec3(0)) const {
    return With(&Stance::hips, shift).With(&Stance::hipsTurn, turn);
  }
  constexpr Stance Chest(float pitch, float yaw = 0, float roll = 0) const {
    return With(&Stance::chestTurn, {pitch, yaw, roll});
  }
  constexpr Stance Head(float pitch, float yaw = 0, float roll = 0) const {
    return With(&Stance::headTurn, {pitch, yaw, roll});
  }
  constexpr Stance Left(Vec3 at) const { return With(&Stance::left, {at}); }
  constexpr Stance Right(Vec3 at) const { return With(&Stance::right, {at}); }
  constexpr Stance Left(Vec3 at, Vec3 aim, float flare = 0) const {
    return With(&Stance::left, {at, aim, 1, flare});
  }
  constexpr Stance Right(Vec3 at, Vec3 aim, float flare = 0) const {
    return With(&Stance::right, {at, aim, 1, flare});
  }
  // The right hand as given, and the left as its mirror image.
  constexpr Stance Hands(Vec3 at) const { return Right(at).Left(Across(at)); }
  constexpr Stance Hands(Vec3 at, Vec3 aim, float flare = 0) const {
    return Right(at, aim, flare).Left(Across(at), AcrossTurn(aim), flare);
  }
  constexpr Stance Wielding(Vec3 at, Vec3 aim) const { return Right(at, aim).With(&Stance::twoHanded, 1); }
  constexpr Stance LeftFoot(Vec3 at, float yaw = 0, float pitch = 0) const {
    return With(&Stance::leftFoot, {at, {pitch, yaw, 0}});
  }
  constexpr Stance RightFoot(Vec3 at, float yaw = 0, float pitch = 0) const {
    return With(&Stance::rightFoot, {at, {pitch, yaw, 0}});
  }
  constexpr Stance Feet(Vec3 at, float yaw = 0, float pitch = 0) const {
    return RightFoot(at, yaw, pitch).LeftFoot(Across(at), -yaw, pitch);
  }
  constexpr Stance Stowed() const { return With(&Stance::stowed, 1); }
  Stance Mirrored() const;

  // Onto HumanSkeleton.
  void Solve(Pose& pose) const;

 private:
  static constexpr Vec3 Across(Vec3 point) { return {-point.x, point.y, point.z}; }
  static constexpr Vec3 AcrossTurn(Vec3 angles) { return {angles.x, -angles.y, -angles.z}; }
};

constexpr Stance kStanding{};

// Aims for an empty right hand.
constexpr Vec3 kPalmDown{0, 0, 90};
constexpr Vec3 kPalmUp{0, 15, -70};
constexpr Vec3 kFingersUp{-85, 0, 0};

}  // namespace lanista::art
