#pragma once

#include <string>

#include "engine/core/object.h"
#include "gladiators/equipment.h"
#include "gladiators/gladiator_stats.h"

namespace lanista {

class AIFootsteps;
class Animator;
class AudioSource;
class ChangeGladiatorStyle;
class ChangeGladiatorWeapon;
class EnemyGladiator;
class GainStars;
class GladiatorPoop;
class GladiatorSfx;
class IdleManager;
class Label;
class NavAgent;
class ShedManager;
class Toilet;
class TrainingObject;
struct GladiatorHouse;
struct Idle;

enum class GladiatorType { Slave, Dimachaerus, Retiarius, Murmillo, Hoplomachus, Gallus };
enum class GladiatorEnum { Idle, TrainRoad, TrainStart, Rest, Toilet, ReadyToilet, ReadyBed, Dungeon, Arena };

// What a man brings with him from the market.
struct Recruit {
  int health = 100;
  int lvl = 1;
  int exp = 0;
  int mainDefense = 0;
  int mainAgility = 0;
  int mainStrength = 0;
  int mainVitality = 0;
  int happiness = 50;
  int stamina = 100;
  int courage = 50;
};

// One object of the school's fixed pool: a gladiator while it is shown, a free place while it is hidden.
//   if (Gladiator* man = GladiatorManager::Instance->FirstFree()) man->Join(recruit, cage, name);
//   man->Equip(sword, Hand::kRight);
//   man->StartTrain(*TrainingRegistryOf(MainStat::kStrength).GetEmptyTrainingSlot(), 2);
class Gladiator : public Component {
 public:
  static constexpr int kFirstWinePrice = 5;
  static constexpr float kLeastStaminaToFight = 30;

  // Takes this free place, standing at `from`, as a slave of no type.
  void Join(const Recruit& recruit, Placement from, std::string name);
  // Sold or dead. His gear goes with him, and his stored record is marked at once.
  void GladiatorIsSelled();
  void Rename(std::string name);
  void Save();
  void Load();

  // Each shows on his body and recomputes the fight values. The hand matters only to weapons.
  void Equip(const Item& item, Hand hand = Hand::kRight);
  void Unequip(const Item& item, Hand hand = Hand::kRight);

  // Raises the potion's stat until the night. Refused while he holds one already.
  bool DrinkPotion(const Item& potion);
  void ResetGladiatorPotion();
  void Feed();

  // Drops whatever he is doing, takes the piece and clears `rest`.
  void StartTrain(TrainingObject& piece, int hours);
  // Frees the piece, or whatever else he holds, and sends him back to his idle spot.
  void StopTrain();
  // Progress from 0 to 100 towards the stat's next point.
  float& Count(MainStat stat) { return counts_[size_t(stat)]; }
  float Count(MainStat stat) const { return counts_[size_t(stat)]; }

  // The player's water.
  void WakeUp();
  // His bowels are full and the school has a toilet.
  void ToiletTime();

  void DuelFightTime();
  void TournamentFightTime();
  // He has lost when his health is gone. A lost tournament is his death.
  void GladiatorIsBackArena(bool tournamentVs);
  // The monk then sets `inDungeon`, `dungeonLevel` and the state, and takes him away.
  void GladiatorInDungeon();
  // After the monk has brought him home. He may die of it.
  void GladiatorIsBackInDungeon();

  bool IsTraining() const {
    return myEnum == GladiatorEnum::TrainRoad || myEnum == GladiatorEnum::TrainStart;
  }
  bool IsAway() const { return myEnum == GladiatorEnum::Dungeon || myEnum == GladiatorEnum::Arena; }
  // The arena turns a man away for either. A tired man can rest before the night; one on an expedition is
  // back only in the night, so the tournament cannot have him today.
  bool IsTooTiredToFight() const { return gladiatorStats->currentStamina < kLeastStaminaToFight; }
  bool CanFightToday() const { return !inDungeon; }
  bool IsPanelOpen() const;

  void OnEnabled() override;
  void OnFrame() override;

