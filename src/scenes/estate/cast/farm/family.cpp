/*
 * Puts the five members of the family on the farm, each with stats, a behaviour and a panel.
 * AddFamily creates the stats manager and then runs one builder per member. The builders go
 * through AddMember, which registers the stats, and the four members who walk go through AddWorker
 * on top of it. All five read the same node of data/farm.toml, so they start with equal health,
 * happiness and illness. The uncle's builder also makes the logs that he splits.
 */
#include "art/kit/palette.h"
#include "art/kit/pen.h"
#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "engine/kits/head_look.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "estate/family/familiy_stats.h"
#include "estate/family/grandfather.h"
#include "estate/family/mother_in_law.h"
#include "estate/family/son.h"
#include "estate/family/uncle.h"
#include "estate/family/wife.h"
#include "player/props/props.h"
#include "scenes/estate/cast/farm/farm_life.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/farm/farm_panels.h"

namespace lanista::scenes {
namespace {

using art::Prop;
using art::Role;

// The mesh, the colliders and the places of the halves are all worked out from these two sizes.
// The sideways shift of the flying halves, 0.13, is a number of its own and has to be changed with
// them.
constexpr float kLogRadius = 0.085F;
constexpr float kLogLength = 0.32F;
constexpr Color kHeartwood = Rgb(0xD2B07A);

// Saved games know the members by the order in which they are added.
template <class Member>
Member& AddMember(const Person& person, const DataNode& start) {
  auto& family = FamilStatsManager::Instance->allFamilystats;
  auto& stats = person.object.Add<FamiliyStats>();
  // Taken before the stats join the list, so the first member gets 0 and the fifth gets 4.
  stats.saveNumber = int(family.size());
  stats.health = start["health"].AsFloat();
  stats.happynies = start["happiness"].AsFloat();
  stats.ill = start["illness"].AsFloat();

  Member& member = person.object.Add<Member>();
  member.stats = family.Add(stats);
  member.myAnim = person.animator;
  member.headLook = person.headLook;
  // Fetched before the second collider is added, so that Get cannot return the one for the fallen
  // body.
  member.normalCollider = *person.object.Get<Collider>();
  // He falls on his back, behind where he stood.
  member.deadCollider =
      person.object.Add<Collider>(Shape::Box({1, 0.3F, 1.9F}, {0, 0.15F, -1}), ColliderRole::kCharacter);
  // Left on, it would block the ground behind a person who is still standing.
  member.deadCollider->SetEnabled(false);
  return member;
}

// For members who walk. The spot where the person is placed also becomes the spot for idling.
template <class Worker>
Worker& AddWorker(const WalkingPerson& person, Placement home, const DataNode& start) {
  Worker& worker = AddMember<Worker>(person, start);
  worker.walker = person.walker;
  worker.idlePos = home;
  return worker;
}

void AddWife(Estate& estate, const DataNode& start) {
  const Placement home = estate.town.farm.family.wife;
  const WalkingPerson person =
      AddWalkingPerson(estate, {.role = Role::kWife, .at = home, .tag = "wife", .name = "Wife"_t});
  Wife& wife = AddWorker<Wife>(person, home, start);
  wife.workPositions = estate.town.forum.walkPoints;
  wife.yoke = person.Holding(Prop::kYoke);
  // The order fixes the places in the list: milk, wool, eggs.
  for (const Prop load : {Prop::kMilk, Prop::kWool, Prop::kEggs}) wife.loads.Add(person.Holding(load));
  AddWifePanel(estate, wife);
}

void AddSon(Estate& estate, const DataNode& start) {
  const Placement home = estate.town.farm.family.son;
  const WalkingPerson person =
      AddWalkingPerson(estate, {.role = Role::kSon, .at = home, .tag = "son", .name = "Son"_t});
  Son& son = AddWorker<Son>(person, home, start);
  son.workPositions = estate.town.forum.walkPoints;
  son.flute = person.Holding(Prop::kFlute);
  son.fluteSource = person.object.Add<AudioSource>(
      AudioSource::Settings{.range = 14, .volume = 0.6F, .loop = art::GetSounds().flute});
  // The source loops, so it stays off until the flute is to be heard.
  son.fluteSource->SetEnabled(false);
  AddSonPanel(estate, son);
}

// The half of an upright log that lies towards +X, about its own middle.
void DrawHalfLog(const art::Pen& pen) {
  // The outline is moved back by half a radius, so the flat face lies at x = -0.0425 and the curve
  // reaches 0.0425. That puts the middle of the half at its origin, where the box collider expects
  // it.
  const auto half = [&pen](float radius, float length, float shift, Color color) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner <= 4; ++corner) {
      // Five corners at -90, -45, 0, 45 and 90 degrees make half an octagon.
      const float angle = glm::radians(45.0F * float(corner) - 90);
      outline.emplace_back(radius * std::cos(angle) - kLogRadius / 2 + shift, radius * std::sin(angle));
    }
    // The quarter turn about X stands the extruded outline upright.
    pen.Colored(color).Rotated(90, 0, 0).Extrude(outline, length);
  };
  half(kLogRadius, kLogLength, 0, art::kTimber);
  // Thinner than the timber, but 0.006 longer and shifted by 0.003, so it shows at both ends and
  // on the split face and stays inside the bark on the round side. Flush faces would flicker.
  half(kLogRadius * 0.85F, kLogLength + 0.006F, -0.003F, kHeartwood);
}

