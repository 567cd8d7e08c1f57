/*
 * Sets up the arena's fights: hired fighters, gates, cameras, the stage, the fight display and the
 * betting. AddArenaFights runs the steps, which copy places and objects from the town's Arena into
 * the managers. Fighters are gathered in one list, the enemy side first and the own side after it,
 * and their team and tournament numbers come from their position in it.
 */
#include "scenes/estate/cast/arena/arena_fights.h"

#include "arena/betting/gladiator_bet_manager.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiator_random_item.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_manager.h"
#include "arena/stage/free_cam.h"
#include "arena/stage/spectator_camera.h"
#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/billboard.h"
#include "gladiators/gladiator_stats.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"
#include "player/ambient/ai_footsteps.h"
#include "player/controls/screen_controls.h"
#include "player/panels/player_camera_controller.h"
#include "scenes/common/cameras.h"
#include "scenes/estate/cast/arena/fight_body.h"
#include "scenes/estate/cast/fighter.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/arena/bettor_window.h"
#include "scenes/estate/panels/arena/fight_hud.h"

namespace lanista::scenes {
namespace {

constexpr size_t kTeamSize = GladiatorvsManager::kTeamSize;
constexpr int kTournamentOpponents = 3;
// The faces before this one are those of the school's own.
constexpr int kFirstFace = 7;

// Adds the left leaf before the right, so a list filled over several calls holds two leaves for
// each door, in the order of the calls.
void HangDoor(WireList<Animator>& leaves, const DoubleDoor& door) {
  for (const Hinge& hinge : {door.left, door.right}) leaves.Add(AddSwing(hinge, "open", 0.5F));
}

EnemyGladiator& AddHiredFighter(const Estate& estate, int index, Placement start) {
  Object& body = estate.cast.AddChild("readyGladiator" + Plain(index + 1), start);
  // Hidden before its components go on, so that a half-built fighter isn't seen and he stays away
  // until something shows him.
  body.Hide();
  GladiatorStats& stats = body.Add<GladiatorStats>();
  // Faces follow the index: fighter 0 gets face 7, fighter 1 gets face 8, and so on. The figures
  // available must reach as far as the last index.
  const art::Fighter figure = art::AddFighter(body, kFirstFace + index);
  const FighterLooks looks = AddFighterLooks(body, figure.wardrobe);
  body.Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
  NavAgent& agent = body.Add<NavAgent>();
  agent.radius = 0.5F;
  AddFootsteps(body, agent, EnemyGladiator::kWalkSpeed);

  GladiatorRandomItem& loadout = body.Add<GladiatorRandomItem>();
  loadout.gladiatorStats = stats;
  loadout.changeGladiatorStyle = looks.style;
  loadout.changeGladiatorWeapon = looks.weapon;

  EnemyGladiator& fighter = AddFightBody(estate, body, figure);
  fighter.gladiatorRandomItem = &loadout;
  fighter.startPosition = start;
  // Indexes below kTeamSize are enemies and the rest fight for the player. That holds only while
  // the enemy side is added first and has kTeamSize starts.
  fighter.gladiatorTeam = index < int(kTeamSize) ? EnemyGladiator::kEnemyTeam : EnemyGladiator::kOwnTeam;
  // Indexes 0, 1 and 2 become tournament opponents 1, 2 and 3; later fighters keep the field's
  // default.
  if (index < kTournamentOpponents) fighter.tournamentPlayerCount = index + 1;
  return fighter;
}

void AddFightManager(const Estate& estate) {
  const Arena& arena = estate.town.arena;
  GladiatorvsManager& fights = estate.AddManager<GladiatorvsManager>();
  fights.enemyPremierPositions = arena.enemy.entrances;
  fights.myPremierPositions = arena.own.entrances;
  fights.myStartPositions = arena.own.starts;
  for (const ArenaSide* side : {&arena.enemy, &arena.own}) {
    // After both sides, firstGates holds the enemy's leaves at 0 and 1 and the own side's at 2 and
    // 3. The second gates follow the same pattern.
    HangDoor(fights.firstGates, side->firstGate);
    HangDoor(fights.secondGates, side->secondGate);
    // The list's size before the addition serves as the index, so numbering runs on across the
    // sides: the first fighter of the own side follows the last enemy.
    for (const Placement& start : side->starts)
      fights.readyGladiator.Add(AddHiredFighter(estate, int(fights.readyGladiator.size()), start));
  }
}

void AddCameras(ArenaManager& stage, const Arena& arena) {
  stage.specCamera = AddCutAwayCamera(*arena.root, arena.spectatorView, 45);
  stage.specCamera->Add<SpectatorCamera>().middle = arena.middle.position;
  // Starts from the same viewpoint as the spectator camera, but with the default field of view.
  stage.freeCamera = AddCutAwayCamera(*arena.root, arena.spectatorView);
  FreeCam& flight = stage.freeCamera->Add<FreeCam>();
  flight.movementSpeed = 6;
  flight.fastMovementSpeed = 16;
  flight.fastZoomSensitivity = 25;
  flight.freeLookSensitivity = 8;

  stage.cameraColliders = *arena.cameraBounds;
  // AddCutAwayCamera has put a Camera on both objects, so these lookups can be dereferenced.
  stage.arenaspecCamera = *stage.specCamera->Get<Camera>();
  stage.arenafreeCamera = *stage.freeCamera->Get<Camera>();
  // Reads the manager's instance, so PlayerCameraController has to exist by now, and
  // ScreenControls too for the lines below.
  stage.arenaPlayerCamera = *PlayerCameraController::Instance->cam;
  ScreenControls::Instance->arenaCam1 = stage.specCamera.Get();
  ScreenControls::Instance->arenaCam2 = stage.freeCamera.Get();
}

void AddStage(const Estate& estate) {
  const Arena& arena = estate.town.arena;
  ArenaManager& stage = estate.AddManager<ArenaManager>();
  AddCameras(stage, arena);
  stage.arenaFrontdoor = arena.frontDoor;
  stage.estateHud = *estate.ui.hud;
  stage.arenaCivils = *arena.crowd;
  // The same value as the volume that the crowd's source starts with below; a change to one
  // belongs in both.
  stage.crowdVolume = 0.45F;
  stage.crowdVoice =
      arena.crowd->Add<AudioSource>(AudioSource::Settings{.volume = 0.45F, .loop = art::GetSounds().crowd});
  // Each glow must carry a Billboard, since the result is dereferenced without a check.
  for (Object* glow : arena.lightSprites) stage.arenaLights.Add(*glow->Get<Billboard>());
  stage.rightCellTournamentPos = arena.rightCell.waiting;
  stage.leftCellTournamentPos = arena.leftCell.waiting;
  HangDoor(stage.rightCellDoorAnim, arena.rightCell.door);
  HangDoor(stage.leftCellDoorAnim, arena.leftCell.door);
}

}  // namespace

void AddArenaFights(Estate& estate) {
  AddFightManager(estate);
  AddStage(estate);
  AddFightHud(estate);
  estate.AddManager<GladiatorBetManager>();
  AddBettorWindow(estate);
  AddStandingPerson(
      estate,
      {.role = art::Role::kBettor, .at = estate.town.arena.bettor, .tag = "bettor", .name = "Bettor"_t});
}

}  // namespace lanista::scenes
