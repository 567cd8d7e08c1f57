/*
 * Sets up what the player can carry: the hand with its models and drop templates, the things
 * standing or lying about the estate, and the wares on sale. Whatever can be picked up passes
 * through MakeTakeable, which gives it a trigger box and a tag. The player must be built first,
 * because AddHand reads estate.hands and PlayerFootsteps::Instance without a check. ItemManager
 * and SaveManager must exist by then too.
 */
#include "scenes/estate/cast/pastimes/held_things.h"

#include <algorithm>

#include "art/items/items.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "estate/market/market_manager.h"
#include "foundation/items/item_manager.h"
#include "foundation/save/save_manager.h"
#include "gladiators/routine/water_collider.h"
#include "player/body/player_footsteps.h"
#include "player/hands/fishing_rod.h"
#include "player/hands/held_items.h"
#include "player/look/player_ray.h"
#include "player/props/props.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/pastimes/held_hud.h"

namespace lanista::scenes {
namespace {

using art::Thing;

struct Portable {
  Thing thing;
  std::string_view tag;
  Text name;
};

// Both buckets share a tag and a name and differ only in their model: the full one stands at the
// school, the empty one is what a drop leaves.
constexpr Portable kFullBucket{Thing::kBucket, "bucket", "Bucket"_t};
constexpr Portable kBucket{Thing::kEmptyBucket, "bucket", "Bucket"_t};
constexpr Portable kRod{Thing::kFishingRod, "fishingrod", "Fishing rod"_t};
constexpr Portable kSack{Thing::kSack, "sack", "Sack of wheat"_t};
constexpr Portable kSyringe{Thing::kSyringe, "syringe", "Syringe"_t};
constexpr Portable kMedicine{Thing::kMedicine, "medicine", "Medicine"_t};

// While the player faces someone, or sits at a panel, what he holds is turned aside out of their face, the
// hand still in sight: a rod swung right leans past the shoulder of the one he speaks to.
class TurnsTheHandsAside : public Component {
 public:
  // The rest pose is read once, here, so the arms must be in their normal place when this is
  // added.
  explicit TurnsTheHandsAside(Object& arms)
      : arms_(&arms), rest_(arms.LocalPosition()), restTurn_(arms.LocalRotation()) {}

  void OnLateFrame() override {
    const bool facing =
        PlayerRay::Instance->PersonInSight() || PlayerController::Instance->blurImage->IsShown();
    aside_ = std::clamp(aside_ + (facing ? 1.0F : -1.0F) * DeltaTime() / kSeconds, 0.0F, 1.0F);
    // Eases both ends of the turn: at aside_ 0.25 it gives 0.156, about 2.2 of the 14 degrees. The
    // pose is worked out from the rest pose each frame, so no error builds up.
    const float eased = aside_ * aside_ * (3 - 2 * aside_);
    arms_->SetLocalPosition(rest_ + kShift * eased);
    arms_->SetLocalRotation(restTurn_ * Yaw(kTurn * eased));
  }

 private:
  static constexpr float kSeconds = 0.3F;
  static constexpr Vec3 kShift{-0.08F, 0.02F, 0};
  static constexpr float kTurn = 14;

