#include "player/hands/uses.h"

#include "gladiators/gladiator.h"

namespace lanista {
namespace {

template <class T>
bool Is(const Object& target) {
  return target.Get<T>() != nullptr;
}

constexpr Use kUses[] = {
    {Held::kSyringe, Is<Gladiator>, 40, 60,
     [](Object& man, int amount) { man.Get<Gladiator>()->gladiatorStats->currentHealth += float(amount); }},
};

}  // namespace

const Use* UseFor(Held item, const Object* target) {
  for (const Use& use : kUses) {
    if (target && use.item == item && use.suits(*target)) return &use;
  }
  return nullptr;
}

}  // namespace lanista
