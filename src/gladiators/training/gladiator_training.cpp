/*
 * StartTrain claims a piece, StepTrainRoad walks him to it and starts the exercise, and
 * StepTraining then turns each frame into experience, progress and spent stamina until the time or
 * the stamina runs out. Progress towards a stat is counted from 0 to 100, and CheckRise trades a
 * full count for a point. The piece in use is held in myTrainingObject, which both steps read, so
 * StartTrain has to come first.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "gladiators/gladiator.h"
#include "gladiators/training/gain_stars.h"
#include "gladiators/training/training_object.h"

// Walking to a piece of equipment, and what the seconds spent on it bring.
namespace lanista {
namespace {

using enum MainStat;

constexpr float kSpentStamina = 5;
constexpr int kLastLevelTaught = 4;
constexpr float kExperiencePerSecond = 0.5F;
// A stat's own equipment teaches no more from here on.
constexpr float kTrainedStatLimit = 16;
// What vitality training gives to strength and defense, however high they are.
constexpr float kSideGainPerSecond = 0.3F;
constexpr const char* kFloorExercises[] = {"vitality1", "vitality2", "vitality3", "vitality4"};

// Progress per second. The first tenth of a point comes faster.
struct GainRate {
  MainStat stat;
  int quality;
  float atFirst;
  float later;
};

// Pieces count their quality from 1, so 0 is free to stand for every quality.
constexpr int kAnyQuality = 0;
constexpr GainRate kGainRates[] = {
    {kAgility, kAnyQuality, 0.65F, 0.35F},
    {kVitality, kAnyQuality, 0.65F, 0.35F},
    {kDefense, 1, 0.65F, 0.35F},
    {kDefense, 2, 0.85F, 0.45F},
    {kDefense, 3, 1, 0.65F},
    {kDefense, 4, 1.25F, 1},
    {kStrength, 1, 0.65F, 0.35F},
    {kStrength, 2, 0.85F, 0.45F},
    {kStrength, 3, 1, 0.75F},
    {kStrength, 4, 1.2F, 1},
    {kStrength, 5, 1.37F, 1.1F},
};

// The first matching row wins, and a quality without a row brings nothing. A defense piece of
// quality 3 gives 1 a second up to 10 and 0.65 after that, so a point takes 10 + 90 / 0.65, about
// 148 seconds.
float GainPerSecond(const TrainingObject& piece, float count) {
  for (const GainRate& rate : kGainRates) {
    if (rate.stat == piece.kind && (rate.quality == kAnyQuality || rate.quality == piece.quality))
      return count < 10 ? rate.atFirst : rate.later;
  }
  return 0;
}

}  // namespace

void Gladiator::StartTrain(TrainingObject& piece, int hours) {
  if (IsAway()) return;
  // StandIdle is also what ends a training, so it must run before the new state and piece are set,
  // not after.
  StandIdle();
  myEnum = GladiatorEnum::TrainRoad;
  myTrainingObject = &piece;
  piece.isFull = true;
  trainingHour = hours;
  rest = false;
}

void Gladiator::StopTrain() {
  if (!IsAway()) StandIdle();
}

void Gladiator::StepTrainRoad() {
  const TrainingObject& piece = *myTrainingObject;
  if (!Approach(piece.trainingStartPos.position, Gait::kWalk)) return;
  myEnum = GladiatorEnum::TrainStart;
  trainTimer_ = 0;
  runningPath_ = 0;
  stars->Begin();
  // A runner needs no mark and no trigger here, as RunCourse steers him from the next step on.
  if (piece.kind == kAgility) return;

  // Exactly on the mark, so that his blows land on the post.
  PlaceAt(piece.trainingStartPos);
  ApplyGait();
  if (piece.kind == kVitality) return myAnim->SetTrigger(Random().Pick(kFloorExercises));
  myAnim->SetTrigger(piece.kind == kStrength ? "strength" : "defense");
}

void Gladiator::StepTraining() {
  const TrainingObject& piece = *myTrainingObject;
  trainTimer_ += DeltaTime();
  // Hours outside 1 to 4 set no time limit, and then only low stamina ends the session.
  const bool timed = trainingHour >= 1 && trainingHour <= 4;
  const bool over = (timed && trainTimer_ >= float(trainingHour) * trainingHourSeconds) ||
                    gladiatorStats->currentStamina < kSpentStamina;

  // A runner stands still while his panel is open; the others train on.
  const bool working = piece.kind != kAgility || !IsPanelOpen();
  if (piece.kind == kAgility) RunCourse();
  GainExperience(working);
  if (working) Practise(piece);
  // Stopping comes last, so the final frame still counts and the piece is not given up while it is
  // being used.
  if (over) StopTrain();
}

void Gladiator::RunCourse() {
  gait_ = Gait::kRun;
  myAgent->SetDestination(runningAreas[runningPath_]);
  // He turns to the next area half a unit early, and after the last one he begins again: with 4
  // areas, index 3 leads to 0. The list must not be empty.
  if (myAgent->RemainingDistance() >= 0.5F) return;
  runningPath_ = (runningPath_ + 1) % runningAreas.size();
  myAgent->SetDestination(runningAreas[runningPath_]);
}

void Gladiator::GainExperience(bool working) {
  GladiatorStats& stats = *gladiatorStats;
  // Level 4 can still rise to 5, and there experience and its star end. At 0.5 a second a level
  // takes 200 seconds, and what goes past 100 is dropped.
  if (stats.gladiatorLevel > kLastLevelTaught) return;
  if (working) stats.gladiatorExp += kExperiencePerSecond * DeltaTime();
  if (stats.gladiatorExp >= 100) {
    stats.gladiatorExp = 0;
    ++stats.gladiatorLevel;
  }
  stars->Offer(GainStars::Star::kExperience);
}

void Gladiator::Practise(const TrainingObject& piece) {
  float& count = Count(piece.kind);
  // At the limit only the count stops. Stamina is still spent, the star is still offered, and
  // vitality still feeds its side stats.
  if (gladiatorStats->Main(piece.kind) < kTrainedStatLimit)
    count += GainPerSecond(piece, count) * DeltaTime();
  gladiatorStats->currentStamina -= gladiatorMinesStamina * DeltaTime();
  stars->Offer(GainStars::Of(piece.kind));
  CheckRise(piece.kind);

  if (piece.kind != kVitality) return;
  for (const MainStat side : {kStrength, kDefense}) {
    Count(side) += kSideGainPerSecond * DeltaTime();
    stars->Offer(GainStars::Of(side), 20, 30);
    CheckRise(side);
  }
}

void Gladiator::CheckRise(MainStat stat) {
  if (Count(stat) < 100) return;
  // Back to 0, so the next point again begins at the faster rate.
  Count(stat) = 0;
  gladiatorStats->Raise(stat);
}

}  // namespace lanista
