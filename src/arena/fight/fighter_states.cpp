/*
 * Runs a fighter's state machine, one step per frame for the state he is in. The steps steer by
 * setting speed_ and a destination, and a speed_ above zero is what marks him as walking. Slower
 * changes come from routines that wait and then set fightEnums, each held to one at a time by a
 * flag such as attack_ or changelookvalue_. States without a step here, such as Stun, simply pass
 * through.
 */
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/audio_manager.h"

// What a fighter does in each of his states, and the routines that move him between them.
namespace lanista {
namespace {

// holdSeconds runs from the trigger until he may leave the attack, not from the start of the
// routine.
struct AttackMove {
  std::string_view trigger;
  float holdSeconds;
};

constexpr AttackMove kAttacks[] = {{"attack1", 2}, {"attack2", 1.7F}, {"attack3", 1.1F},
                                   {"attack4", 2}, {"attack5", 1.3F}, {"attack6", 3.3F}};

constexpr float kStrikingDistance = 2.5F;
constexpr float kCirclingDistance = 5;
// Beyond the first he makes for the middle until he is within the second.
constexpr float kLeashLength = 12;
constexpr float kLeashSlack = 7;

}  // namespace

// A state that one step sets gets its own step in the same frame, if it comes later.
void EnemyGladiator::StepStates() {
  if (fightEnums == FightEnum::Victory) StepVictory();
  if (fightEnums == FightEnum::Premier) StepPremier();
  if (fightEnums == FightEnum::Walk) StepWalk();
  // The steps above work without a target; the two below read his position.
  if (!enemy) return;
  if (fightEnums == FightEnum::Look) StepLook();
  if (fightEnums == FightEnum::Attack) StepAttack();
}

void EnemyGladiator::WalkTo(Vec3 point) {
  speed_ = kWalkSpeed;
  myAgent->SetDestination(Beside(RoundTheFallen(point)));
}

// Whether he was still moving.
bool EnemyGladiator::Halt() { return std::exchange(speed_, 0.0F) > 0; }

// Walks there. True in the one frame in which he comes to a stop.
bool EnemyGladiator::Arrives(Vec3 point, float within) {
  // Measured to the same shifted point that WalkTo heads for, since he may never come close to the
  // raw one. If he stands there already, Halt gives false and so does this.
  if (Distance(Owner().Position(), Beside(point)) <= within) return Halt();
  WalkTo(point);
  return false;
}

void EnemyGladiator::StepVictory() {
  Arrives(ClearOfTheFallen(winPositions[victorySpot_].position), 0.3F);
  // Tests speed_ and not the result of Arrives, which stays false for a winner who was on his spot
  // from the beginning.
  if (speed_ == 0 && !std::exchange(happy_, true)) {
    anim->SetTrigger("victory");
    PlayAny(Clips().win);
  }
  GladiatorvsManager::Instance->Celebrate(*this);
}

void EnemyGladiator::StepPremier() {
  if (Arrives(enemyPremierPos.position, 0.3F)) StartRoutine(Premier());
}

Routine EnemyGladiator::Premier() {
  anim->SetTrigger(Random().Value() > 0.5F ? "taunt1" : "taunt2");
  co_await Seconds(3);
  fightEnums = FightEnum::Walk;
}

void EnemyGladiator::StepWalk() {
  if (Arrives(allTransform[walkPoint_].position, 0.3F)) NewWalkPos();
}

void EnemyGladiator::NewWalkPos() {
  const int others = int(allTransform.size()) - 1;
  // The step is at least 1 and less than a full round, so he never draws the point he is at: from
  // 2 of four points, steps of 1, 2 and 3 lead to 3, 0 and 1. It takes at least two points.
  walkPoint_ = (walkPoint_ + size_t(Random().IntInclusive(1, others))) % allTransform.size();
}

bool EnemyGladiator::IsLeashed() {
  const float fromMiddle = Distance(Owner().Position(), midDistPos);
  if (!midDist_ && fromMiddle <= kLeashLength) return false;
  // Two lengths keep him from turning back and forth at the edge. At 12.5 he is caught, at 9 he
  // still walks inwards, at 7 he is let go, and at 9 on the way out he stays free.
  midDist_ = fromMiddle > kLeashSlack;
  if (midDist_) WalkTo(midDistPos);
  return true;
}

void EnemyGladiator::StepLook() {
  if (IsLeashed()) return;
  if (enemyDist_ > kCirclingDistance) {
    lookPos_ = enemy->Owner().Position();
    return WalkTo(lookPos_);
  }
  // lookControl_ changes only what counts as arriving: being near enough to strike, or having
  // reached lookPos_. Either way he walks towards lookPos_, and coming to a stop there turns into
  // an attack.
  const bool there =
      lookControl_ ? enemyDist_ <= kStrikingDistance : Distance(Owner().Position(), Beside(lookPos_)) <= 1;
  if (!there) {
    WalkTo(lookPos_);
  } else if (Halt()) {
    gladiatorEnumAttack();
  }
  if (!std::exchange(changelookvalue_, true)) StartRoutine(ChangeLookBoolValue());
}

Routine EnemyGladiator::ChangeLookBoolValue() {
  co_await Seconds(float(Random().IntInclusive(3, 4)));
  if (!lookControl_) {
    const int dx = Random().IntInclusive(3, 5);
    const int dz = Random().IntInclusive(3, 5);
    // With the middle at 0, draws of 3 and 5 give x -3 and z -5. Even 5 and 5 lie only about 7.1
    // from the middle on the ground, well inside the leash.
    lookPos_ = {midDistPos.x - float(dx), Owner().Position().y, midDistPos.z - float(dz)};
  }
  changelookvalue_ = false;
  lookControl_ = !lookControl_;
}

void EnemyGladiator::StepAttack() {
  if (enemyDist_ > kStrikingDistance) return WalkTo(enemy->Owner().Position());
  speed_ = 0;
  // Taking attack_ here keeps later frames from starting a second attack. AttackRoutine gives it
  // back when done, and Hitted does when it cuts the attack short.
  if (std::exchange(attack_, false)) myAttackRoutine_ = StartRoutine(AttackRoutine());
}

Routine EnemyGladiator::AttackRoutine() {
  const AttackMove move = Random().Pick(kAttacks);
  co_await Seconds(Random().Range(0.05F, 0.6F));
  anim->SetTrigger(move.trigger);
  PlayAny(Clips().attacksets);
  co_await Seconds(move.holdSeconds);
  attack_ = true;
  fightEnums = FightEnum::Look;
  // Half of the time he is sent back to attack after 3 to 4 seconds; otherwise StepLook or the
  // next roll decides.
  if (Random().Value() > 0.5F) CallLater(&EnemyGladiator::gladiatorEnumAttack, Random().Range(3, 4));
}

void EnemyGladiator::gladiatorEnumAttack() {
  attack_ = true;
  fightEnums = FightEnum::Attack;
}

Routine EnemyGladiator::SetGladiatorEnum() {
  co_await Seconds(float(Random().IntInclusive(5, 9)));
  if (fightEnums != FightEnum::Attack) {
    const int roll = Random().IntInclusive(1, 10);
    // Out of ten, 1 gives Walk, 2 and 3 give Look, and 4 to 10 give Attack.
    fightEnums = roll == 1 ? FightEnum::Walk : (roll <= 3 ? FightEnum::Look : FightEnum::Attack);
  }
  setgladiatorbool_ = false;
}

}  // namespace lanista
