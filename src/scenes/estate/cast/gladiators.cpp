/*
 * Builds the pool of seven gladiators, all hidden, and hands them to GladiatorManager. Each gets
 * his stats and links to the idle, shed and toilet managers, and is then completed by Tune,
 * AddBody, AddSounds, AddBowels and AddNameTag. That order matters, because later steps read what
 * earlier ones have set. The fighter's component for the arena sits on the same body, switched
 * off. The parent of the messes and the hint about sleepers are shared by the whole pool.
 */
#include "scenes/estate/cast/gladiators.h"

#include "arena/fight/enemy_gladiator.h"
#include "art/items/items.h"
#include "art/sound/sounds.h"
#include "art/ui/hud.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/ui/world_anchor.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/gladiator_name_manager.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"
#include "gladiators/routine/gladiator_poop.h"
#include "gladiators/routine/gladiator_sfx.h"
#include "gladiators/routine/idle_manager.h"
#include "gladiators/routine/shed_manager.h"
#include "gladiators/routine/toilet.h"
#include "gladiators/training/gain_stars.h"
#include "player/ambient/ai_footsteps.h"
#include "player/ambient/lookers.h"
#include "player/look/player_ray.h"
#include "scenes/estate/cast/arena/fight_body.h"
#include "scenes/estate/cast/fighter.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// The yard needs at least this many idle spots, since each man is placed on the spot of his own
// index. The index also picks his looks.
constexpr int kPoolSize = 7;
// In the order of GainStars::Star.
constexpr Glyph kStarGlyphs[] = {Glyph::kAgility, Glyph::kDefense, Glyph::kStrength, Glyph::kVitality,
                                 Glyph::kStar};

AudioSource& AddSource(Object& body, float range, float volume = 1) {
  return body.Add<AudioSource>(AudioSource::Settings{.range = range, .volume = volume});
}

// Needs gladiatorStats to be set already, because the courage goes there.
void Tune(Gladiator& man, const DataNode& tuning, const TrainingYard& yard) {
  man.Walk_Speed = tuning["Walk_Speed"].AsFloat();
  man.Run_Speed = tuning["Run_Speed"].AsFloat();
  man.trainingHourSeconds = tuning["trainingHourSeconds"].AsFloat();
  man.gladiatorMinesStamina = tuning["gladiatorMinesStamina"].AsFloat();
  man.gladiatorStats->courage = tuning["courage"].AsFloat();
  // The man's array sets the count, so the course must have at least as many points.
  for (size_t i = 0; i < man.runningAreas.size(); ++i) man.runningAreas[i] = yard.runningCourse[i].position;
}

void AddBody(const Estate& estate, Gladiator& man, int variant) {
  Object& body = man.Owner();
  const art::Fighter figure = art::AddFighter(body, variant);
  const FighterLooks looks = AddFighterLooks(body, figure.wardrobe);
  // Both components need the way back to their man, which AddFighterLooks does not know.
  looks.style.gladiator = looks.weapon.gladiator = &man;
  man.changeGladiatorStyle = looks.style;
  man.changeGladiatorWeapon = looks.weapon;
  man.myAnim = figure.animator;
  man.myAgent = body.Add<NavAgent>();
  man.normalCollider = body.Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
  // A capsule turned by 90 degrees to lie along the ground, for a man asleep. It starts off, as he
  // starts on his feet.
  man.sleepCollider =
      body.Add<Collider>(Shape::Capsule(0.3F, 1.9F, {0, 0.2F, 0}, Euler(90, 0, 0)), ColliderRole::kCharacter);
  man.sleepCollider->SetEnabled(false);
  body.Add<Outline>().SetEnabled(false);
  // Comes after the looks, the agent and the collider, which AddFightBody fetches from the body
  // and dereferences.
  man.myEnemy = AddFightBody(estate, body, figure);
  // Off at first, so that the man starts with his life at the school and not as a fighter.
  man.myEnemy->SetEnabled(false);
}

void AddSounds(Gladiator& man) {
  Object& body = man.Owner();
  GladiatorSfx& sfx = body.Add<GladiatorSfx>();
  man.gladiatorSfx = sfx;
  sfx.mySource = AddSource(body, 20);
  sfx.gladiatorHurts = art::GetSounds().gladiatorHurts;
  sfx.punchs = art::GetSounds().punchs;
  sfx.efforts = art::GetSounds().efforts;
  // Uses the animator that AddBody has stored, so the sounds cannot be added earlier.
  man.myAnim->OnEvent("PunchSfx", [&sfx] { sfx.PunchSfx(); });
  man.myAnim->OnEvent("EffortSfx", [&sfx] { sfx.EffortSfx(); });

  // The arena's camera watches from much further off.
  man.gladiatorNormalSource = AddSource(body, 12);
  man.arenaSource = AddSource(body, 40);
  AIFootsteps& footsteps = body.Add<AIFootsteps>();
  man.myFootsteps = footsteps;
  // The steps start on the everyday source with its range of 12, not on the arena's with 40.
  footsteps.mySource = *man.gladiatorNormalSource;
  footsteps.myAgent = *man.myAgent;
  // Read after Tune, or it would miss the speed from the data file.
  footsteps.runspeed = man.Run_Speed;
}

