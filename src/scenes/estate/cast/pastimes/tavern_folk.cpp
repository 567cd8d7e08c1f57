/*
 * Fills the tavern with its innkeeper, guests, hostesses and gambler, and sets up its sound, the
 * alcove and the dice game. Each AddX function places its people through person.h, then wires
 * their animators, cameras and triggers to a manager or to a component on the person. The player
 * must already exist, since the hostesses and those who look at the player dereference
 * estate.playerBody or estate.playerEyes. The interface objects in estate.ui are read here as
 * well.
 */
#include "scenes/estate/cast/pastimes/tavern_folk.h"

#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/head_look.h"
#include "engine/physics/collider.h"
#include "estate/tavern/bartender.h"
#include "estate/tavern/dice.h"
#include "estate/tavern/gambling.h"
#include "estate/tavern/tavern.h"
#include "player/ambient/lookers.h"
#include "player/panels/interlude.h"
#include "scenes/common/cameras.h"
#include "scenes/estate/cast/pastimes/die.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/pastimes/dice_panel.h"

namespace lanista::scenes {
namespace {

using art::Manner;
using art::Role;

// Each hostess starts at the place in hostessRound that has her number, read without a check, so
// the round needs at least this many places.
constexpr size_t kHostesses = 2;

void AddGuests(Estate& estate) {
  const TavernPlace& place = estate.town.tavern;
  Tavern& tavern = estate.AddManager<Tavern>();
  const auto add = [&](const Placement& at, Manner manner) {
    // The number of guests added so far, so each one gets the next variant: 0, 1, 2 and on.
    const int variant = int(tavern.taverAnim.size());
    const Person guest = AddStandingPerson(
        estate,
        {.role = Role::kGuest, .at = at, .variant = variant, .manner = manner, .looksAtPlayer = false});
    tavern.taverAnim.Add(guest.animator);
    // The room is narrow and they never move, so paths go round them.
    guest.object.AddChild().Add<Collider>(Shape::Cylinder(0.25F, 1.2F, {0, 0.6F, 0}));
  };
  // Every other seat stays free, and the two at a table face each other.
  for (size_t seat = 0; seat + 3 < place.seats.size(); seat += 4) {
    add(place.seats[seat], Manner::kSeatedDrinking);
    add(place.seats[seat + 3], Manner::kSeatedTalking);
  }
  for (size_t i = 0; i < place.drinkers.size(); ++i)
    add(place.drinkers[i], i % 2 ? Manner::kTalking : Manner::kDrinking);
}

void AddSound(Estate& estate) {
  const TavernPlace& place = estate.town.tavern;
  Object& room = estate.cast.AddChild("TavernSound", place.room.Center());
  TaverController& sound = room.Add<TaverController>();
  // The music begins at the controller's volume for outside. The chatter has a child object of its
  // own, hidden for now, so it can be switched without touching the music.
  sound.tavernSource = room.Add<AudioSource>(AudioSource::Settings{
      .range = 24, .volume = sound.exitTavernSoundVolume, .loop = art::GetSounds().tavernMusic});
  sound.tavernAmbianceSfx = room.AddChild();
  sound.tavernAmbianceSfx->Hide();
  sound.tavernAmbianceSfx->Add<AudioSource>(
      AudioSource::Settings{.range = 24, .volume = 0.5F, .loop = art::GetSounds().tavernChatter});

  // One trigger on each side of the door, both reporting to the same controller and told apart by
  // the flag. Each object stands at the centre of its volume, so the box needs only a size.
  for (const bool inside : {true, false}) {
    const Bounds& volume = inside ? place.insideDoor : place.outsideDoor;
    Object& threshold = estate.cast.AddChild("TavernCheck", volume.Center());
    threshold.SetLayer(Layer::kIgnoreRaycast);
    threshold.Add<Collider>(Shape::Box(volume.Size()), ColliderRole::kTrigger);
    threshold.Add<TavernCheck>(inside).tavernController = sound;
  }
}

void AddHostess(const Estate& estate, size_t number) {
  const TavernPlace& place = estate.town.tavern;
  const WalkingPerson person = AddWalkingPerson(estate, {.role = Role::kHostess,
                                                         .at = place.hostessRound[number],
                                                         .tag = "bartender",
                                                         .name = "Hostess"_t,
                                                         .variant = int(number),
                                                         .looksAtPlayer = false});
  Bartender& hostess = person.object.Add<Bartender>();
  // The hostesses share out the round without a common stop: with five places, number 0 gets 0, 2
  // and 4, and number 1 gets 1 and 3. Her first stop is where she already stands.
  for (size_t i = number; i < place.hostessRound.size(); i += kHostesses)
    hostess.bartenderTransform.push_back(place.hostessRound[i]);
  hostess.bedPositions = place.alcove.bedside;
  hostess.playerPos = *estate.playerBody;
  hostess.playerHead = *estate.playerEyes;
  hostess.walker = person.walker;
  hostess.myHeadLook = person.headLook;
  hostess.voice = person.voice;
  person.animator.OnEvent("kissSfx", [&hostess] { hostess.kissSfx(); });
}

void AddAlcove(Estate& estate) {
  const Alcove& alcove = estate.town.tavern.alcove;
  BartenderManager& manager = estate.AddManager<BartenderManager>();
  manager.actionCamObj = AddCutAwayCamera(estate.cast, alcove.view, 72);
  // Despite its name, bedAnim drives the curtain.
  manager.bedAnim = alcove.curtain->Add<Animator>(art::SwayGraph("bed", {1.2F, 0, 0}, Vec3(0), 2.4F));
  manager.gameCanvas = estate.ui.hud;
}

// The table is too long to reach the gambler over, so either of them opens the game.
void AddGambler(Estate& estate) {
  const DiceTable& table = estate.town.tavern.dice;
  const Person person = AddStandingPerson(
      estate, {.role = Role::kGambler, .at = table.gambler, .tag = "gambling", .name = "Gambler"_t});
  MakeUsable(*table.table, "gambling", "Dice"_t);
  GamblingMan& gambler = person.object.Add<GamblingMan>();
  gambler.anim = person.animator;
  // This component exists only because the plan above leaves looksAtPlayer true. With false there
  // would be nothing here to dereference.
  gambler.lookAtPlayer = *person.object.Get<NpcLookPlayer>();
  // The die goes under the cast, not under the gambler, so his movements don't carry it along.
  gambler.dice = AddDie(estate.cast, table);
  gambler.gamblingCamera = AddCutAwayCamera(estate.cast, table.throwView);
  gambler.showDiceCamera = AddCutAwayCamera(estate.cast, table.resultView);
  person.animator.OnEvent("DiceOpenEvent", [&gambler] { gambler.DiceOpenEvent(); });
  AddDicePanel(estate, gambler);
}

}  // namespace

void AddTavernFolk(Estate& estate) {
  Object& interlude = estate.managers.AddChild("Interlude");
  // Hidden first, so the object is already inactive when its component arrives.
  interlude.Hide();
  interlude.Add<Interlude>().cutAwayControls = estate.ui.cutAway;

  AddStandingPerson(estate, {.role = Role::kInnkeeper,
                             .at = estate.town.tavern.innkeeper,
                             .tag = "innkeeper",
                             .name = "Innkeeper"_t});
  AddGuests(estate);
  AddSound(estate);
  for (size_t number = 0; number < kHostesses; ++number) AddHostess(estate, number);
  AddAlcove(estate);
  AddGambler(estate);
}

}  // namespace lanista::scenes
