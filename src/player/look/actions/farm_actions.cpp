/*
 * One harvest serves all three animals: Harvest takes the row of kYields for the animal's kind,
 * refuses by state and ripeness, then empties the animal and adds a random amount to the store.
 * ShowAnimalCard shows a card only for an animal in the barn. TalkToFamily looks up its panel
 * through KindOf, so one function serves several relatives.
 */
#include "player/look/actions/farm_actions.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "estate/family/family_member.h"
#include "estate/farm/animal_random_sfx.h"
#include "estate/farm/cow.h"
#include "foundation/keys.h"
#include "foundation/messages/messages.h"
#include "player/look/kinds.h"

namespace lanista {
namespace {

struct Yield {
  FloatKey stock;
  int least;
  int most;
  Text notOnTheFarm;
  Text died;
  Text notReady;
};

// In the order of AnimalKind.
constexpr Yield kYields[] = {{keys::kMilk, 5, 9, "The cow didn't even go to the farm"_t,
                              "Cow died of hunger"_t, "Not ready to be milked"_t},
                             {keys::kWool, 7, 19, "The sheep didn't even go to the farm"_t,
                              "Died of hunger"_t, "Wool is not ready to be cut"_t},
                             {keys::kEggs, 7, 19, "The chicken didn't even go to the farm"_t,
                              "Died of hunger"_t, "The chicken has no eggs yet"_t}};

}  // namespace

void ShowAnimalCard(Object& animal) {
  const Cow& cow = *animal.Get<Cow>();
  if (cow.myEnum == CowEnum::Barn) CowInfoManager::Instance->ShowCowInfoPanel(cow);
}

void Harvest(Object& animal) {
  Cow& cow = *animal.Get<Cow>();
  // The kind is the row number, so a new AnimalKind needs a row at the same position.
  const Yield& yield = kYields[size_t(cow.kind)];
  if (cow.myEnum == CowEnum::Idle) return Warn(yield.notOnTheFarm, {.english = 2});
  if (cow.myEnum == CowEnum::Dead) return Warn(yield.died, {.english = 2});
  if (cow.milk < Cow::kRipe) return Warn(yield.notReady, {.english = 2});
  // Every refusal returns before this reset, so a refused harvest costs nothing. The one counter
  // stands for wool and eggs as well.
  cow.milk = 0;
  cow.anim->SetTrigger("ram");
  animal.Get<AnimalRandomSfx>()->Sfx();
  // Both ends are included: a milking adds 5, 6, 7, 8 or 9 to kMilk.
  cow.Store().Add(yield.stock, float(cow.Random().IntInclusive(yield.least, yield.most)));
}

void TalkToFamily(Object& member) {
  if (member.Get<FamilyMember>()->dead) return Warn("Dead..."_t, {.english = 1.5F});
  PlayerController& player = *PlayerController::Instance;
  // The arrow binds before .*, so the row's panel member is read first and then applied to the
  // player. The row must name a panel.
  player.OpenPanel(*(player.*KindOf(member)->panel));
}

}  // namespace lanista
