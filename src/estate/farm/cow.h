#pragma once

#include <vector>

#include "engine/core/object.h"

namespace lanista {

class Animator;
class Collider;
class Label;
class Slider;
class Walker;

enum class CowEnum { Idle, Barn, Dead };
enum class AnimalKind { kCow, kSheep, kChicken };

// Health lost each second by an animal this full.
float HungerDamage(float fullness);

// A cow, a sheep or a chicken of the pool. Once bought it walks to the barn for as long as the player stays
// near. There its product ripens and it grows hungry.
class Cow : public Component {
 public:
  static constexpr float kRipe = 100;

  void CowTaked();
  void SavedCow() const;
  void LoadCow();

  void OnFirstFrame() override;
  void OnFrame() override;

  float health = 0;
  // Its fullness: 100 when just fed.
  float starving = 0;
  // The ripeness of its milk, wool or eggs.
  float milk = 0;
  Wire<Animator> anim{this, "anim"};
  Wire<Walker> walker{this, "walker"};
  Wire<Object> player{this, "player"};
  // At least two, and more than the herd.
  std::vector<Placement> barnCowRandomPos;
  // Every animal of the pen, this one among them.
  WireList<Cow> herd{this, "herd"};
  CowEnum myEnum = CowEnum::Idle;
  bool dead = false;
  Wire<Collider> normalCollider{this, "normalCollider"};
  Wire<Collider> deathCollider{this, "deathCollider"};
  AnimalKind kind = AnimalKind::kCow;
  int saveNumber = 0;

 private:
  Vec3 Spot() const { return barnCowRandomPos[randCount_].position; }
  bool IsAtSpot() const;
  void FollowPlayer();
  void Roam();
  void Live(float seconds);
  void Die();
  void newRandBarnPos();
  // One that no other animal in sight holds, if any is left.
  size_t FreeSpot() const;
  void CowTryForEatV() { cowTryToEat_ = true; }

  size_t randCount_ = 0;
  bool cowTryToEat_ = true;
};

// On the pen's trigger: a living animal that enters has moved in.
class BarnController : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// The card about the animal in sight.
class CowInfoManager : public Manager<CowInfoManager> {
 public:
  void ShowCowInfoPanel(const Cow& animal);

  Wire<Object> cowInfoPanel{this, "cowInfoPanel"};
  Wire<Slider> healthSlider{this, "healthSlider"};
  Wire<Slider> starvingSlider{this, "starvingSlider"};
  Wire<Slider> milkSlider{this, "milkSlider"};
  // In the order of AnimalKind.
  WireList<Object> titles{this, "titles"};
  Wire<Label> milkPercent{this, "milkPercent"};
};

}  // namespace lanista
