/*
 * Builds people from a PersonPlan: a standing person gets a figure, a collider and a voice, and a
 * walking one also a Walker with its NavAgent and footsteps. The smaller functions add those
 * pieces to figures made elsewhere.
 */
#include "scenes/estate/cast/person.h"

#include "engine/audio/audio_source.h"
#include "engine/kits/head_look.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "player/ambient/ai_footsteps.h"
#include "player/ambient/lookers.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {

Person AddStandingPerson(const Estate& estate, const PersonPlan& plan) {
  Object& object =
      (plan.parent ? *plan.parent : estate.cast).AddChild(plan.tag.empty() ? "person" : plan.tag);
  // Position and turn are set in the world after parenting, so a moved or turned parent doesn't
  // shift him.
  object.SetPosition(plan.at.position);
  object.SetRotation(Yaw(plan.at.yaw));
  const art::Figure figure = plan.manner ? art::AddPerson(object, plan.role, plan.variant, *plan.manner)
                                         : art::AddPerson(object, plan.role, plan.variant);
  object.Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
  // Without a tag the name in the plan goes unused.
  if (!plan.tag.empty()) MakeUsable(object, plan.tag, plan.name);
  if (plan.looksAtPlayer) AddLookAtPlayer(estate, object, figure.headLook);
  return {figure, object, object.Add<AudioSource>(AudioSource::Settings{.range = 18})};
}

WalkingPerson AddWalkingPerson(const Estate& estate, const PersonPlan& plan, float walkSpeed) {
  const Person person = AddStandingPerson(estate, plan);
  Walker& walker = AddWalker(person.object, person.animator, walkSpeed);
  return {person, walker, AddFootsteps(person.object, *walker.agent, walkSpeed)};
}

Walker& AddWalker(Object& figure, Animator& animator, float walkSpeed) {
  Walker& walker = figure.Add<Walker>();
  walker.walkSpeed = walkSpeed;
  walker.anim = animator;
  walker.agent = figure.Add<NavAgent>();
  // The agent starts at the stopping speed, while walkSpeed is only kept in the walker, so he
  // doesn't set off by himself.
  walker.agent->speed = Walker::stopSpeed;
  return walker;
}

AIFootsteps& AddFootsteps(Object& figure, NavAgent& agent, float walkSpeed) {
  AIFootsteps& steps = figure.Add<AIFootsteps>();
  steps.walkspeed = walkSpeed;
  steps.myAgent = agent;
  // The steps have a source apart from the voice, quieter and with half its range.
  steps.mySource =
      figure.AddChild("feet").Add<AudioSource>(AudioSource::Settings{.range = 9, .volume = 0.4F});
  return steps;
}

void AddLookAtPlayer(const Estate& estate, Object& figure, HeadLook& head) {
  NpcLookPlayer& look = figure.Add<NpcLookPlayer>();
  look.eyeNpc = figure.AddChild("eyes", {0, 1.62F, 0.1F});
  // Needs the player's eyes, so the player must be added before anyone who looks at him.
  look.playerHead = *estate.playerEyes;
  look.headLookController = head;
}

}  // namespace lanista::scenes