// Two logs share the block, both hidden at first: a whole one made of two still halves, and a
// split one whose halves are moved by physics.
void AddLogs(const Estate& estate, Uncle& uncle) {
  const MeshPtr mesh = art::BuildMesh(DrawHalfLog);
  // Side 1 puts the middle of the half at x = 0.0425, so its flat face is at 0. Side -1 mirrors
  // that with a half turn, and the two faces meet.
  const auto addHalf = [](Object& log, float side) -> Object& {
    return log.AddChild({}, {side * kLogRadius / 2, kLogLength / 2, 0}, side > 0 ? 0 : 180);
  };
  const Placement block = estate.town.farm.family.choppingBlock;
  uncle.logOnBigTreeRoot = estate.cast.AddChild({}, block);
  uncle.logOnBigTreeRoot->Hide();
  for (const float side : {-1.0F, 1.0F}) addHalf(*uncle.logOnBigTreeRoot, side).Add<MeshRenderer>(mesh);

  Object& split = estate.cast.AddChild({}, block);
  split.Hide();
  // Makes two objects in the same pose. The start has no mesh or body and so keeps the pose, while
  // the half is free to fly off from it.
  const auto addFlyingHalf = [&](float side, Wire<Object>& start, Wire<Object>& half) {
    for (Wire<Object>* wire : {&start, &half}) {
      *wire = addHalf(split, side);
      // Leaning outwards past its balance, so that it topples off the block.
      (*wire)->SetLocalPosition({side * 0.13F, kLogLength / 2 + 0.02F, 0});
      (*wire)->SetLocalRotation((*wire)->LocalRotation() * Euler(0, 0, -25));
    }
    half->Add<MeshRenderer>(mesh);
    // As wide as one radius and as deep as two, which is the box around half a log.
    half->Add<Collider>(Shape::Box({kLogRadius, kLogLength, 2 * kLogRadius}), ColliderRole::kMovable);
    RigidBody& body = half->Add<RigidBody>();
    auto& force = half->Add<RigidForce>();
    force.rb = body;
    force.forceSpeed = -14;
  };
  auto& log = split.Add<CuttedLog>();
  addFlyingHalf(-1, log.left, log.leftLog);
  addFlyingHalf(1, log.right, log.rightLog);
  uncle.cuttedLog = log;
}

void AddUncle(Estate& estate, const DataNode& start) {
  const Farm& farm = estate.town.farm;
  const WalkingPerson person = AddWalkingPerson(
      estate, {.role = Role::kUncle, .at = farm.family.uncle, .tag = "uncle", .name = "Uncle"_t});
  Uncle& uncle = AddWorker<Uncle>(person, farm.family.uncle, start);
  uncle.workPos = farm.family.chopping;
  uncle.woodshed = *farm.woodshed.building;
  uncle.handLog = person.Holding(Prop::kLog);
  uncle.mySource = person.voice;
  uncle.woodClips = art::GetSounds().woodChops;
  // The chopping follows the animation: each step of the log's change hangs on a clip event, so
  // these names must match the ones that the clips fire.
  person.animator.OnEvent("OpenHandLog", [&uncle] { uncle.OpenHandLog(); });
  person.animator.OnEvent("OpenBigTreeRoot", [&uncle] { uncle.OpenBigTreeRoot(); });
  person.animator.OnEvent("Cutted", [&uncle] { uncle.Cutted(); });
  person.animator.OnEvent("CuttedLogReset", [&uncle] { uncle.CuttedLogReset(); });
  AddLogs(estate, uncle);
  AddUnclePanel(estate, uncle);
}

void AddGrandfather(Estate& estate, const DataNode& start) {
  const FamilySpots& spots = estate.town.farm.family;
  const WalkingPerson person = AddWalkingPerson(
      estate,
      {.role = Role::kGrandfather, .at = spots.grandfather, .tag = "grandfather", .name = "Grandfather"_t});
  Grandfather& grandfather = AddWorker<Grandfather>(person, spots.grandfather, start);
  grandfather.workPos = spots.mining;
  grandfather.mySource = person.voice;
  grandfather.hittedClips = art::GetSounds().pickaxe;
  person.animator.OnEvent("HitAxe", [&grandfather] { grandfather.HitAxe(); });
  AddGrandfatherPanel(estate, grandfather);
}

// She has no walker, so she skips AddWorker. Her stats sit in a plain FamilyMember, and
// MotherInLaw is a second component that points to it.
void AddMotherInLaw(Estate& estate, const DataNode& start) {
  const Person person = AddStandingPerson(estate, {.role = Role::kMotherInLaw,
                                                   .at = estate.town.farm.family.motherInLaw,
                                                   .tag = "motherinlaw",
                                                   .name = "Mother-in-law"_t,
                                                   .manner = art::Manner::kFeeding});
  person.Holding(Prop::kHay).Show();
  auto& mother = person.object.Add<MotherInLaw>();
  mother.member = AddMember<FamilyMember>(person, start);
  AddMotherPanel(estate, mother);
}

}  // namespace

void AddFamily(Estate& estate) {
  // Must come first, since AddMember reaches the list through the manager's Instance.
  estate.AddManager<FamilStatsManager>();
  const DataNode tuning = DataNode::Load(AssetPath("data/farm.toml"));
  // This order sets the save numbers: wife 0, son 1, uncle 2, grandfather 3, mother-in-law 4. A
  // new member belongs at the end, or older saves would give their stats to the wrong person.
  for (const auto add : {AddWife, AddSon, AddUncle, AddGrandfather, AddMotherInLaw})
    add(estate, tuning["family"]);
}

}  // namespace lanista::scenes
