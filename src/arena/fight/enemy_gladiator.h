#pragma once

#include <string>
#include <vector>

#include "arena/fight/blows.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace lanista {

class Animator;
class AudioSource;
class ChangeGladiatorStyle;
class ChangeGladiatorWeapon;
class GladiatorRandomItem;
class GladiatorStats;
class HeadLook;
class NavAgent;
class Ragdoll;

enum class FightEnum { Walk, Look, Attack, Dead, Victory, Stop, Stun, Premier, TournamentWait };

// The mind and body of one fighter on the sand: the school's own, or one of the arena's eight. The fight
// manager gives him his first target; from there he fights until he falls or celebrates.
class EnemyGladiator : public Component {
 public:
  static constexpr int kOwnTeam = 1;
  static constexpr int kEnemyTeam = 2;
  static constexpr float kWalkSpeed = 1.5F;

  // Reads the weapon type from the model in his hands.
  void FightStart();
  // Each draws a new target and sends him to his entrance spot: the first on the own side, the second on the
  // enemy's.
  void GetEnemy();
  void GetGladiator();
  // Sends the tournament's second and third opponents to their cells.
  void SetToTournamentGladiator();
  void LowRandomChest();
  // The weapon is on its way, and an instant later has arrived.
  void SwingAnimationEvent();
  void AttackAnimationEvent();
  void Hitted(EnemyGladiator& enemyGladiator);
  // Back on his feet at his start, with nothing of the fight left pending.
  void ResetGladiator();
  void WarpTo(Placement place);

  void OnFrame() override;

  EnemyGladiator* enemy = nullptr;
  FightEnum fightEnums = FightEnum::Premier;
  WeaponType weaponType = WeaponType::kNone;
  bool dead = false;
  bool victory = false;
  bool poison = false;
  bool selectedBet = false;
  // Rises with every blow he strikes and adds to the next, so that no armour holds for ever.
  int hitTimer = 1;
  Placement enemyPremierPos;

  int gladiatorTeam = kOwnTeam;
  bool isGladiator = false;
  // The name the duel or tournament panel showed for one of the arena's own; empty in a bet fight.
  std::string fighterName;
  // His turn in a tournament, 1 to 3.
  int tournamentPlayerCount = 0;
  Placement startPosition;
  std::vector<Placement> allTransform;
  std::vector<Placement> winPositions;
  Vec3 midDistPos{0};
  // How much further than a sword his spear reaches.
  float spearReach = 0;
  Template bloodFx;
  // Only on the arena's own.
  GladiatorRandomItem* gladiatorRandomItem = nullptr;

  Wire<GladiatorStats> gladiatorStats{this, "gladiatorStats"};
  Wire<ChangeGladiatorStyle> changeGladiatorStyle{this, "changeGladiatorStyle"};
  Wire<ChangeGladiatorWeapon> changeGladiatorWeapon{this, "changeGladiatorWeapon"};
  Wire<Animator> anim{this, "anim"};
  Wire<NavAgent> myAgent{this, "myAgent"};
  Wire<HeadLook> headLookController{this, "headLookController"};
  Wire<Ragdoll> ragdoll{this, "ragdoll"};
  Wire<Collider> m_Collider{this, "m_Collider"};
  Wire<AudioSource> mySource{this, "mySource"};
  Wire<Object> myHead{this, "myHead"};
  // Follows his hips, and so where he lies once fallen.
  Wire<Object> myHips{this, "myHips"};
  Wire<Object> yourGladiatorInfo{this, "yourGladiatorInfo"};
  Wire<Object> poisonHud{this, "poisonHud"};
  Wire<Object> blockHud{this, "blockHud"};
  Wire<Object> stunHud{this, "stunHud"};
  Wire<Object> lifeStealHud{this, "lifeStealHud"};
  Wire<Object> criticHud{this, "criticHud"};
  Wire<Object> parryHud{this, "parryHud"};
  Wire<Object> dodgeHud{this, "dodgeHud"};

 private:
  // enemy_gladiator.cpp
  void Prepare();
  const std::vector<EnemyGladiator*>& Foes() const;
  std::vector<EnemyGladiator*>& Comrades() const;
  void GetEnemyDelayed();
  void Victory();
  void ChooseVictorySpot();
  // The spot, moved off any body that lies on it.
  Vec3 ClearOfTheFallen(Vec3 spot) const;
  void victoryOpen() { victory = true; }
  void FaceTarget();
  // A blow, a parry or a flinch carries him as far as it goes: meanwhile he is neither walked nor pushed.
  bool IsMidMove() const;
  void Stride(Vec3 yielded);
  float RoomFrom(const EnemyGladiator& other) const;
  std::vector<const EnemyGladiator*> Others() const;
  // The way he was pushed, if he was.
  Vec3 GiveGround();
  Vec3 OffTheFallen() const;
  Vec3 RoundTheFallen(Vec3 goal) const;
  Vec3 Beside(Vec3 point) const;
  bool NeedsNewTarget() const;
  void KeepState();
  void StunDefrost();
  void SufferPoison();
  void poisonClose();

  // fighter_states.cpp
  void StepStates();
  void StepVictory();
  void StepPremier();
  void StepWalk();
  void StepLook();
  void StepAttack();
  bool IsLeashed();
  void WalkTo(Vec3 point);
  bool Halt();
  bool Arrives(Vec3 point, float within);
  void NewWalkPos();
  void gladiatorEnumAttack();
  Routine Premier();
  Routine SetGladiatorEnum();
  Routine ChangeLookBoolValue();
  Routine AttackRoutine();

  // fighter_blows.cpp
  void Evade(const EnemyGladiator& attacker);
  void TakeBlow(EnemyGladiator& attacker);
  void LifeSteal();
  void PlayAny(const SoundList& clips, float volume = 1);

  // fighter_death.cpp
  void Die();
  void ReleaseNextOpponent() const;
  void DropPlans();
  void HideMarkers();

  float speed_ = 0;
  float enemyDist_ = 0;
  size_t walkPoint_ = 0;
  size_t victorySpot_ = 0;
  Vec3 lookPos_{0};
  RoutineHandle myAttackRoutine_;
  // Whether a side-step, and a new roll of his state, is on its way.
  bool changelookvalue_ = false;
  bool setgladiatorbool_ = false;
  bool attack_ = true;
  bool lookControl_ = false;
  bool midDist_ = false;
  bool happy_ = false;
  // Whether the end of the stun, and of the poison, is scheduled.
  bool stun_ = false;
  bool poisonDelay_ = false;
  // Where he stood at the last stride, how fast he has lately got on, and how long he has been held where
  // he is while meaning to walk.
  Vec3 lastSpot_{0};
  Vec3 pace_{0};
  float heldFor_ = 0;
};

}  // namespace lanista