  Ref<Object> arms_;
  Vec3 rest_;
  Quat restTurn_;
  float aside_ = 0;
};

// What the look ray finds is stouter than a syringe or a rod, which would be hard to keep under the
// crosshair.
void MakeTakeable(Object& object, const Portable& portable, const Bounds& bounds, std::string tag) {
  object.Add<Collider>(Shape::Box(glm::max(bounds.Size(), Vec3(0.24F)), bounds.Center()),
                       ColliderRole::kTrigger);
  if (portable.thing == Thing::kFishingRod) object.Add<FishingRod>();
  // The name is set before the tag is moved away on the next line.
  object.SetName(tag);
  MakeUsable(object, std::move(tag), portable.name);
}

// The prefix goes before the tag, so a syringe at the stall is tagged "buysyringe" and one that
// was dropped just "syringe".
Object& AddStanding(const Estate& estate, const Portable& portable, Placement at,
                    std::string tagPrefix = {}) {
  Object& object = estate.cast.AddChild({}, at);
  const Bounds bounds = object.Add<MeshRenderer>(art::ThingModel(portable.thing)).mesh->bounds;
  MakeTakeable(object, portable, bounds, tagPrefix.append(portable.tag));
  return object;
}

// Models stand upright, and slender ones are laid across. Gives the room that it takes.
Bounds AddLying(Object& object, const MeshPtr& mesh) {
  Object& model = object.AddChild("model");
  model.Add<MeshRenderer>(mesh);
  const Vec3 size = mesh->bounds.Size();
  // A model 0.3 high and 0.15 wide stays upright, since 0.3 is below 0.45. One 1.8 high and 0.04
  // wide is laid along x, and shifting it by 0.9 centres it if its foot is at its origin. Its box
  // is then 1.8 by 0.05 by 0.05.
  if (size.y < 3 * size.x) return mesh->bounds;
  const Quat across = Euler(0, 0, 90) * Yaw(90);
  model.SetLocalRotation(across);
  const float thickness = std::max(size.x, 0.05F);
  model.SetLocalPosition({size.y / 2, 0, 0});
  return {Vec3(-size.y, -thickness, -thickness) / 2.F, Vec3(size.y, thickness, thickness) / 2.F};
}

Bounds AddFalling(Object& object, const MeshPtr& mesh) {
  const Bounds bounds = AddLying(object, mesh);
  object.Add<Collider>(Shape::Box(bounds.Size(), bounds.Center()), ColliderRole::kMovable);
  object.Add<RigidBody>();
  return bounds;
}

Template Dropped(const Portable& portable) {
  // Such a thing ends up with two colliders: the movable one it falls and rests on, and the larger
  // trigger that the look ray finds.
  return [portable, mesh = art::ThingModel(portable.thing)](Object& object) {
    MakeTakeable(object, portable, AddFalling(object, mesh), std::string(portable.tag));
  };
}

Template TossedCup() {
  return [mesh = art::ThingModel(Thing::kCup)](Object& cup) {
    cup.SetName("drinkObj");
    // A tossed cup gets no tag and is hidden from rays, so it can't be picked up again.
    cup.SetLayer(Layer::kIgnoreRaycast);
    AddFalling(cup, mesh);
    cup.Add<DestroySc>(10.0F);
  };
}

// From the hand down to the ground, and as far as the player can see a prompt.
void FillSplash(Object& splash) {
  splash.SetLayer(Layer::kIgnoreRaycast);
  splash.Add<WaterCollider>();
  // Relative to the splash, this reaches from 2 below to 0.6 above, and from 0.5 behind to 2.3
  // ahead.
  splash.Add<Collider>(Shape::Box({1.4F, 2.6F, 2.8F}, {0, -0.7F, 0.9F}), ColliderRole::kTrigger);
  splash.Add<DestroySc>(0.6F);
}

void AddHand(Estate& estate) {
  const art::Hands& hands = *estate.hands;
  HeldItems& held = estate.AddManager<HeldItems>();
  // Entries have no key but their position: the empty one is 0, the bucket 1, the medicine 5.
  held.carried = {{{},
                   {&hands.bucket, Dropped(kBucket)},
                   {&hands.rod, Dropped(kRod)},
                   {&hands.sack, Dropped(kSack)},
                   {&hands.syringe, Dropped(kSyringe)},
                   {&hands.medicine, Dropped(kMedicine)}}};
  held.drink = {&hands.drink, TossedCup()};
  held.splash = FillSplash;
  held.syringeItem = ItemManager::Instance->Named("Syringe");
  held.medicineItem = ItemManager::Instance->Named("Medicine");
  held.myFishingRod = hands.rod.Add<FishingRod>();
  held.looseThings = estate.cast.AddChild();
  held.waterParticle =
      held.looseThings->Add<ParticleEmitter>(Particles::kSplash, ParticleEmitter::kBursts, 1.5F);
  held.handAnim = hands.animator;
  // These callbacks hold the manager by reference, so it must outlive the hands and the footsteps.
  hands.animator.OnEvent("BucketHit", [&held] { held.BucketHit(); });
  hands.animator.OnEvent("BucketHitableOn", [&held] { held.BucketHitableOn(); });
  PlayerFootsteps::Instance->isCarrying = [&held] { return !held.IsEmpty(); };
  held.Owner().Add<TurnsTheHandsAside>(*hands.rod.Parent());
}

void AddPierRod(const Estate& estate) {
  Object& rod = estate.cast.AddChild({}, estate.town.harbour.rod.ToWorld(kUp * 0.04F, 90));
  MakeTakeable(rod, kRod, AddLying(rod, art::ThingModel(kRod.thing)), std::string(kRod.tag));
  // The component is there because MakeTakeable adds one to every rod.
  rod.Get<FishingRod>()->fishingRodDuration = SaveManager::kFirstRodDuration;
  SaveManager::Instance->fishingRodObj = rod.Get<FishingRod>();
}

void AddToolStall(Estate& estate) {
  const ToolStall& stall = estate.town.forum.tools;
  MarketManager& market = estate.AddManager<MarketManager>();
  for (const Placement& spot : stall.medicines) market.wares.Add(AddStanding(estate, kMedicine, spot, "buy"));
  for (const Placement& spot : stall.syringes) market.wares.Add(AddStanding(estate, kSyringe, spot, "buy"));
  market.wares.Add(AddStanding(estate, kRod, stall.rod, "buy"));
  market.wares.Add(AddStanding(estate, kSack, stall.sack, "buy"));
  AddStandingPerson(estate, {.role = art::Role::kMedicineSeller, .at = stall.keeper});
}

}  // namespace

void AddHeldThings(Estate& estate) {
  AddHand(estate);
  AddHeldHud(estate);
  MakeUsable(*estate.town.school.well, "well", "Well"_t);
  AddStanding(estate, kFullBucket, estate.town.school.bucket);
  AddPierRod(estate);
  AddToolStall(estate);
}

}  // namespace lanista::scenes