// The model is fetched once and kept in the returned function, so all messes share it.
Template MessTemplate() {
  return [model = art::ThingModel(art::Thing::kDung)](Object& mess) {
    mess.Add<MeshRenderer>(model);
    // A trigger reports contact but blocks nobody's way.
    mess.Add<Collider>(Shape::Sphere(0.2F, {0, 0.05F, 0}), ColliderRole::kTrigger);
    MakeUsable(mess, "feces");
  };
}

// The messes get a parent outside the man, or they would follow him about.
void AddBowels(Gladiator& man, Object& messes, const Template& mess) {
  GladiatorPoop& bowels = man.Owner().Add<GladiatorPoop>();
  man.gladiatorPoop = bowels;
  bowels.myGladiator = man;
  // A point 0.35 behind him, which moves and turns with his body.
  bowels.poopPos = man.Owner().AddChild({}, {0, 0, -0.35F});
  bowels.messes = messes;
  bowels.gladiatorPoop = mess;
  bowels.farts = art::GetSounds().farts;
}

void AddNameTag(Gladiator& man, const Estate& estate) {
  Object& anchor = man.Owner().AddChild();
  man.nameTag = anchor;
  anchor.Add<WorldAnchor>(
      WorldAnchorStyle{.minScale = 0.85F, .maxScale = 1.15F, .maxDistance = 16, .hiddenByWalls = true});
  const art::Box tag = estate.screen.On(anchor).Column(1).Content(anchor::kCenter);

  // The fixed height keeps room for the icons, so the name below need not shift when one appears.
  const art::Box over = tag.Row(2).Height(28).Content(anchor::kCenter);
  GainStars& stars = man.Owner().Add<GainStars>();
  man.stars = stars;
  // Stars are added in the glyphs' order, so an index into the list means the same as
  // GainStars::Star.
  for (const Glyph glyph : kStarGlyphs) {
    const art::Box star = over.Stack().Hidden();
    star.Icon(glyph, 28);
    // The four abilities get a small star in the corner. The last glyph is a star already and
    // needs none.
    if (glyph != Glyph::kStar) star.Icon(Glyph::kStar, 15).At(anchor::kTopRight, {3, -4});
    stars.stars.Add(star);
  }
  man.snoreSfx = over.Icon(Glyph::kSleep, 26).Hidden();
  // The looping sound sits on the icon's own object, so the sign and the snore belong together.
  man.snoreSfx->Add<AudioSource>(
      AudioSource::Settings{.range = 9, .volume = 0.5F, .loop = art::GetSounds().snoring});
  const art::Box plate = art::AddPlate(tag).Pad({7, 1});
  man.gladiatorNameTxt = plate.Value();
  LookPlayer& near = man.Owner().Add<LookPlayer>();
  near.playerNameTxt = plate;
  near.playerPos = *estate.playerBody;
}

void AddSleepHint(Estate& estate) {
  const art::Box hint = art::AddPlate(estate.ui.firstPersonHud).At(anchor::kCenter, {0, 140}).Hidden();
  hint.Icon(Glyph::kSplash);
  hint.Text("Asleep. A bucket of water will wake him.");
  // One hint serves all sleepers, and PlayerRay must exist before it can be handed over.
  PlayerRay::Instance->playerSleepInfoObj = hint;
}

}  // namespace

void AddGladiators(Estate& estate) {
  const DataNode tuning = DataNode::Load(AssetPath("data/gladiators.toml"));
  const TrainingYard& yard = estate.town.school.yard;
  const Template mess = MessTemplate();
  Object& messes = estate.cast.AddChild();
  GladiatorManager& pool = estate.AddManager<GladiatorManager>();
  estate.AddManager<GladiatorNameManager>();

  for (int i = 0; i < kPoolSize; ++i) {
    Object& body = estate.cast.AddChild("Gladiator" + Plain(i + 1), yard.idleSpots[size_t(i)]);
    body.Hide();
    GladiatorStats& stats = body.Add<GladiatorStats>();
    Gladiator& man = pool.allGladiators.Add(body.Add<Gladiator>());
    // The stats point into the man himself, so his equipment must stay at this address while they
    // are in use.
    stats.equipment = &man.equipment;
    man.gladiatorStats = stats;
    // These three are dereferenced, so the managers must have been made before the gladiators.
    man.idleManager = *IdleManager::Instance;
    man.shedManager = *ShedManager::Instance;
    man.toilet = *Toilet::Instance;
    Tune(man, tuning, yard);
    AddBody(estate, man, i);
    AddSounds(man);
    AddBowels(man, messes, mess);
    AddNameTag(man, estate);
  }
  AddSleepHint(estate);
}

}  // namespace lanista::scenes
