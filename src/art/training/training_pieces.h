#pragma once

#include "art/kit/pen.h"

namespace lanista::art {

// What the school can buy, each chain from its cheapest step to its dearest.
enum class StrengthPiece : uint8_t { kCursedPuppet, kWoodDummy, kSadDummy, kChainedPuppet, kPunchingBag };
enum class DefensePiece : uint8_t { kStrawMan, kRealBody, kIpWooden, kDragonWood };
constexpr size_t kStrengthPieceCount = 5;
constexpr size_t kDefensePieceCount = 4;

// A piece stands on its origin and faces +Z, where its trainee stands this far away.
constexpr float kTraineeDistance = 1;

MeshPtr TrainingPieceMesh(StrengthPiece piece);
MeshPtr TrainingPieceMesh(DefensePiece piece);

// A mat to exercise on, centred on the pen, with stone weights on a stand at its -Z end.
constexpr Vec3 kWeightStand{0, 0, -1.8F};
void DrawExerciseMat(const Pen& pen, Color cloth);
// A slab where a runner starts, centred on the pen.
void DrawStartingSill(const Pen& pen);
void DrawCoursePost(const Pen& pen, Color pennant);
// Poles on either side of the course under a chequered cloth; runners pass along Z.
void DrawStartingGate(const Pen& pen, float width);
// A tall frame along X with a net, a rope and rings.
constexpr Vec3 kClimbingFrameSize{3.6F, 3.6F, 1};
void DrawClimbingFrame(const Pen& pen);
// A straw butt on an easel with javelins stuck in it, seen from +Z.
void DrawJavelinButt(const Pen& pen);
// Practice swords, spears and wicker shields, seen from +Z.
void DrawWeaponRack(const Pen& pen);

}  // namespace lanista::art
