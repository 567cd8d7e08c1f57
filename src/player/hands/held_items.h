#pragma once

#include <array>
#include <string_view>

#include "engine/core/object.h"

namespace lanista {

class Animator;
class FishingRod;
class ParticleEmitter;
struct Item;

enum class Held : uint8_t { kNothing, kBucket, kRod, kSack, kSyringe, kMedicine, kCount };

// The one thing in the player's hand: how it is taken up, used and dropped. It steps after PlayerRay.
class HeldItems : public Manager<HeldItems> {
 public:
  static constexpr float kFullBucket = 100;

  // How a thing looks in the hand, and what fills the copy of it that is let go.
  struct Carried {
    Object* hand = nullptr;
    Template loose;
  };

  bool Holds(Held item) const { return movingItemName == item; }
  bool IsEmpty() const { return Holds(Held::kNothing); }
  // The hand must be empty.
  void TakeUp(Held item, float volume);
  // A syringe or a medicine from the bag. Any other name does nothing.
  void WearItem(std::string_view itemName);
  static void AlreadyHasAItemInfo();

  void FillBucket();
  // The two events of the splash animation.
  void BucketHit();
  void BucketHitableOn() { buckethitable = true; }

  // The hand's part of a cast.
  void SwingRod();
  void StopFishing();
  void RodDestroy();

  void DrinkTime() { StartRoutine(DrinkRoutine()); }

  // Whether what is held does anything to what the player looks at.
  bool HasTarget() const;

  void OnFrame() override;

  Held movingItemName = Held::kNothing;
  // A last splash can leave it below 0.
  float bucketValue = kFullBucket;
  bool buckethitable = true;
  bool drinkDelay = false;

  std::array<Carried, size_t(Held::kCount)> carried;
  Carried drink;
  // The volume that thrown water wets.
  Template splash;
  const Item* syringeItem = nullptr;
  const Item* medicineItem = nullptr;
  Wire<Animator> handAnim{this, "handAnim"};
  Wire<ParticleEmitter> waterParticle{this, "waterParticle"};
  Wire<FishingRod> myFishingRod{this, "myFishingRod"};
  // Where splashes and dropped things go.
  Wire<Object> looseThings{this, "looseThings"};

 private:
  const Carried& InHand() const { return carried[size_t(movingItemName)]; }
  void EmptyHand();
  void Splash();
  void PourFrom(const Object& bucket);
  void Drop();
  void UseOnTarget();
  Object& Spawn(const Template& fill, const Object& hand) const;
  Routine DrinkRoutine();

  Vec3 ClearOfWalls(Vec3 point) const;
};

}  // namespace lanista
