/*
 * Runs the life of a farm animal, frame by frame. A bought one is led to the barn by the player,
 * and the pen's trigger then switches it to barn life, where it roams between spots, ripens,
 * hungers and may die. Its fate and its three values are stored under keys that end in its save
 * number, and loading puts a living animal straight into the barn.
 */
#include "estate/farm/cow.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "estate/family/mother_in_law.h"
#include "foundation/text/text.h"
#include "player/ambient/walker.h"

namespace lanista {
namespace {

constexpr float kSpotRadius = 1.2F;
constexpr float kLeadingDistance = 6.5F;
constexpr float kAsksBelow = 50;
constexpr float kWellFed = 70;
// Each second.
constexpr float kRipening = 0.2F;
constexpr float kHunger = 0.07F;
constexpr float kRecovery = 0.35F;

struct HungerBand {
  float upTo;
  float damage;
};

// In rising order, as the first band that fits wins: a fullness of 8 passes 5, fits 10 and costs
// 0.4 a second. Above 40 nothing is lost.
constexpr HungerBand kHungerBands[] = {{5, 0.5F}, {10, 0.4F}, {20, 0.3F}, {30, 0.2F}, {40, 0.1F}};

struct Record {
  const char* prefix;
  float Cow::*value;
};

constexpr Record kRecords[] = {
    {"cowHealth", &Cow::health}, {"cowStarving", &Cow::starving}, {"cowMilk", &Cow::milk}};

std::string FateKey(int saveNumber) { return "cowsavedvalue" + Plain(saveNumber); }

}  // namespace

float HungerDamage(float fullness) {
  for (const HungerBand& band : kHungerBands) {
    if (fullness <= band.upTo) return band.damage;
  }
  return 0;
}

void Cow::CowTaked() {
  // The state stays Idle here, so the animal still has to be led to the barn.
  Store().Set(StringKey{FateKey(saveNumber)}, "alive");
  SavedCow();
  randCount_ = FreeSpot();
}

void Cow::SavedCow() const {
  for (const Record& record : kRecords)
    Store().Set(FloatKey{record.prefix + Plain(saveNumber)}, this->*record.value);
}

void Cow::LoadCow() {
  // One that was never bought or has died stays as it is.
  if (Store().Get(StringKey{FateKey(saveNumber)}) != "alive") return;
  Owner().Show();
  for (const Record& record : kRecords)
    this->*record.value = Store().Get(FloatKey{record.prefix + Plain(saveNumber)});
  randCount_ = FreeSpot();
  walker->PutAt(barnCowRandomPos[randCount_]);
  myEnum = CowEnum::Barn;
}

void Cow::OnFirstFrame() { randCount_ = FreeSpot(); }

void Cow::OnFrame() {
  if (dead) return;
  if (health <= 0) return Die();
  if (myEnum == CowEnum::Idle) return FollowPlayer();
  Roam();
  Live(DeltaTime());
}

bool Cow::IsAtSpot() const { return Distance(Owner().Position(), Spot()) <= kSpotRadius; }

void Cow::FollowPlayer() {
  if (Distance(Owner().Position(), player->Position()) < kLeadingDistance) {
    // It heads for its own spot in the barn, not for the player, who only has to stay within 6.5
    // of it.
    walker->WalkTo(Spot());
  } else {
    walker->Stand();
  }
}

void Cow::Roam() {
  // A pending call means that it is resting at its spot. When the call picks another spot, the
  // next frame sets it walking again.
  if (IsCallPending(&Cow::newRandBarnPos)) return;
  if (!IsAtSpot()) return walker->WalkTo(Spot());
  walker->Stand();
  CallLater(&Cow::newRandBarnPos, float(Random().IntInclusive(30, 59)));
}

void Cow::newRandBarnPos() { randCount_ = FreeSpot(); }

size_t Cow::FreeSpot() const {
  std::vector<size_t> free;
  for (size_t spot = 0; spot < barnCowRandomPos.size(); ++spot) {
    const auto holds = [&](const Cow* other) {
      return other != this && !other->dead && other->Owner().IsShown() && other->randCount_ == spot;
    };
    // Its own spot is left out so that it moves on. Dead and hidden animals hold none, and if
    // nothing is free it keeps the one it has.
    if (spot != randCount_ && std::ranges::none_of(herd, holds)) free.push_back(spot);
  }
  return free.empty() ? randCount_ : Random().Pick(free);
}

void Cow::Live(float seconds) {
  if (milk < kRipe) milk += kRipening * seconds;
  // The flag keeps it from asking in every frame: it is cleared with the request and set again by
  // the delayed call.
  if (cowTryToEat_ && starving < kAsksBelow) {
    cowTryToEat_ = false;
    CallLater(&Cow::CowTryForEatV, 10);
    MotherInLaw::Instance->IAMHungry(*this);
  }
  if (starving > 0) starving -= kHunger * seconds;
  health -= HungerDamage(starving) * seconds;
  // Between 40 and 70 health neither falls nor rises. Ripening from 0 to 100 takes 500 seconds.
  if (starving >= kWellFed && health < 100) health += kRecovery * seconds;
}

void Cow::Die() {
  dead = true;
  myEnum = CowEnum::Dead;
  milk = 0;
  health = 0;
  // Stored at once, so that loading does not bring the animal back.
  Store().Set(StringKey{FateKey(saveNumber)}, "dead");
  walker->Stand();
  walker->agent->SetEnabled(false);
  anim->SetTrigger("death");
  normalCollider->SetEnabled(false);
  deathCollider->SetEnabled(true);
}

void BarnController::OnTriggerEnter(Collider& other) {
  Cow* animal = other.Owner().Get<Cow>();
  if (animal && !animal->dead) animal->myEnum = CowEnum::Barn;
}

void CowInfoManager::ShowCowInfoPanel(const Cow& animal) {
  for (size_t kind = 0; kind < titles.size(); ++kind) titles[kind].SetActive(kind == size_t(animal.kind));
  healthSlider->SetValue(animal.health);
  starvingSlider->SetValue(animal.starving);
  milkSlider->SetValue(animal.milk);
  milkPercent->SetText(PercentFirst(Fixed(animal.milk, 1)));
  cowInfoPanel->Show();
}

}  // namespace lanista
