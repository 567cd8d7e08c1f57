/*
 * Turns a body that already has its stats, looks, agent and collider into a fighter. AddFightBody
 * adds EnemyGladiator, points it at the figure's parts and at the arena's places, and passes the
 * animator's clip events on to it. AddMarkers then builds a pile of signs that follows the head
 * bone and stores each sign in the fighter's field that its table row names. FillBlood is handed
 * over as a function, so the fighter holds the recipe for a blood object and not an object.
 */
#include "scenes/estate/cast/arena/fight_body.h"

#include "arena/fight/enemy_gladiator.h"
#include "arena/stage/fight_marker.h"
#include "art/gear/blood.h"
#include "art/motion/skeletons.h"
#include "engine/animation/bone_anchor.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/kits/head_look.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/world_anchor.h"
#include "gladiators/gladiator.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// Clips count from 1, so the events run from Attack1AnimationEvent to Attack6AnimationEvent.
constexpr int kAttackClips = 6;

struct MarkerLook {
  // The fighter's field that AddMarkers fills with the finished sign, so a new sign needs a field
  // and a row but no new code.
  Wire<Object> EnemyGladiator::*marker;
  Glyph glyph;
  Text word;
  Color color;
  // The others last as long as what they stand for.
  bool passes = true;
};

// Top to bottom.
constexpr MarkerLook kMarkers[] = {
    {&EnemyGladiator::criticHud, Glyph::kCritical, "Critical"_t, Rgb(0xA8281C)},
    {&EnemyGladiator::lifeStealHud, Glyph::kLifeSteal, "Life steal"_t, Rgb(0x7A2458)},
    {&EnemyGladiator::blockHud, Glyph::kShield, "Block"_t, Rgb(0x2C5F86)},
    {&EnemyGladiator::parryHud, Glyph::kSwords, "Parry"_t, Rgb(0x4E565E)},
    {&EnemyGladiator::dodgeHud, Glyph::kAgility, "Dodge"_t, Rgb(0x2A7070)},
    {&EnemyGladiator::stunHud, Glyph::kStun, "Stun"_t, Rgb(0x96691A), false},
    {&EnemyGladiator::poisonHud, Glyph::kPoison, "Poisoned"_t, Rgb(0x3F6E24), false}};

void AddMarkers(EnemyGladiator& fighter, const art::Fighter& figure, const art::Pane& screen) {
  // The box is twice this, 260 high, and 130 of that is padding, which leaves the other 130 for
  // the signs.
  constexpr float kRoom = 130;
  // Over the crest of a helmet, however he crouches or lunges.
  constexpr Vec3 kOverHead{0, 0.3F, 0};
  Object& anchor = fighter.Owner().AddChild();
  anchor.Add<BoneAnchor>(figure.rig, art::human::kHead, kOverHead);
  // Not over the wall of the tunnel that he waits in.
  anchor.Add<WorldAnchor>(WorldAnchorStyle{
      .fullSizeDistance = 7, .minScale = 0.9F, .maxScale = 1.15F, .maxDistance = 60, .hiddenByWalls = true});
  // Centred on the anchor, with its lower half empty, so that the markers pile up from his head.
  const art::Box pile =
      screen.On(anchor).Column(2).Height(2 * kRoom).Pad({0, 0, 0, kRoom}).Content(anchor::kBottom);
  for (const MarkerLook& look : kMarkers) {
    const art::Box tag = pile.Row(3).Pad({4, 1, 8, 1}).At(anchor::kCenter).Hidden();
    tag.Filled(
        {.color = look.color.WithAlpha(0.92F), .radius = 9, .border = 1, .borderColor = art::theme::kText});
    tag.Icon(look.glyph, 18);
    tag.Styled(look.word.english, art::theme::kValueText).TextSize(14);
    // The first five rows keep the default and get this component. Stun and poison go without it.
    if (look.passes) tag.Owner().Add<FightMarker>();
    fighter.*look.marker = tag;
  }
  // Added after the table's rows, so it is the lowest of the pile and sits closest to the head.
  fighter.yourGladiatorInfo = pile.Icon(Glyph::kLaurel, 24).At(anchor::kCenter).Hidden();
}

// The stain lies at the object's origin, and the spurt starts from a child at wound height. The
// emitter bursts on being shown, so showing the object is what sets it off.
void FillBlood(Object& blood) {
  blood.SetTag("bloodfx");
  blood.Add<MeshRenderer>(art::BloodStain()).castsShadow = false;
  Object& wound = blood.AddChild({}, {0, 1.3F, 0.1F});
  wound.Add<ParticleEmitter>(Particles::kBlood, ParticleEmitter::kBursts, 1.3F).burstsWhenShown = true;
}

}  // namespace

// The five components fetched here are dereferenced at once, so they must be on the body before
// the call.
EnemyGladiator& AddFightBody(const Estate& estate, Object& body, const art::Fighter& figure) {
  const Arena& arena = estate.town.arena;
  EnemyGladiator& fighter = body.Add<EnemyGladiator>();
  fighter.gladiatorStats = *body.Get<GladiatorStats>();
  fighter.changeGladiatorStyle = *body.Get<ChangeGladiatorStyle>();
  fighter.changeGladiatorWeapon = *body.Get<ChangeGladiatorWeapon>();
  fighter.myAgent = *body.Get<NavAgent>();
  fighter.m_Collider = *body.Get<Collider>();
  fighter.anim = figure.animator;
  fighter.headLookController = figure.headLook;
  fighter.ragdoll = figure.ragdoll;
  fighter.mySource = body.Add<AudioSource>(AudioSource::Settings{.range = 50});
  fighter.myHead = body.AddChild({}, {0, 1.65F, 0});
  fighter.myHips = body.AddChild();
  fighter.myHips->Add<BoneAnchor>(figure.rig, art::human::kHips, Vec3(0));

  // The one component that may be absent: a null result marks a fighter who does not come from the
  // school's pool.
  fighter.isGladiator = body.Get<Gladiator>() != nullptr;
  fighter.allTransform = arena.walkPoints;
  fighter.winPositions = arena.victorySpots;
  fighter.midDistPos = arena.middle.position;
  fighter.spearReach = art::kSpearsExtraReach;
  fighter.bloodFx = FillBlood;
  // All six clips share one handler, which is not told which clip fired. The handlers hold a
  // reference to the fighter, so he must last as long as the animator can fire.
  for (int clip = 1; clip <= kAttackClips; ++clip)
    figure.animator.OnEvent("Attack" + Plain(clip) + "AnimationEvent",
                            [&fighter] { fighter.AttackAnimationEvent(); });
  figure.animator.OnEvent("SwingAnimationEvent", [&fighter] { fighter.SwingAnimationEvent(); });
  AddMarkers(fighter, figure, estate.screen);
  return fighter;
}

}  // namespace lanista::scenes