  GladiatorType gladiatorEnum = GladiatorType::Slave;
  GladiatorEnum myEnum = GladiatorEnum::Idle;
  std::string gladiatorName;
  Equipment equipment;
  const Item* myPotionItem = nullptr;
  // The price of his next cup.
  int wineCount = kFirstWinePrice;
  // Asked to rest: he goes to bed once he is at his idle spot.
  bool rest = false;
  bool timeToSelectedGladiatorType = false;
  bool gladiatorTypeSetted = false;
  bool inDungeon = false;
  std::string dungeonLevel;

  // Each is set only while he holds it.
  TrainingObject* myTrainingObject = nullptr;
  GladiatorHouse* gladiatorHouse = nullptr;
  Idle* myIdle = nullptr;
  int trainingHour = 0;

  float Walk_Speed = 1;
  float Run_Speed = 3;
  float trainingHourSeconds = 49;
  float gladiatorMinesStamina = 0.2F;
  std::array<Vec3, 7> runningAreas{};

  Wire<GladiatorStats> gladiatorStats{this, "gladiatorStats"};
  // Enabled only while he is in the arena.
  Wire<EnemyGladiator> myEnemy{this, "myEnemy"};
  Wire<NavAgent> myAgent{this, "myAgent"};
  Wire<Animator> myAnim{this, "myAnim"};
  Wire<ChangeGladiatorStyle> changeGladiatorStyle{this, "changeGladiatorStyle"};
  Wire<ChangeGladiatorWeapon> changeGladiatorWeapon{this, "changeGladiatorWeapon"};
  Wire<GladiatorSfx> gladiatorSfx{this, "gladiatorSfx"};
  Wire<GladiatorPoop> gladiatorPoop{this, "gladiatorPoop"};
  Wire<GainStars> stars{this, "stars"};
  Wire<AIFootsteps> myFootsteps{this, "myFootsteps"};
  Wire<AudioSource> gladiatorNormalSource{this, "gladiatorNormalSource"};
  Wire<AudioSource> arenaSource{this, "arenaSource"};
  // Floats over his head, standing or lying.
  Wire<Object> nameTag{this, "nameTag"};
  Wire<Label> gladiatorNameTxt{this, "gladiatorNameTxt"};
  Wire<Collider> normalCollider{this, "normalCollider"};
  Wire<Collider> sleepCollider{this, "sleepCollider"};
  Wire<Object> snoreSfx{this, "snoreSfx"};
  Wire<IdleManager> idleManager{this, "idleManager"};
  Wire<ShedManager> shedManager{this, "shedManager"};
  Wire<Toilet> toilet{this, "toilet"};

 private:
  enum class Gait { kStop, kWalk, kRun };

  // gladiator.cpp
  void ResetGladiator();
  void PlaceAt(Placement place);

  // routine/gladiator_routine.cpp
  void ApplyGait();
  void ChooseFootsteps();
  bool Approach(Vec3 target, Gait gait);
  void StepIdle();
  void StepRest();
  void StepErrand(Vec3 door, Routine (Gladiator::*routine)());
  void GoToBed();
  void LieDown();
  void GetUp();
  void SetLying(bool lying);
  void GoToilet();
  Routine BedRoutine();
  Routine WakeUpRoutine();
  Routine ToiletRoutine();
  void OpenDoor(Animator& door);
  void CloseDoor(Animator& door);
  void toiletclosefx();
  void LeaveActivity();
  void StandIdle();
  void LeaveShed();
  void TakeIdleSpot();
  void LeaveIdleSpot();

  // training/gladiator_training.cpp
  void StepTrainRoad();
  void StepTraining();
  void RunCourse();
  void GainExperience(bool working);
  void Practise(const TrainingObject& piece);
  void CheckRise(MainStat stat);

  // outings/gladiator_outings.cpp
  void EnterArena(bool tournamentVs);
  void resetanim();

  std::array<float, kMainStats.size()> counts_{};
  Gait gait_ = Gait::kStop;
  bool atIdleSpot_ = false;
  // The bed, waking or toilet routine. Never more than one runs.
  RoutineHandle errand_;
  float trainTimer_ = 0;
  size_t runningPath_ = 0;
};

}  // namespace lanista
