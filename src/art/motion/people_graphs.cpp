/*
 * Puts the clips of people together into graphs that game code drives by booleans and triggers.
 * `Person` gives the common base of idling, walking and dying, and the trades add their own states
 * to it. The gladiator is built separately from a daily routine and a fighting part, joined by
 * recalls that must come last. Plain people and gladiators share graphs built on first use, while
 * the other functions build a new one at each call.
 */
#include "art/motion/clips/clips.h"
#include "art/motion/graphs.h"
#include "art/motion/kit/graph_builder.h"

namespace lanista::art {
namespace {

using namespace clips;

GraphBuilder Person(Manner manner) {
  GraphBuilder graph(Idle(manner));
  graph.State("walk", Walk(manner)).Switch("walk", "idle", "walk");
  // The recall covers only idle and walk, the states there are so far. That is why `Worker`,
  // `WifeGraph` and `UncleGraph` link their own states to "die".
  graph.State("die", Die()).Recall("dead", "die", {}, 0.2F);
  return graph;
}

// Work that one trigger starts, and another ends. So does walking off.
GraphPtr Worker(Manner manner, const std::string& start, AnimationClip work, const std::string& stop) {
  return Person(manner)
      .State(start, std::move(work))
      .Link({.from = {"idle", "walk"}, .to = start, .trigger = start, .fade = 0.4F})
      .Link({.from = {start}, .to = "idle", .trigger = stop, .fade = 0.4F})
      .Link({.from = {start}, .to = "walk", .when = {{"walk"}}, .atEnd = true, .fade = 0.4F})
      .Link({.from = {start}, .to = "die", .trigger = "dead"})
      .Build();
}

void AddRoutine(GraphBuilder& graph) {
  graph.State("walk", Walk(Manner::kArmed)).State("run", Run());
  // Two links leave "run" when it turns false, to idle and to walk. Whichever is taken, the switch
  // on "walk" then settles the right one of the pair.
  graph.Switch("run", "idle", "run").Switch("run", "walk", "run").Switch("walk", "idle", "walk");

  // "wakeup" is a plain state and not an action, because getting up only fits someone lying down.
  // Its trigger is linked from "rest" and "sleep" alone.
  graph.Action("rest", LieDown(), 0.25F, "sleep").State("sleep", Sleep()).State("wakeup", GetUp());
  graph.Action("toilet", SitOnToilet(), 0.5F);
  graph.Link({.from = {"rest", "sleep"}, .to = "wakeup", .trigger = "wakeup"});
  // The same trigger ends sitting, but goes straight to idle without the clip for getting up from
  // the ground.
  graph.Link({.from = {"toilet"}, .to = "idle", .trigger = "wakeup", .fade = 0.5F});
  graph.Link({.from = {"wakeup"}, .to = "idle", .atEnd = true});
  // A sleeper who is sent off without being woken gets up rather than gliding away on his back.
  graph.Link({.from = {"sleep"}, .to = "wakeup", .when = {{"walk"}}});

  // The exercises name no state to follow, so they last until another trigger, such as "reset" or
  // "fight", calls the gladiator away.
  graph.Action("strength", StrikePost(), 0.4F).Action("defense", ParryPost(), 0.4F);
  graph.Action("vitality1", PushUps(), 0.8F).Action("vitality2", SitUps(), 0.8F);
  graph.Action("vitality3", Squats(), 0.4F).Action("vitality4", StarJumps(), 0.3F);
}

void AddFighting(GraphBuilder& graph) {
  graph.State("guard", Guard())
      .State("advance", GuardedWalk(kForward))
      .State("retreat", GuardedWalk(-kForward));
  graph.Link({.from = {"guard"}, .to = "advance", .when = {{"fightwalk"}}});
  graph.Link({.from = {"advance", "retreat"}, .to = "guard", .when = {{"fightwalk", false}}});
  // Moving in the guard is entered through "advance" whichever way it goes. With "fightwalk" true
  // and "fightforward" false the path is guard, advance, retreat.
  graph.Switch("fightforward", "retreat", "advance");

  const AnimatorGraph::State moves[] = {{"attack1", OverheadCut()}, {"attack2", ForehandSlash()},
                                        {"attack3", Thrust()},      {"attack4", BackhandSlash()},
                                        {"attack5", RisingStab()},  {"attack6", LeapingCut()},
                                        {"taunt1", BeatShield()},   {"taunt2", Roar()}};
  for (const auto& [name, clip] : moves) graph.Action(name, clip, 0.15F, "guard");
  // The blow has already landed when these start, so they cut in quickly.
  const AnimatorGraph::State reactions[] = {
      {"dodge", Dodge()}, {"dodgeshield", Block()}, {"hitted", HitInTheHead()}, {"hitted2", HitInTheBelly()}};
  for (const auto& [name, clip] : reactions) graph.Action(name, clip, 0.1F, "guard");
  graph.Action("victory", Victory(), 0.4F);
}

}  // namespace

GraphPtr PersonGraph(Manner manner) {
  // One graph for each manner, made together at the first call. `manner` is the index, so it must
  // be below `kCount`.
  static const auto graphs = [] {
    std::array<GraphPtr, size_t(Manner::kCount)> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = Person(Manner(i)).Build();
    return all;
  }();
  return graphs[size_t(manner)];
}

GraphPtr GladiatorGraph() {
  static const GraphPtr shared = [] {
    GraphBuilder graph(Idle(Manner::kArmed));
    AddRoutine(graph);
    AddFighting(graph);
    // Recalls list the states present, so both follow the two parts above. A gladiator who is
    // advancing or retreating is already fighting and ignores "fight". "reset" passes over walking
    // and running, which their booleans end.
    return graph.Recall("fight", "guard", {"advance", "retreat"})
        .Recall("reset", "idle", {"walk", "run"}, 0.5F)
        .Build();
  }();
  return shared;
}

GraphPtr ArchitectGraph() { return Worker(Manner::kPlain, "build", Build(), "buildfinish"); }

GraphPtr BlacksmithGraph() { return Worker(Manner::kPlain, "hammer", Forge(), "reset"); }

GraphPtr SonGraph() { return Worker(Manner::kPlain, "flute", PlayFlute(), "reset"); }

GraphPtr GrandfatherGraph() { return Worker(Manner::kPlain, "mine", Mine(), "reset"); }

GraphPtr WifeGraph() {
  return Person(Manner::kPlain)
      .State("yoke", StandWithYoke())
      .State("carry", WalkWithYoke())
      .Switch("walk", "yoke", "carry")
      .Link({.from = {"idle", "walk"}, .to = "yoke", .trigger = "yoke", .fade = 0.3F})
      .Link({.from = {"yoke", "carry"}, .to = "idle", .trigger = "reset", .fade = 0.3F})
      .Link({.from = {"yoke", "carry"}, .to = "die", .trigger = "dead"})
      .Build();
}

GraphPtr UncleGraph() {
  return Person(Manner::kPlain)
      .State("axe", SplitLogs())
      .Switch("axe", "idle", "axe", 0.4F)
      .Link({.from = {"axe"}, .to = "die", .trigger = "dead"})
      .Build();
}

GraphPtr GamblerGraph() {
  return Person(Manner::kArmsCrossed).Action("dice", ThrowDie(), 0.25F, "idle").Build();
}

GraphPtr HostessGraph() {
  return Person(Manner::kHandsOnHips).Action("kiss", BlowKiss(), 0.3F, "idle").Build();
}

}  // namespace lanista::art
