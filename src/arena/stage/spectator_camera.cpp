#include "arena/stage/spectator_camera.h"

#include <algorithm>

#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"

namespace lanista {
namespace {

constexpr float kChestHeight = 1.25F;
// Once the school has won, the prize and the way out fill the lower half of the screen: the camera looks
// down at the winners' feet from further off, which shows them whole above it.
constexpr float kWinnersAim = 0.3F;
constexpr float kWinnersBackOff = 1.6F;
constexpr float kNearest = 4.4F;
// How far to the side a fighter may stand for each metre of distance, on the narrowest screen.
constexpr float kHalfWidth = 0.55F;
constexpr float kElbowRoom = 1.2F;
// The share of the gap to the wanted shot that is closed in a second.
constexpr float kFollowRate = 1.6F;
constexpr float kSwingRate = 0.45F;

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
  const Shot wanted =
      scene == Scene::kMelee ? Melee() : Entrance((scene == Scene::kPlayersSide) == backsTeamA);
  // It cuts from side to side, but pulls back into the melee.
  const std::optional<Scene> before = std::exchange(scene_, scene);
  if (!before || (before != scene && scene != Scene::kMelee)) shot_ = wanted;
  shot_.focus = Lerp(shot_.focus, wanted.focus, kFollowRate * DeltaTime());
  shot_.distance = Lerp(shot_.distance, wanted.distance, kFollowRate * DeltaTime());
  shot_.aim = Lerp(shot_.aim, wanted.aim, kFollowRate * DeltaTime());
  shot_.yaw += Lerp(0.0F, DeltaAngle(shot_.yaw, wanted.yaw), kSwingRate * DeltaTime());
  Take(shot_);
}

// The gates, the other side's march, and the taunt.
SpectatorCamera::Scene SpectatorCamera::SceneAt(float seconds) {
  if (seconds > 13) return Scene::kMelee;
  return seconds > 6.5F && seconds < 10 ? Scene::kOtherSide : Scene::kPlayersSide;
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

SpectatorCamera::Shot SpectatorCamera::Melee() const {
  const GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  std::vector<Vec3> all = OnTheSand(fights.myGladiator);
  const std::vector<Vec3> foes = OnTheSand(fights.enemyGladiator);
  // The winners salute the south.
  float yaw = 0;
  if (!all.empty() && !foes.empty()) {
    yaw = Heading(CenterOf(all) - CenterOf(foes)) - 90;
    if (std::abs(DeltaAngle(shot_.yaw, yaw)) > 90) yaw += 180;
  }
  all.insert(all.end(), foes.begin(), foes.end());
  if (all.empty()) return shot_;
  Shot shot = Framing(all, yaw);
  if (fights.duelWin) {
    shot.aim = kWinnersAim;
    shot.distance += kWinnersBackOff;
  }
  return shot;
}

SpectatorCamera::Shot SpectatorCamera::Framing(const std::vector<Vec3>& subjects, float yaw) const {
  Shot shot{CenterOf(subjects), yaw, kNearest, kChestHeight};
  for (const Vec3 spot : subjects) {
    const Vec3 seen = Yaw(-shot_.yaw) * (spot - shot.focus);
    const float needed = std::max((std::abs(seen.x) + kElbowRoom) / kHalfWidth, kNearest);
    shot.distance = std::max(shot.distance, needed - seen.z);
  }
  return shot;
}

// The further off it is, the higher it rises, so that one fighter does not hide another.
void SpectatorCamera::Take(const Shot& shot) {
  Vec3 offset = Flat(shot.focus - Yaw(shot.yaw) * kForward * shot.distance - middle);
  if (Length(offset) > range) offset = Normalized(offset) * range;
  Owner().SetPosition(middle + offset + kUp * (0.75F + 0.25F * shot.distance));
  Owner().LookAt(shot.focus + kUp * shot.aim);
}

}  // namespace lanista
