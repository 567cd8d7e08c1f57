/*
 * Fills the town with people and places its background sounds. One Crowd makes all the strollers,
 * bystanders, sentries and patrols, and its two running counters carry over from call to call, so
 * the order of the calls decides who looks like what. People are created under a common parent and
 * outlive the Crowd. Patrolling guards are wired to the player's body and eyes, so the player must
 * be added before AddTownspeople runs. The sounds of AddAmbience are independent of the crowd.
 */
#include "scenes/estate/cast/townspeople.h"

#include <span>

#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/head_look.h"
#include "player/ambient/ambience.h"
#include "player/ambient/patrols.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Manner;
using art::Role;
using Spots = std::span<const Placement>;

// Hands out looks in turn, so that no two people are alike.
class Crowd {
 public:
  explicit Crowd(Estate& estate) : estate_(estate), parent_(estate.cast.AddChild("Townspeople")) {}

  // All strollers of a call start at the first point, so the list must not be empty.
  void AddStrollers(int count, const std::vector<Placement>& points) {
    while (count-- > 0) {
      const Person person = Add("civil", NextCitizen(points.front()));
      person.voice.settings = {.range = 8, .volume = 0.3F};
      Civil& civil = person.object.Add<Civil>();
      civil.patrolPositions = points;
      // The remainder spreads the pace over five steps, so that people who start together draw
      // apart: citizen 1 walks at 0.98, citizen 4 at 1.22 and citizen 5 at 0.9.
      civil.walker = AddWalker(person.object, person.animator, 0.9F + 0.08F * float(citizens_ % 5));
      civil.mySource = person.voice;
    }
  }

  void AddBystanders(Spots spots, std::initializer_list<Manner> manners) {
    for (size_t i = 0; i < spots.size(); ++i) {
      PersonPlan plan = NextCitizen(spots[i]);
      // Manners repeat when there are more spots than manners: with four of them, the fifth spot
      // gets the first again. An empty list would divide by zero.
      plan.manner = manners.begin()[i % manners.size()];
      Add("bystander", plan);
    }
  }

  void PostGuards(Spots posts) {
    for (const Placement& post : posts)
      Add("sentry", {.role = Role::kGuard, .at = post, .variant = guards_++});
  }

  // The start must be a valid index into the round. Guards on the same round get different starts
  // so that they do not walk in step on one spot; starts 0 and 2 call for at least three points.
  void AddPatrol(Spots round, size_t start) {
    const Person person = Add(
        "guard", {.role = Role::kGuard, .at = round[start], .variant = guards_++, .looksAtPlayer = false});
    LudusGuard& guard = person.object.Add<LudusGuard>();
    guard.ludusgeneralPatrolPoints.assign(round.begin(), round.end());
    guard.walker = AddWalker(person.object, person.animator);
    guard.myHeadLook = person.headLook;
    guard.playerPos = *estate_.playerBody;
    guard.playerHead = *estate_.playerEyes;
    // The footsteps need the walker's agent, so the walker has to be set first.
    AddFootsteps(person.object, *guard.walker->agent);
  }

 private:
  PersonPlan NextCitizen(const Placement& at) {
    ++citizens_;
    // Remainders 1 and 3 give a townswoman, and 0, 2 and 4 a townsman, so two in every five are
    // women. The counter is raised beforehand, so the first citizen is number 1, a woman.
    return {.role = citizens_ % 5 % 2 ? Role::kTownswoman : Role::kTownsman, .at = at, .variant = citizens_};
  }

  Person Add(std::string name, PersonPlan plan) {
    plan.parent = &parent_;
    const Person person = AddStandingPerson(estate_, plan);
    person.object.SetName(std::move(name));
    return person;
  }

  Estate& estate_;
  Object& parent_;
  int citizens_ = 0;
  // Shared by sentries and patrols, so that a guard on the round does not repeat a sentry's
  // variant number.
  int guards_ = 0;
};

// Errands that lead from one end of the town to another.
std::vector<Placement> StreetPoints(const Town& town) {
  return {town.arena.frontDoor,
          town.tavern.doorstep,
          town.gate.arrival,
          town.harbour.walkPoints.front(),
          town.forum.walkPoints.front(),
          town.forum.walkPoints.back()};
}

}  // namespace

void AddTownspeople(Estate& estate) {
  const Town& town = estate.town;
  Crowd crowd(estate);
  crowd.AddStrollers(8, town.forum.walkPoints);
  crowd.AddStrollers(3, town.harbour.walkPoints);
  crowd.AddStrollers(4, StreetPoints(town));
  crowd.AddBystanders(town.forum.bystanders,
                      {Manner::kTalking, Manner::kArmsCrossed, Manner::kHandsBehind, Manner::kTalking});
  crowd.AddBystanders(town.slaveMarket.onlookers,
                      {Manner::kHandsBehind, Manner::kHandsOnHips, Manner::kArmsCrossed});
  crowd.PostGuards(town.school.guardPosts);
  crowd.PostGuards(town.arena.guards);
  crowd.PostGuards(town.gate.guards);
  crowd.AddPatrol(town.school.guardRound, 0);
  crowd.AddPatrol(town.school.guardRound, 2);
}

void AddAmbience(Estate& estate) {
  struct Loop {
    SoundPtr sound;
    Vec3 at;
    float range;
    float byDay;
    float byNight;
  };
  const art::Sounds& sounds = art::GetSounds();
  const Town& town = estate.town;
  const Loop loops[] = {{sounds.birds, Vec3(0), 0, 0.3F, 0},
                        {sounds.crickets, Vec3(0), 0, 0, 0.3F},
                        {sounds.market, town.forum.fountain, 36, 0.6F, 0.1F},
                        {sounds.fountain, town.forum.fountain, 13, 0.6F, 0.6F},
                        {sounds.sea, town.harbour.angler.position, 38, 0.8F, 0.8F},
                        {sounds.crypt, town.crypt.monk.position, 15, 0.7F, 0.9F}};
  for (const Loop& loop : loops) {
    Object& place = estate.cast.AddChild("ambience", loop.at);
    // The right side of an assignment is evaluated first, so the audio source is added before the
    // Ambience that refers to it. It starts at volume zero, and the day and night levels go to the
    // Ambience.
    place.Add<Ambience>(loop.byDay, loop.byNight).source =
        place.Add<AudioSource>(AudioSource::Settings{.range = loop.range, .volume = 0, .loop = loop.sound});
  }
}

}  // namespace lanista::scenes
