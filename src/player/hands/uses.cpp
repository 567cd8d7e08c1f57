/*
 * Pairs each usable item with the targets it suits, as a table that UseFor searches; HeldItems
 * then draws the amount and applies the row it gets.
 */
#include "player/hands/uses.h"

#include "estate/family/familiy_stats.h"
#include "estate/farm/windmill.h"
#include "gladiators/gladiator.h"

namespace lanista {
namespace {

template <class T>
bool Is(const Object& target) {
  return target.Get<T>() != nullptr;
}

// The upper bound is left out of the draw, so a sack adds 12 to 17 wheat.
constexpr Use kUses[] = {
    {Held::kSyringe, Is<Gladiator>, 40, 60,
     [](Object& man, int amount) { man.Get<Gladiator>()->gladiatorStats->currentHealth += float(amount); }},
    {Held::kSyringe, Is<FamiliyStats>, 35, 70,
     [](Object& member, int amount) { member.Get<FamiliyStats>()->health += float(amount); }},
    {Held::kMedicine, Is<FamiliyStats>, 35, 70,
     [](Object& member, int amount) { member.Get<FamiliyStats>()->ill -= float(amount); }},
    {Held::kSack, Is<Windmill>, 12, 18,
     [](Object& mill, int amount) { mill.Get<Windmill>()->ownedWheat += amount; }},
};

}  // namespace

const Use* UseFor(Held item, const Object* target) {
  for (const Use& use : kUses) {
    // The target is tested first because suits takes a reference. The first fitting row wins.
    if (target && use.item == item && use.suits(*target)) return &use;
  }
  return nullptr;
}

}  // namespace lanista
