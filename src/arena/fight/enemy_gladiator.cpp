#include "arena/fight/enemy_gladiator.h"

#include <algorithm>

#include "arena/fight/gladiator_random_item.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/kits/head_look.h"
#include "engine/navigation/nav_agent.h"
#include "gladiators/gladiator_stats.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"

// Whom a fighter fights, and his frame.
namespace lanista {
namespace {

using Weapons = ChangeGladiatorWeapon;

struct Rack {
  std::vector<Object*> Weapons::*models;
  WeaponType type;
};

constexpr Rack kRacks[] = {{&Weapons::daggerLeft, WeaponType::kDagger},
                           {&Weapons::daggerRight, WeaponType::kDagger},
                           {&Weapons::axe, WeaponType::kAxe},
                           {&Weapons::sword, WeaponType::kSword},
                           {&Weapons::spear, WeaponType::kSpear}};

constexpr float kEyeContactDistance = 14;
// Any closer, and there is no room to swing a weapon.
constexpr float kClinchDistance = 1.7F;
constexpr float kElbowRoom = 1.3F;
constexpr float kSandRadius = 14;
constexpr float kTurnDegreesPerSecond = 540;
// Room from a fallen man's hips to a winner's feet: his head or his legs reach about this far.
constexpr float kCorpseRoom = 1.4F;
// How wide of the fallen's hips a walker passes, and how far from them one who stands keeps his feet.
constexpr float kStepRoom = 1.2F;
constexpr float kFootRoom = 0.8F;
// Slower than this over the last moments he is getting nowhere, and after this long he stands. The pace is
// smoothed so that a man pushed back and forth counts as held.
constexpr float kPaceRate = 10;
constexpr float kHeldPace = 0.3F;
constexpr float kHeldSeconds = 0.1F;

}  // namespace

void EnemyGladiator::Prepare() {
  if (!isGladiator) changeGladiatorStyle->BakeTime();
  anim->SetTrigger("fight");
  walkPoint_ = Random().AnyIndex(allTransform.size());
  myAgent->updateRotation = false;
  headLookController->SetEnabled(true);
  FightStart();
  setgladiatorbool_ = false;
  hitTimer = 1;
  fightEnums = FightEnum::Premier;
}

void EnemyGladiator::FightStart() {
  const auto isHeld = [](const Object* model) { return model->IsActive() && model->Name() != "Unarmed"; };
  for (const Rack& rack : kRacks) {
    if (std::ranges::none_of((*changeGladiatorWeapon).*rack.models, isHeld)) continue;
    weaponType = rack.type;
    return;
  }
}

void EnemyGladiator::LowRandomChest() { gladiatorRandomItem->SetGladiatorLowArmor(); }

const std::vector<EnemyGladiator*>& EnemyGladiator::Foes() const {
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  return gladiatorTeam == kOwnTeam ? fights.enemyGladiator : fights.myGladiator;
}

std::vector<EnemyGladiator*>& EnemyGladiator::Comrades() const {
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  return gladiatorTeam == kOwnTeam ? fights.myGladiator : fights.enemyGladiator;
}

void EnemyGladiator::GetEnemy() {
  Prepare();
  if (!isGladiator || !GladiatorvsManager::Instance->tournamentVs) {
    enemy = Random().Pick(Foes());
  } else if (!IsCallPending(&EnemyGladiator::GetEnemyDelayed)) {
    CallLater(&EnemyGladiator::GetEnemyDelayed, 1);
  }
}

void EnemyGladiator::GetGladiator() {
  Prepare();
  enemy = Random().Pick(Foes());
}

void EnemyGladiator::GetEnemyDelayed() {
  for (EnemyGladiator* foe : Foes()) {
    if (foe->fightEnums == FightEnum::TournamentWait) continue;
    enemy = foe;
    if (foe->tournamentPlayerCount != 1) GladiatorvsManager::Instance->OfferBoost();
  }
}

void EnemyGladiator::SetToTournamentGladiator() {
  if (tournamentPlayerCount != 2 && tournamentPlayerCount != 3) return;
  const ArenaManager& stage = *ArenaManager::Instance;
  fightEnums = FightEnum::TournamentWait;
  WarpTo(tournamentPlayerCount == 2 ? stage.rightCellTournamentPos : stage.leftCellTournamentPos);
}

void EnemyGladiator::WarpTo(Placement place) {
  myAgent->Warp(place.position);
  Owner().SetRotation(Yaw(place.yaw));
}

// A foe has fallen: on to the next, or that was the last.
void EnemyGladiator::Victory() {
  if (dead || victory || IsCallPending(&EnemyGladiator::victoryOpen)) return;
  if (!Foes().empty()) return gladiatorTeam == kOwnTeam ? GetEnemy() : GetGladiator();
  ChooseVictorySpot();
  happy_ = false;
  DropPlans();
  CallLater(&EnemyGladiator::victoryOpen, 3);
  fightEnums = FightEnum::Stop;
}

// One that no comrade has taken, if there is any.
void EnemyGladiator::ChooseVictorySpot() {
  const auto hasTakenIt = [this](const EnemyGladiator* comrade) {
    return comrade->IsCallPending(&EnemyGladiator::victoryOpen) && comrade->victorySpot_ == victorySpot_;
  };
  victorySpot_ = Random().AnyIndex(winPositions.size());
  for (size_t tries = 0; tries < winPositions.size() && std::ranges::any_of(Comrades(), hasTakenIt); ++tries)
    victorySpot_ = (victorySpot_ + 1) % winPositions.size();
}

// Stepping off one body may put him on another, so it looks again a few times.
Vec3 EnemyGladiator::ClearOfTheFallen(Vec3 spot) const {
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  for (int pass = 0; pass < 3; ++pass) {
    for (const GladiatorvsManager::Slots* side : {&fights.enemySlots, &fights.mySlots}) {
      for (const EnemyGladiator* body : *side) {
        if (!body || !body->dead) continue;
        const Vec3 lying = body->myHips->Position();
        const Vec3 gap = Flat(spot - lying);
        if (Length(gap) >= kCorpseRoom) continue;
        const Vec3 away = Length(gap) > 0.01F ? Normalized(gap) : Flat(midDistPos - lying);
        spot = Vec3(lying.x, spot.y, lying.z) + Normalized(Flat(away)) * kCorpseRoom;
      }
    }
  }
  return spot;
}

void EnemyGladiator::OnFrame() {
  if (dead) return;
  if (gladiatorStats->currentHealth <= 0) return Die();
  if (victory) fightEnums = FightEnum::Victory;
  yourGladiatorInfo->SetActive(isGladiator || selectedBet);
  FaceTarget();
  KeepState();
  Stride(GiveGround());
  StepStates();
  SufferPoison();
  if (NeedsNewTarget()) Victory();
}

bool EnemyGladiator::NeedsNewTarget() const {
  if (fightEnums == FightEnum::TournamentWait || IsCallPending(&EnemyGladiator::GetEnemyDelayed))
    return false;
  return enemy ? enemy->gladiatorStats->currentHealth <= 0 : Foes().empty();
}

void EnemyGladiator::FaceTarget() {
  if (!enemy) return;
  const Vec3 toEnemy = enemy->Owner().Position() - Owner().Position();
  enemyDist_ = Length(toEnemy);
  anim->SetGap(enemyDist_ - (weaponType == WeaponType::kSpear ? spearReach : 0));

  // He walks to his salute facing the way he goes, not backing away from the fallen, and salutes the stands.
  const Vec3 ahead = myAgent->Destination() - Owner().Position();
  const bool toSalute = fightEnums == FightEnum::Victory && speed_ > 0 && Length(Flat(ahead)) > 0.3F;
  const float heading = happy_ ? winPositions[victorySpot_].yaw : Heading(toSalute ? ahead : toEnemy);
  Owner().SetRotation(RotateTowards(Owner().Rotation(), Yaw(heading), kTurnDegreesPerSecond * DeltaTime()));
  if (enemyDist_ < kEyeContactDistance && !happy_) {
    headLookController->SetTarget(enemy->myHead->Position());
  } else {
    headLookController->LookAhead();
  }
}

void EnemyGladiator::KeepState() {
  if (fightEnums == FightEnum::Victory || fightEnums == FightEnum::Premier) return;
  if (fightEnums == FightEnum::TournamentWait || fightEnums == FightEnum::Stop) {
    speed_ = 0;
    return;
  }
  if (!std::exchange(setgladiatorbool_, true)) StartRoutine(SetGladiatorEnum());
  if (fightEnums != FightEnum::Stun) return;
  speed_ = 0;
  stunHud->Show();
  if (!std::exchange(stun_, true))
    CallLater(&EnemyGladiator::StunDefrost, float(Random().IntInclusive(2, 3)));
}

bool EnemyGladiator::IsMidMove() const {
  const std::string_view state = anim->StateName();
  return state != "guard" && state != "advance" && state != "retreat";
}

void EnemyGladiator::Stride(Vec3 yielded) {
  myAgent->speed = IsMidMove() ? 0 : speed_;
  // Ground given is stepped, or his feet would slide over the sand. But one who means to walk or to give
  // way and is held where he is, by a man in his way, stands rather than treading the sand; he steps again
  // as soon as he gets on.
  const bool yields = yielded != Vec3(0);
  const Vec3 moved = Flat(Owner().Position() - std::exchange(lastSpot_, Owner().Position()));
  if (DeltaTime() > 0) pace_ = Lerp(pace_, moved / DeltaTime(), std::min(kPaceRate * DeltaTime(), 1.0F));
  const bool striding = (speed_ > 0 || yields) && !IsMidMove();
  heldFor_ = striding && Length(pace_) < kHeldPace ? heldFor_ + DeltaTime() : 0;
  anim->SetBool("fightwalk", striding && heldFor_ < kHeldSeconds);
  const Vec3 way = speed_ > 0 || !yields ? myAgent->Destination() - Owner().Position() : yielded;
  anim->SetBool("fightforward", glm::dot(way, Owner().Forward()) > 0);
}

float EnemyGladiator::RoomFrom(const EnemyGladiator& other) const {
  return other.gladiatorTeam == gladiatorTeam ? kElbowRoom : kClinchDistance;
}

// Everyone else who stands on the sand, comrades and foes.
std::vector<const EnemyGladiator*> EnemyGladiator::Others() const {
  std::vector<const EnemyGladiator*> others;
  const auto add = [&](const std::vector<EnemyGladiator*>& side) {
    for (const EnemyGladiator* body : side) {
      if (body != this && !body->dead && body->fightEnums != FightEnum::TournamentWait)
        others.push_back(body);
    }
  };
  add(Foes());
  add(Comrades());
  return others;
}

// Unless he is in the middle of a blow, a parry or a flinch, he keeps every foe at the reach of a weapon and
// every comrade at his elbow, walking or standing; one who is mid-move stands his ground and is given room.
Vec3 EnemyGladiator::GiveGround() {
  if (IsMidMove()) return Vec3(0);
  Vec3 step(0);
  for (const EnemyGladiator* other : Others()) {
    const Vec3 gap = Flat(Owner().Position() - other->Owner().Position());
    step += Normalized(gap) * std::max(RoomFrom(*other) - Length(gap), 0.0F);
  }
  // Nor does he stand on one who has fallen at his feet.
  if (speed_ == 0) step += OffTheFallen();
  if (Length(step) < 0.01F) return Vec3(0);
  const Vec3 spot = MoveTowards(Owner().Position(), Owner().Position() + step, kWalkSpeed * DeltaTime());
  if (Distance(spot, midDistPos) >= kSandRadius) return Vec3(0);
  // Moved by hand, the agent goes on from there to where it was going.
  Owner().SetPosition(spot);
  return step;
}

Vec3 EnemyGladiator::OffTheFallen() const {
  Vec3 step(0);
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  for (const GladiatorvsManager::Slots* side : {&fights.enemySlots, &fights.mySlots}) {
    for (const EnemyGladiator* body : *side) {
      if (!body || !body->dead) continue;
      const Vec3 gap = Flat(Owner().Position() - body->myHips->Position());
      step += Normalized(gap) * std::max(kFootRoom - Length(gap), 0.0F);
    }
  }
  return step;
}

// Where to make for on the way to a goal: past the side of the nearest of the fallen who lies across the way,
// so that he is not stepped over; unless the goal is beside him, or the way round is blocked by another.
Vec3 EnemyGladiator::RoundTheFallen(Vec3 goal) const {
  const Vec3 here = Flat(Owner().Position());
  const Vec3 ahead = Flat(goal) - here;
  const float length = Length(ahead);
  if (length < 0.1F) return goal;
  const Vec3 way = ahead / length;
  std::vector<Vec3> fallen;
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  for (const GladiatorvsManager::Slots* side : {&fights.enemySlots, &fights.mySlots}) {
    for (const EnemyGladiator* body : *side) {
      if (body && body->dead) fallen.push_back(Flat(body->myHips->Position()));
    }
  }
  float nearest = length;
  Vec3 detour = goal;
  for (const Vec3 lying : fallen) {
    const float along = glm::dot(lying - here, way);
    const Vec3 passing = here + way * std::clamp(along, 0.0F, length);
    if (along <= 0 || along >= nearest || Distance(passing, lying) >= kStepRoom ||
        Distance(Flat(goal), lying) < kStepRoom)
      continue;
    const Vec3 aside = Length(passing - lying) > 0.01F ? Normalized(passing - lying) : Vec3(way.z, 0, -way.x);
    const Vec3 past = lying + aside * kStepRoom;
    // Once there, he goes straight on.
    if (Distance(past, here) < 0.25F) continue;
    if (std::ranges::any_of(fallen,
                            [&](Vec3 other) { return other != lying && Distance(other, past) < kStepRoom; }))
      continue;
    nearest = along;
    detour = past + Vec3(0, goal.y, 0);
  }
  return detour;
}

// A point that someone stands on is reached at arm's length from him, on this side.
Vec3 EnemyGladiator::Beside(Vec3 point) const {
  // The spots of a celebration are each winner's own, and are kept clear of the fallen instead.
  if (fightEnums == FightEnum::Victory) return point;
  const std::vector<const EnemyGladiator*> others = Others();
  for (int pass = 0; pass < 3; ++pass) {
    for (const EnemyGladiator* other : others) {
      const Vec3 there = other->Owner().Position();
      const Vec3 gap = Flat(point - there);
      const float room = RoomFrom(*other);
      if (Length(gap) >= room) continue;
      const Vec3 away = Length(gap) > 0.01F ? gap : Flat(Owner().Position() - there);
      point = Vec3(there.x, point.y, there.z) + Normalized(away) * room;
    }
  }
  return point;
}

void EnemyGladiator::StunDefrost() {
  fightEnums = FightEnum::Look;
  stunHud->Hide();
}

void EnemyGladiator::SufferPoison() {
  if (!poison) return;
  gladiatorStats->currentHealth -= DeltaTime() * Random().Range(1, 1.5F);
  poisonHud->Show();
  if (!std::exchange(poisonDelay_, true)) CallLater(&EnemyGladiator::poisonClose, Random().Range(5, 8));
}

void EnemyGladiator::poisonClose() {
  poison = false;
  poisonHud->Hide();
}

}  // namespace lanista
