#pragma once

#include <optional>

#include "art/people/people.h"
#include "foundation/text/text.h"
#include "player/ambient/walker.h"

namespace lanista {
class AIFootsteps;
class AudioSource;
}  // namespace lanista

// Puts people into the estate:
//   AddStandingPerson(estate, {.role = art::Role::kFarmer, .at = farm.farmer, .tag = "farmer", .name =
//   "Farmer"_t}); const WalkingPerson son = AddWalkingPerson(estate, {.role = art::Role::kSon, .at = spot,
//   .tag = "son"}); son.object.Add<Son>().walker = son.walker;
namespace lanista::scenes {

struct Estate;

struct PersonPlan {
  art::Role role;
  Placement at;
  // With a tag he is one of the look ray's kinds: outlined, and named while in sight.
  std::string tag{};
  Text name{};
  int variant = 0;
  // Left out, he passes the time as his role does.
  std::optional<art::Manner> manner{};
  bool looksAtPlayer = true;
  // Left out, he goes under the estate's cast. `at` is in the world either way.
  Object* parent = nullptr;
};

struct Person : art::Figure {
  // Has his collider, animator and voice.
  Object& object;
  AudioSource& voice;
};

struct WalkingPerson : Person {
  Walker& walker;
  AIFootsteps& footsteps;
};

Person AddStandingPerson(const Estate& estate, const PersonPlan& plan);
WalkingPerson AddWalkingPerson(const Estate& estate, const PersonPlan& plan, float walkSpeed = 1);

// The pieces, for fighters and animals. Each goes on the figure's own object.
Walker& AddWalker(Object& figure, Animator& animator, float walkSpeed = 1);
AIFootsteps& AddFootsteps(Object& figure, NavAgent& agent, float walkSpeed = 1);
void AddLookAtPlayer(const Estate& estate, Object& figure, HeadLook& head);

}  // namespace lanista::scenes
