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

// A mat to exercise on, centred on the pen, with stone weights at its -Z end.
void DrawExerciseMat(const Pen& pen, Color cloth);
// A slab where a runner starts, centred on the pen.
void DrawStartingSill(const Pen& pen);
void DrawCoursePost(const Pen& pen, Color pennant);
// Practice swords, spears and wicker shields, seen from +Z.
void DrawWeaponRack(const Pen& pen);

}  // namespace lanista::art
