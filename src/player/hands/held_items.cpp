/*
 * Keeps the hand's state in movingItemName, which also picks the model, the loose copy and the
 * trigger. TakeUp sets it, OnFrame turns keys into a splash, a use or a drop, and Drop,
 * UseOnTarget and RodDestroy clear it through EmptyHand. Drinking runs beside this with a cup of
 * its own and leaves the held thing alone.
 */
#include "player/hands/held_items.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "foundation/audio_manager.h"
#include "foundation/messages/messages.h"
#include "player/hands/fishing_rod.h"
#include "player/hands/uses.h"
#include "player/look/player_ray.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

// Indexed by Held, so the order must follow the enum, and a new item needs its trigger here.
constexpr std::string_view kTakeTriggers[size_t(Held::kCount)] = {"reset", "bucket",  "rod",
                                                                  "sack",  "syringe", "bottle"};
constexpr Lasting kBriefly{.english = 1.5F};
constexpr float kCupToss = 5000.0F / 60;
constexpr float kRoomToFall = 0.3F;

}  // namespace

void HeldItems::TakeUp(Held item, float volume) {
  // Set first, because InHand looks the model up by it.
  movingItemName = item;
  // A bucket dropped in mid splash may miss the animation event that sets this again, and the next
  // one could then not be splashed.
  buckethitable = true;
  InHand().hand->Show();
  handAnim->SetTrigger(kTakeTriggers[size_t(item)]);
  PlaySfx(Clips().takeItem, volume);
}

void HeldItems::WearItem(std::string_view itemName) {
  if (itemName == "Syringe") TakeUp(Held::kSyringe, 0.45F);
  if (itemName == "Medicine") TakeUp(Held::kMedicine, 0.45F);
}

void HeldItems::AlreadyHasAItemInfo() { Warn("I'm already carrying something."_t, kBriefly); }

void HeldItems::EmptyHand() {
  // Hidden before the name is cleared, since InHand would then no longer find this model.
  InHand().hand->Hide();
  movingItemName = Held::kNothing;
  handAnim->SetTrigger("reset");
}

void HeldItems::OnFrame() {
  if (IsEmpty()) return;
  const PlayerController& player = *PlayerController::Instance;
  if (player.gladiatorPanel->IsShown() || player.ludusmanagerPanel->IsShown() ||
      player.inventoryObj->IsShown())
    return;
  if (Input().ButtonDown("drop")) return Drop();
  if (Input().ButtonDown("nofish")) StopFishing();
  // Dropping and giving up fishing come before this test, so they work while he is frozen;
  // splashing and using do not.
  if (player.freezed) return;
  if (Holds(Held::kBucket) && buckethitable && Input().ButtonDown("splash")) Splash();
  if (Input().ButtonDown("clickusebtn")) UseOnTarget();
}

void HeldItems::FillBucket() {
  if (!Holds(Held::kBucket)) return Warn("I need a bucket."_t, kBriefly);
  // Anything above 90 counts as full: 91 is refused, while 90 is filled up to 100.
  if (bucketValue > 90) return Warn("The bucket is already full!"_t, kBriefly);
  handAnim->SetTrigger("bucket");
  bucketValue = kFullBucket;
  PlaySfx(Clips().waterTake, 1);
}

// Only takes the water and starts the swing; BucketHit throws it when the animation gets there.
// Each splash costs 25 to 49, so a full bucket lasts three or four.
void HeldItems::Splash() {
  if (bucketValue <= 0) return Warn("The bucket is empty! I need water"_t, kBriefly);
  handAnim->SetTrigger("buckethit");
  buckethitable = false;
  bucketValue -= float(Random().IntExclusive(25, 50));
}

void HeldItems::BucketHit() { PourFrom(*carried[size_t(Held::kBucket)].hand); }

// Water falls, so what it wets lies level ahead however steeply the player looks.
void HeldItems::PourFrom(const Object& bucket) {
  waterParticle->Burst(bucket.Position(), Normalized(bucket.Forward() + kUp * 0.4F));
  splash(looseThings->AddChild("splash", bucket.Position(), Heading(bucket.Forward())));
  PlaySfx(Clips().waterSplash, 0.3F, 0.1F);
}

void HeldItems::Drop() {
  // The copy is made, and given the rod's wear, before EmptyHand, while the hand still tells what
  // it holds.
  const Object& dropped = Spawn(InHand().loose, *InHand().hand);
  if (Holds(Held::kBucket) && bucketValue > 1) {
    bucketValue = 0;
    PourFrom(dropped);
  }
  if (Holds(Held::kRod)) dropped.Get<FishingRod>()->fishingRodDuration = myFishingRod->fishingRodDuration;
  EmptyHand();
  PlaySfx(Clips().bucketDrop, 0.7F, 0.3F);
  StopFishing();
}

Object& HeldItems::Spawn(const Template& fill, const Object& hand) const {
  Object& thing = looseThings->AddChild({}, ClearOfWalls(hand.Position()), Heading(hand.Forward()));
  fill(thing);
  return thing;
}

// The arms reach through a wall that the player stands against, and what they let go there would be lost.
Vec3 HeldItems::ClearOfWalls(Vec3 point) const {
  const Vec3 eyes = PlayerRay::Instance->myCam->Position();
  const Vec3 direction = Normalized(point - eyes);
  // The cast goes 0.3 past the hand to catch a wall just behind it. With the hand 0.7 from the
  // eyes and a wall at 0.9, the thing is let go at 0.6.
  const auto wall =
      Raycast(GetWorld(), eyes, direction, Distance(eyes, point) + kRoomToFall, {.layers = kAllLayers});
  return wall ? wall->point - direction * kRoomToFall : point;
}

void HeldItems::SwingRod() {
  handAnim->SetTrigger("rodhit");
  PlaySfx(Clips().fishingrod, 0.5F);
}

void HeldItems::StopFishing() {
  PlayerController& player = *PlayerController::Instance;
  // Drop and RodDestroy call this whatever is going on. Without the test they would also thaw a
  // player whom something else had frozen.
  if (!player.fishingPanel->IsShown()) return;
  player.fishingPanel->Hide();
  player.DefrostMotorFunction();
  PlayerRay::Withdraw();
}

void HeldItems::RodDestroy() {
  EmptyHand();
  StopFishing();
}

// The same lookup as in UseOnTarget, so what is offered and what the key does agree.
bool HeldItems::HasTarget() const { return UseFor(movingItemName, PlayerRay::Instance->hit) != nullptr; }

void HeldItems::UseOnTarget() {
  Object* target = PlayerRay::Instance->hit;
  const Use* use = UseFor(movingItemName, target);
  if (!use) return;
  use->apply(*target, Random().IntExclusive(use->least, use->top));
  // The sound is chosen before EmptyHand, after which Holds would no longer know the medicine.
  PlaySfx(Holds(Held::kMedicine) ? Clips().drinkMedicine : Clips().syringe, 0.6F);
  EmptyHand();
}

Routine HeldItems::DrinkRoutine() {
  drinkDelay = true;
  handAnim->SetTrigger("drink");
  drink.hand->Show();
  PlaySfx(Clips().drinkSfx, 1);
  co_await Seconds(2.1F);
  drink.hand->Hide();
  // The cup leaves from the hand's place but flies along the camera's view.
  Spawn(drink.loose, *drink.hand)
      .Get<RigidBody>()
      ->AddForce(PlayerRay::Instance->myCam->Forward() * kCupToss);
  drinkDelay = false;
  PlaySfx(Clips().bucketDrop, 1, 0.3F);
}

}  // namespace lanista
