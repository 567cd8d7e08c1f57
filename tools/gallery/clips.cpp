/*
 * Builds the exhibits that show animation clips: fighters, people at work or at leisure, animals
 * and the player's hands. A row or cell is a function that fills a world with its figures and sets
 * their animators going. Clips differ in length, so Perform() changes their speed until one pass
 * takes a second, and a moment in seconds is then also a share of the clip. The functions are
 * stored and run after the listing code has returned, so they capture by value.
 */
#include "art/animals/animals.h"
#include "art/motion/graphs.h"
#include "art/people/hands.h"
#include "art/people/people.h"
#include "engine/animation/animator_graph.h"
#include "exhibit.h"

namespace lanista::gallery {
namespace {

using namespace art;
using Names = std::vector<std::string>;

constexpr int kFrames = 10;
// Used both for where the foe stands and for the gap the attacker is told of, so the two agree.
constexpr float kFightingDistance = 2.2F;

// After the name come the eye and the point it looks at.
const View kFromAside{"side", {5.2F, 1.9F, 2.6F}, {0, 1.1F, 0.45F}, 33};
const View kFromAhead{"front", {2.6F, 1.7F, 4}, {0, 1.02F, 0.1F}, 30};
const View kFromLow{"low", {4.4F, 1.8F, 1.8F}, {0, 0.75F, 0}, 30};

// Holds the animator in the state, and fits one pass of its clip into a second.
void Perform(Animator& animator, const GraphPtr& graph, const std::string& state) {
  // Sets the conditions of all transitions into the state, so that the graph has reason to stay
  // there. If two of them want different values of one boolean, the later one wins.
  for (const AnimatorGraph::Transition& way : graph->transitions) {
    if (way.to != state) continue;
    for (const auto& [boolean, value] : way.when) animator.SetBool(boolean, value);
  }
  animator.Play(state, 0);
  // A clip of 2.5 seconds plays at speed 2.5, and one of 0.4 seconds is slowed to 0.4, so both
  // last one second. The graph must have a state of this name.
  animator.SetSpeed(graph->StateNamed(state).clip.length);
}

// The variant goes to the fighter alone; sword or spear and shield are the same for all variants.
Animator& AddArmed(Object& object, int variant, bool withSpear = false) {
  const Fighter fighter = AddFighter(object, variant);
  (withSpear ? fighter.wardrobe.spear : fighter.wardrobe.sword)[3]->Show();
  fighter.wardrobe.shield[5]->Show();
  return fighter.animator;
}

Exhibit Strips(std::string name, const View& view, std::vector<Build> rows) {
  return {
      .name = "clip-" + name, .views = {view}, .floor = true, .frames = kFrames, .cells = std::move(rows)};
}

std::vector<Build> Gladiator(const Names& states) {
  std::vector<Build> rows;
  for (const std::string& state : states) {
    // The state's name is copied into the function, since the list it comes from is gone by the
    // time the row is built.
    rows.push_back(
        [=](World& world) { Perform(AddArmed(world.Root().AddChild(), 1), GladiatorGraph(), state); });
  }
  return rows;
}

// Each attack at the moment of its event, against a foe.
Exhibit Blows() {
  Exhibit blows{
      .name = "clip-blows", .views = {{"side", {7, 1.8F, 2}, {0, 1, 1.1F}, 30}}, .floor = true, .warmUp = 1};
  // The first six cells use the sword and the last six the spear, through the same attacks: cell 8
  // is attack3 with the spear.
  for (int i = 0; i < 12; ++i) {
    blows.cells.push_back([i](World& world) {
      const std::string state = "attack" + std::to_string(i % 6 + 1);
      Animator& attacker = AddArmed(world.Root().AddChild(), 1, i >= 6);
      attacker.Play(state, 0);
      attacker.SetGap(kFightingDistance - (i >= 6 ? kSpearsExtraReach : 0));
      // The picture is taken after one second of warm-up, so playing at the event's time lands on
      // it: for an event at 0.8 seconds, speed 0.8 gets exactly that far. The attack's clip must
      // have at least one event.
      attacker.SetSpeed(GladiatorGraph()->StateNamed(state).clip.events.front().time);
      // Turned half round, so that the foe faces the attacker.
      AddArmed(world.Root().AddChild("foe", kForward * kFightingDistance, 180), 2).Play("guard", 0);
    });
  }
  return blows;
}

Build Working(Role role, const GraphPtr& graph, const std::string& state,
              const std::vector<Prop>& props = {}) {
  return [=](World& world) {
    const Figure figure = AddPerson(world.Root().AddChild(), role);
    for (Prop prop : props) figure.Holding(prop).Show();
    Perform(figure.animator, graph, state);
  };
}

// The range leaves out `end`, and the rows follow the order in which Manner declares its values.
std::vector<Build> Manners(Manner first, Manner end) {
  std::vector<Build> rows;
  for (auto manner = first; manner != end; manner = Manner(int(manner) + 1)) {
    rows.push_back([manner](World& world) {
      const Figure figure = AddPerson(world.Root().AddChild(), Role::kTownsman, int(manner), manner);
      if (manner == Manner::kStaff) figure.Holding(Prop::kStaff).Show();
      if (manner == Manner::kReading) figure.Holding(Prop::kScroll).Show();
      if (manner == Manner::kDrinking || manner == Manner::kSeatedDrinking) figure.Holding(Prop::kCup).Show();
      // The graph is chosen by manner, so the state "idle" stands for a different clip source from
      // row to row.
      Perform(figure.animator, PersonGraph(manner), "idle");
    });
  }
  return rows;
}

Exhibit Beast(const std::string& name, Animal animal, const GraphPtr& graph, float height) {
  std::vector<Build> rows;
  // Rows come from the graph itself, so a state added to it appears here without further work.
  for (const AnimatorGraph::State& state : graph->states) {
    rows.push_back(
        [=](World& world) { Perform(AddAnimal(world.Root().AddChild(), animal), graph, state.name); });
  }
  // Eye and target grow with the animal, which keeps it about the same size in the picture. For a
  // height of 1.5 the eye is at (5.4, 1.65, 2.25).
  return Strips(name, {"side", Vec3(3.6F, 1.1F, 1.5F) * height, Vec3(0, 0.45F, 0.15F) * height, 30},
                std::move(rows));
}

// A picture as the player sees it, part of the way through a clip.
Exhibit InHand(const std::string& state, float share, Object& (*held)(const Hands&)) {
  const Vec3 eyes{0, 1.7F, 0};
  const auto build = [=](World& world) {
    const Hands hands = AddHands(world.Root().AddChild("hands", eyes));
    // Without a getter the hands stay empty.
    if (held) held(hands).Show();
    Perform(hands.animator, HandsGraph(), state);
  };
  // The share serves as warm-up time: 0.45 stops 45% of the way through the clip. It also names
  // the view "45", which tells apart the pictures that share a state and so an exhibit name.
  return {
      "clip-hands-" + state, build, {{std::to_string(int(share * 100)), eyes, eyes + kForward}}, true, share};
}

void ListHands(Exhibits& all) {
  // The hits and the drink are caught at four moments; the items below get one picture, after the
  // full second.
  for (float share : {0.2F, 0.45F, 0.7F, 0.95F}) {
    all.push_back(InHand("buckethit", share, [](const Hands& hands) -> Object& { return hands.bucket; }));
    all.push_back(InHand("rodhit", share, [](const Hands& hands) -> Object& { return hands.rod; }));
    all.push_back(InHand("drink", share, [](const Hands& hands) -> Object& { return hands.drink; }));
  }
  all.push_back(InHand("sack", 1, [](const Hands& hands) -> Object& { return hands.sack; }));
  all.push_back(InHand("syringe", 1, [](const Hands& hands) -> Object& { return hands.syringe; }));
  all.push_back(InHand("bottle", 1, [](const Hands& hands) -> Object& { return hands.medicine; }));
}

const Wing kClips([](Exhibits& all) {
  using quadruped::Species;
  all.push_back(Strips("attacks", kFromAside,
                       Gladiator({"attack1", "attack2", "attack3", "attack4", "attack5", "attack6"})));
  all.push_back(Blows());
  all.push_back(
      Strips("reactions", kFromAside, Gladiator({"dodge", "dodgeshield", "hitted", "hitted2", "advance"})));
  all.push_back(Strips("taunts", kFromAhead, Gladiator({"guard", "taunt1", "taunt2", "victory"})));
  all.push_back(Strips("routine", kFromLow, Gladiator({"idle", "walk", "run", "rest", "wakeup", "toilet"})));
  all.push_back(
      Strips("training", kFromLow,
             Gladiator({"strength", "defense", "vitality1", "vitality2", "vitality3", "vitality4"})));
  all.push_back(Strips("work", kFromAside,
                       {Working(Role::kArchitect, ArchitectGraph(), "build", {Prop::kMallet}),
                        Working(Role::kBlacksmith, BlacksmithGraph(), "hammer", {Prop::kHammer}),
                        Working(Role::kUncle, UncleGraph(), "axe", {Prop::kAxe}),
                        Working(Role::kGrandfather, GrandfatherGraph(), "mine", {Prop::kPickaxe}),
                        Working(Role::kMotherInLaw, PersonGraph(), "die")}));
  all.push_back(Strips(
      "pastimes", kFromAhead,
      {Working(Role::kSon, SonGraph(), "flute", {Prop::kFlute}),
       Working(Role::kWife, WifeGraph(), "carry", {Prop::kYoke, Prop::kEggs}),
       Working(Role::kGambler, GamblerGraph(), "dice"), Working(Role::kHostess, HostessGraph(), "kiss")}));
  // These three ranges adjoin: one ends where the next begins, and the last runs to kCount. A
  // manner declared between kPlain and kCount therefore falls into one of them.
  all.push_back(Strips("manners-standing", kFromAhead, Manners(Manner::kPlain, Manner::kStaff)));
  all.push_back(Strips("manners-waiting", kFromAhead, Manners(Manner::kStaff, Manner::kSeatedTalking)));
  all.push_back(Strips("manners-lively", kFromAhead, Manners(Manner::kSeatedTalking, Manner::kCount)));
  all.push_back(Beast("animal-cow", Animal::kCow, QuadrupedGraph(Species::kCow), 1.5F));
  all.push_back(Beast("animal-sheep", Animal::kSheep, QuadrupedGraph(Species::kSheep), 0.9F));
  all.push_back(Beast("animal-camel", Animal::kCamel, QuadrupedGraph(Species::kCamel), 2.1F));
  all.push_back(Beast("animal-chicken", Animal::kChicken, ChickenGraph(), 0.5F));
  ListHands(all);
});

}  // namespace
}  // namespace lanista::gallery
