#include <algorithm>

#include "arena/fight/enemy_gladiator.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/audio_manager.h"
#include "gladiators/gladiator_stats.h"
#include "gladiators/looks/change_gladiator_weapon.h"

// Striking and being struck.
namespace lanista {
namespace {

// A swing begun at a foe who has fallen since does not reach the next one across the arena.
constexpr float kOutOfReach = 5;
constexpr float kFistSwish = 0.35F;

// From its beginning, also when it is showing already.
void Flash(Object& marker) {
  marker.Hide();
  marker.Show();
}

}  // namespace

void EnemyGladiator::PlayAny(const SoundList& clips, float volume) {
  mySource->PlayOneShot(Random().Pick(clips), volume);
}

void EnemyGladiator::SwingAnimationEvent() {
  // A bare fist only swishes.
  if (IsLive() && !dead) PlayAny(Clips().whoosh, weaponType == WeaponType::kNone ? kFistSwish : 1);
}

void EnemyGladiator::AttackAnimationEvent() {
  if (!IsLive() || dead) return;
  if (enemy && !enemy->dead && enemyDist_ < kOutOfReach) enemy->Hitted(*this);
}

void EnemyGladiator::Hitted(EnemyGladiator& enemyGladiator) {
  StopRoutine(myAttackRoutine_);
  criticHud->Hide();
  if (RollEvasion(Random())) {
    Evade(enemyGladiator);
  } else {
    TakeBlow(enemyGladiator);
  }
  attack_ = true;
  ++enemyGladiator.hitTimer;
}

void EnemyGladiator::Evade(const EnemyGladiator& attacker) {
  for (Object* marker : {&*blockHud, &*dodgeHud, &*parryHud}) marker->Hide();
  // The first of the list is the empty hand.
  const std::vector<Object*>& shields = changeGladiatorWeapon->shield;
  if (std::any_of(shields.begin() + 1, shields.end(),
                  [](const Object* shield) { return shield->IsActive(); })) {
    anim->SetTrigger("dodgeshield");
    blockHud->Show();
    PlayAny(attacker.weaponType == WeaponType::kNone ? Clips().humanhit : Clips().swordhitshield);
  } else {
    anim->SetTrigger("dodge");
    (Random().Value() > 0.5F ? parryHud : dodgeHud)->Show();
  }
}

void EnemyGladiator::TakeBlow(EnemyGladiator& attacker) {
  PlayAny(Clips().humanhit);
  // A fist lands with a thud alone, on a body or a shield; only a weapon rings.
  if (attacker.weaponType != WeaponType::kNone) PlayAny(Clips().swordhitbody);
  anim->SetTrigger(Random().Value() > 0.47F ? "hitted" : "hitted2");

  const Blow blow =
      RollBlow(*attacker.gladiatorStats, attacker.weaponType, attacker.hitTimer, *gladiatorStats, Random());
  if (blow.stuns) {
    stun_ = false;
    fightEnums = FightEnum::Stun;
  }
  if (blow.critical) criticHud->Show();
  if (blow.poisons) {
    poison = true;
    poisonDelay_ = false;
  }
  // One bell for all that the blow did: several at once would only be louder.
  if (blow.stuns || blow.poisons) {
    mySource->PlayOneShot(Clips().stunsfx);
  } else if (blow.critical) {
    mySource->PlayOneShot(Clips().stunsfx, 0.7F);
  }
  if (blow.stealsLife) {
    attacker.LifeSteal();
    mySource->PlayOneShot(Clips().lifestealsfx, 0.35F);
  }
  if (blow.damage > 0) {
    gladiatorStats->currentHealth -= blow.damage;
  } else {
    attacker.hitTimer += 3;
  }
  GetWorld().Instantiate(bloodFx, Owner().Position(), Owner().Rotation());
}

void EnemyGladiator::LifeSteal() {
  gladiatorStats->currentHealth += float(Truncate(Random().Range(0.5F, 1) * 10));
  Flash(*lifeStealHud);
}

}  // namespace lanista
