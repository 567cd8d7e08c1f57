#include "arena/stage/spectator_camera.h"

#include <algorithm>

#include "arena/calendar/boost_panel.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"

namespace lanista {
namespace {

constexpr float kChestHeight = 1.25F;
// While a panel fills the lower half of the screen, the camera looks down at the fighters' feet from further
// off, which shows them whole above it.
constexpr float kWinnersAim = 0.3F;
constexpr float kWinnersBackOff = 1.6F;
constexpr float kNearest = 4.4F;
// How far to the side a fighter may stand for each metre of distance, on the narrowest screen.
constexpr float kHalfWidth = 0.55F;
constexpr float kElbowRoom = 1.2F;
// The share of the gap to the wanted shot that is closed in a second; once the school has won it settles
// quickly, before the prize covers the winners.
constexpr float kFollowRate = 1.6F;
constexpr float kSettleRate = 5;
// One who stands this close to it, well before others, would hide them: it rises over him, the more
// the closer he comes.
constexpr float kCrowding = 6;
constexpr float kRisePerMetre = 1.5F;
constexpr float kInTheMelee = 1.5F;
constexpr float kMostRise = 3;
constexpr float kPullBack = 0.5F;
constexpr float kSwingRate = 0.45F;
constexpr float kSwingUrgency = 3;
// Once through the gates, it follows the player's side from behind and a little aside, towards the others,
// until they meet.
constexpr float kEntrancesSeconds = 13;
constexpr float kMeetingDistance = 6;
constexpr float kMeetingSlack = 3;
constexpr float kOverTheShoulder = 20;
constexpr float kBehindThem = 4;
// The share of the way to the others that it looks ahead.
constexpr float kLookAhead = 0.3F;

// While the prize of a won fight or a won bet is shown, or a boost is offered, a panel fills the lower half
// of the screen.
bool IsLowerHalfCovered(const GladiatorvsManager& fights) {
  return fights.duelWin || fights.win || BoostPanel::Instance->Owner().IsShown();
}

std::vector<Vec3> OnTheSand(const std::vector<EnemyGladiator*>& side) {
  std::vector<Vec3> spots;
  for (const EnemyGladiator* body : side) {
    if (body->fightEnums != FightEnum::TournamentWait) spots.push_back(body->Owner().Position());
  }
  return spots;
}

Vec3 CenterOf(const std::vector<Vec3>& spots) {
  Bounds bounds;
  for (const Vec3 spot : spots) bounds.Include(spot);
  return bounds.Center();
}

}  // namespace

void SpectatorCamera::OnLateFrame() {
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  if (fights.enemyGladiator.empty() && fights.myGladiator.empty()) return;
  const Scene scene = SceneAt(fights.SecondsSinceStart());
  const bool backsTeamA = fights.enemySlots.front()->selectedBet;
  const bool enemySide = (scene != Scene::kOtherSide) == backsTeamA;
  const Shot wanted = scene == Scene::kMelee      ? Melee()
                      : scene == Scene::kApproach ? Approach(enemySide)
                      : scene == Scene::kOverture ? Overture(enemySide)
                                                  : Entrance(enemySide);
  // It cuts from side to side, and from behind the one side to the side of both as they meet, but pulls
  // back from a gate into the melee.
  const std::optional<Scene> before = std::exchange(scene_, scene);
  if (!before || (before != scene && (scene != Scene::kMelee || before == Scene::kApproach))) shot_ = wanted;
  const float rate = (IsLowerHalfCovered(fights) ? kSettleRate : kFollowRate) * DeltaTime();
  shot_.focus = Lerp(shot_.focus, wanted.focus, rate);
  shot_.distance = Lerp(shot_.distance, wanted.distance, rate);
  shot_.aim = Lerp(shot_.aim, wanted.aim, rate);
  shot_.nearest = Lerp(shot_.nearest, wanted.nearest, rate);
  shot_.depth = Lerp(shot_.depth, wanted.depth, rate);
  // It swings the faster the further it is from the side of them, as when they walk past each other, so that
  // it does not look along the line from one to the other for long.
  const float swing = DeltaAngle(shot_.yaw, wanted.yaw);
  const float lag = std::min(std::abs(swing) / 90, 1.0F);
  shot_.yaw += swing * std::min(kSwingRate * (1 + kSwingUrgency * lag * lag) * DeltaTime(), 1.0F);
  Take(shot_);
}

// The arena while the gates to the sand are shut, each side as it steps out and taunts the other, the
// player's side setting out for the middle, and the two sides closing on each other.
SpectatorCamera::Scene SpectatorCamera::SceneAt(float seconds) const {
  if (seconds < GladiatorvsManager::kInnerGatesSeconds) return Scene::kOverture;
  if (seconds <= kEntrancesSeconds)
    return seconds > 7.5F && seconds < 10 ? Scene::kOtherSide : Scene::kPlayersSide;
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  const std::vector<Vec3> ours = OnTheSand(fights.myGladiator);
  const std::vector<Vec3> theirs = OnTheSand(fights.enemyGladiator);
  if (ours.empty() || theirs.empty()) return Scene::kMelee;
  // Once they have met, only a wide gap takes it back behind them, as when a tournament's next opponent
  // comes out of his cell.
  const float meeting = kMeetingDistance + (scene_ == Scene::kMelee ? kMeetingSlack : 0);
  return Length(Flat(CenterOf(ours) - CenterOf(theirs))) < meeting ? Scene::kMelee : Scene::kApproach;
}

// From high over the far side of the sand, the stands above the gate that they will come out of.
SpectatorCamera::Shot SpectatorCamera::Overture(bool enemySide) const {
  const Shot gate = Entrance(enemySide);
  return {gate.focus, Heading(gate.focus - middle), 2 * range, 3};
}

// Backs away before them as they come through the gates.
SpectatorCamera::Shot SpectatorCamera::Entrance(bool enemySide) const {
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  const std::vector<Vec3> team = OnTheSand(enemySide ? fights.enemyGladiator : fights.myGladiator);
  if (team.empty()) return Melee();
  const Vec3 center = CenterOf(team);
  const float outside = std::max(Distance(center, middle) - range, 0.0F);
  // Straight down the tunnel while they are in it.
  const float aside = outside > 2 ? 4.0F : 30.0F;
  return {center, Heading(center - middle) + (enemySide ? aside : -aside),
          4.2F + 0.6F * float(team.size()) + outside * 0.7F, kChestHeight};
}

// From behind them and over a shoulder, the others coming on beyond.
SpectatorCamera::Shot SpectatorCamera::Approach(bool enemySide) const {
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  const std::vector<Vec3> backed = OnTheSand(enemySide ? fights.enemyGladiator : fights.myGladiator);
  const std::vector<Vec3> faced = OnTheSand(enemySide ? fights.myGladiator : fights.enemyGladiator);
  if (backed.empty() || faced.empty()) return Melee();
  const Vec3 ours = CenterOf(backed);
  const Vec3 theirs = CenterOf(faced);
  const float apart = Length(Flat(theirs - ours));
  Shot shot{Lerp(ours, theirs, kLookAhead), Heading(theirs - ours) + kOverTheShoulder,
            kBehindThem + kLookAhead * apart + 0.6F * float(backed.size() - 1), kChestHeight};
  if (IsLowerHalfCovered(fights)) {
    shot.aim = kWinnersAim;
    shot.distance += kWinnersBackOff;
  }
  return shot;
}

SpectatorCamera::Shot SpectatorCamera::Melee() const {
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  std::vector<Vec3> all = OnTheSand(fights.myGladiator);
  std::vector<Vec3> foes = OnTheSand(fights.enemyGladiator);
  // The winners salute the south.
  float yaw = 0;
  if (!all.empty() && !foes.empty()) {
    yaw = Heading(CenterOf(all) - CenterOf(foes)) - 90;
    if (std::abs(DeltaAngle(shot_.yaw, yaw)) > 90) yaw += 180;
  }
  // Once the player's side has lost, the winners are seen over those who fell.
  const bool backsTeamA = fights.enemySlots.front() && fights.enemySlots.front()->selectedBet;
  if ((backsTeamA ? foes : all).empty()) {
    for (const EnemyGladiator* body : backsTeamA ? fights.enemySlots : fights.mySlots) {
      if (body && body->dead) (backsTeamA ? foes : all).push_back(body->myHips->Position());
    }
  }
  all.insert(all.end(), foes.begin(), foes.end());
  if (all.empty()) return shot_;
  Shot shot = Framing(all, yaw);
  if (IsLowerHalfCovered(fights)) {
    shot.aim = kWinnersAim;
    shot.distance += kWinnersBackOff;
  }
  return shot;
}

SpectatorCamera::Shot SpectatorCamera::Framing(const std::vector<Vec3>& subjects, float yaw) const {
  Shot shot{CenterOf(subjects), yaw, kNearest, kChestHeight};
  float furthest = 0;
  for (const Vec3 spot : subjects) {
    const Vec3 seen = Yaw(-shot_.yaw) * (spot - shot.focus);
    const float needed = std::max((std::abs(seen.x) + kElbowRoom) / kHalfWidth, kNearest);
    shot.distance = std::max(shot.distance, needed - seen.z);
    shot.nearest = std::max(shot.nearest, -seen.z);
    furthest = std::max(furthest, seen.z);
  }
  shot.depth = shot.nearest + furthest;
  // The deeper the melee, the further it keeps from its front.
  shot.distance += kPullBack * std::max(shot.depth - kInTheMelee, 0.0F);
  return shot;
}

// The further off it is, the higher it rises, so that one fighter does not hide another; and higher still
// when one stands close before it, above all where the wall keeps it from backing away.
void SpectatorCamera::Take(const Shot& shot) {
  Vec3 offset = Flat(shot.focus - Yaw(shot.yaw) * kForward * shot.distance - middle);
  if (Length(offset) > range) offset = Normalized(offset) * range;
  const float nearestAway = Length(Flat(shot.focus - middle - offset)) - shot.nearest;
  const float rise = std::clamp(std::min((kCrowding - nearestAway) * kRisePerMetre, shot.depth - kInTheMelee),
                                0.0F, kMostRise);
  Owner().SetPosition(middle + offset + kUp * (0.75F + 0.25F * shot.distance + rise));
  Owner().LookAt(shot.focus + kUp * shot.aim);
}

}  // namespace lanista
