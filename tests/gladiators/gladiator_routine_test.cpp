/*
 * Runs gladiators frame by frame through training, rest, toilet visits and outings, and watches
 * the places they occupy on the way. Tests give a man an order or change his needs, advance the
 * game until he reaches a state or some time has passed, and then check his gains and the isFull
 * flags of sheds, toilet, training pieces and idle spots. The closing soak test gives seven men
 * random orders over ten days and compares those flags with what the men hold after each frame.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "gladiators/routine/shed_manager.h"
#include "gladiators/routine/toilet.h"
#include "gladiators/routine/water_collider.h"
#include "gladiators/training/training_object.h"
#include "gladiators/training/training_registry.h"
#include "support/game.h"
#include "support/gladiators.h"

namespace lanista {
namespace {

using State = GladiatorEnum;

class GladiatorDay : public testing::Test {
 protected:
  static GladiatorHouse& Shed(size_t index) { return ShedManager::Instance->gladiatorHouses[index]; }
  static World& Scene() { return Toilet::Instance->GetWorld(); }
  static std::vector<TrainingObject*> Pieces() { return Scene().Root().GetInChildren<TrainingObject>(); }

  // Kind, quality and slot together pick the piece. The search result is dereferenced as it is, so
  // the combination must exist in the scene. Showing the piece is what brings it into use: until
  // then the registry reports no equipment.
  static TrainingObject& ShowPiece(MainStat kind, int quality = 1, int slot = 1) {
    const std::vector<TrainingObject*> pieces = Pieces();
    TrainingObject& piece = **std::ranges::find_if(pieces, [&](const TrainingObject* each) {
      return each->kind == kind && each->quality == quality && each->slotValue == slot;
    });
    piece.Owner().Show();
    return piece;
  }

  // Steps single frames, sixty to the second, and stops in the first one that finds him in the
  // state, so a brief state is not skipped. Returns true without stepping if he is already there.
  bool Reaches(const Gladiator& man, State state, int seconds = 60) {
    for (int frame = 0; frame < seconds * 60 && man.myEnum != state; ++frame) game.Step();
    return man.myEnum == state;
  }

  Game game;
};

TEST_F(GladiatorDay, EachKindOfTrainingGivesItsOwnGains) {
  // Quality changes the gain and the kind does not: both rows of quality 1 expect 21.8, while
  // qualities 4 and 5 expect 51 and 55.9.
  const struct {
    MainStat kind;
    int quality;
    float gain;
    const char* motion;
  } kCases[] = {{MainStat::kAgility, 1, 21.8F, "run"},
                {MainStat::kDefense, 4, 51, "defense"},
                {MainStat::kStrength, 5, 55.9F, "strength"},
                {MainStat::kVitality, 1, 21.8F, "vitality"}};
  // Men are recruited in row order, which is what lets the loops below match allGladiators[i] with
  // kCases[i].
  for (const auto& row : kCases) RecruitGladiator().StartTrain(ShowPiece(row.kind, row.quality), 1);
  // Long enough for all four to have arrived and be training, but too short for them to have
  // finished.
  game.Wait(30);
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const std::string_view motion = GladiatorManager::Instance->allGladiators[i].myAnim->StateName();
    EXPECT_TRUE(motion.starts_with(kCases[i].motion)) << motion;
  }
  game.Wait(50);

  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Gladiator& man = GladiatorManager::Instance->allGladiators[i];
    EXPECT_EQ(man.myEnum, State::Idle);
    EXPECT_NEAR(man.Count(kCases[i].kind), kCases[i].gain, 0.1) << i;
    EXPECT_NEAR(man.gladiatorStats->gladiatorExp, 24.5, 0.1);
    EXPECT_NEAR(man.gladiatorStats->currentStamina, 90.2, 0.1);
  }
  // Gladiator4 is the vitality trainee of the last row, whose training also adds to his strength
  // count.
  EXPECT_NEAR(game.Get<Gladiator>("Gladiator4").Count(MainStat::kStrength), 14.7, 0.1);
}

TEST_F(GladiatorDay, HeRisesOnTheSpotAndTrainsUntilHeIsSpent) {
  TrainingRegistry& registry = TrainingRegistryOf(MainStat::kStrength);
  EXPECT_FALSE(registry.HasATrainingEquipment());
  TrainingObject& piece = ShowPiece(MainStat::kStrength);
  // Experience and strength count both stand at 99, so the session tips strength from 15 to 16 and
  // his level to 3, where the type question falls due. A stamina of 7 cannot last four hours, so
  // he ends in rest.
  Gladiator& man = RecruitGladiator({.lvl = 2, .exp = 99, .mainStrength = 15, .stamina = 7});
  man.Count(MainStat::kStrength) = 99;
  man.StartTrain(piece, 4);
  // The piece is reserved when the order is given, before he gets there.
  EXPECT_EQ(registry.GetEmptyTrainingSlot(), nullptr);
  ASSERT_TRUE(Reaches(man, State::TrainStart));
  // Repeating the order for the piece he already holds must not be refused because that piece is
  // full, nor send him away for longer than a second.
  man.StartTrain(piece, 4);
  ASSERT_TRUE(Reaches(man, State::TrainStart, 1));

  ASSERT_TRUE(Reaches(man, State::Rest));
  EXPECT_EQ(man.gladiatorStats->damage, 16);
  EXPECT_EQ(man.Count(MainStat::kStrength), 0);
  EXPECT_TRUE(man.timeToSelectedGladiatorType);
  EXPECT_EQ(registry.GetEmptyTrainingSlot(), &piece);
}

// One shed is shown and the first recruit gets it, which leaves the ground to the second. In 10
// seconds the bed gives 11.5 stamina and 1 health, the ground 6 stamina and no health.
TEST_F(GladiatorDay, ABedRestsHimBetterThanTheGround) {
  Shed(0).Owner().Show();
  Gladiator& inBed = RecruitGladiator({.health = 50, .stamina = 5});
  Gladiator& onGround = RecruitGladiator({.health = 50, .stamina = 5});
  ASSERT_TRUE(Reaches(inBed, State::Rest));
  // The man on the ground may have begun resting earlier, so his gain is measured from this moment
  // instead of from the initial 5.
  const float groundStamina = onGround.gladiatorStats->currentStamina;
  game.Wait(10);
  EXPECT_NEAR(inBed.gladiatorStats->currentStamina, 16.5, 0.1);
  EXPECT_NEAR(inBed.gladiatorStats->currentHealth, 51, 0.1);
  EXPECT_NEAR(onGround.gladiatorStats->currentStamina - groundStamina, 6, 0.1);
  EXPECT_EQ(onGround.gladiatorStats->currentHealth, 50);
  EXPECT_TRUE(inBed.snoreSfx->IsShown());
}

TEST_F(GladiatorDay, WaterWakesHimAndWashesHisMessAway) {
  Gladiator& man = RecruitGladiator({.stamina = 5});
  // Makes the need due at once. The toilet is not shown in this test, so he leaves a mess where he
  // is.
  man.gladiatorPoop->poopTimer = 100;
  game.Do(R"(wait 1
             expect shown feces
             goto Gladiator1
             expect shown playerSleepInfoObj)");
  // The splash is a trigger placed on top of him, so waking and washing must both follow from
  // contact, without a direct call to WakeUp.
  Object& splash = Scene().Root().AddChild("Splash", man.Owner().Position());
  splash.Add<WaterCollider>();
  splash.Add<Collider>(Shape::Sphere(1), ColliderRole::kTrigger);
  game.Wait(1);
  EXPECT_EQ(man.myEnum, State::Idle);
  EXPECT_EQ(game.Find("feces"), nullptr);
}

TEST_F(GladiatorDay, WokenInAShedForTheToiletHeGoesAndFreesBoth) {
  Shed(0).Owner().Show();
  Toilet::Instance->Owner().Show();
  Gladiator& man = RecruitGladiator({.stamina = 5});
  ASSERT_TRUE(Reaches(man, State::Rest));
  man.gladiatorPoop->poopTimer = 100;
  ASSERT_TRUE(Reaches(man, State::ReadyToilet, 1));
  EXPECT_GE(man.gladiatorStats->happiness, 60);
  ASSERT_TRUE(Reaches(man, State::Idle, 12));
  // He may keep his shed during the errand, as CheckPlaces below allows, so both places are
  // checked only once he is idle again.
  EXPECT_FALSE(Shed(0).isFull);
  EXPECT_FALSE(Toilet::Instance->isFull);
}

TEST_F(GladiatorDay, HisPanelOpensAndHoldsHimUnlessHeIsBusy) {
  Toilet::Instance->Owner().Show();
  Gladiator& man = RecruitGladiator();
  game.Do(R"(goto Gladiator1
             press interact
             expect shown gladiatorPanel
             expect shown inventoryObj)");
  man.StartTrain(ShowPiece(MainStat::kAgility), 1);
  game.Wait(2);
  // The order was given while his panel is open, and he must still be standing on his idle spot.
  EXPECT_LT(Distance(man.Owner().Position(), man.myIdle->place.position), 0.1F);

  // Drops the waiting order before the panel closes; otherwise he could set off to train.
  man.StopTrain();
  game.Do("press escape\ngoto Gladiator1");
  man.ToiletTime();
  game.Do("press interact\nexpect hidden gladiatorPanel");
  EXPECT_EQ(game.Warning(), "Gladiator needs to go to the toilet");
}

TEST_F(GladiatorDay, NoErrandFollowsHimOnAnOuting) {
  Shed(0).Owner().Show();
  Toilet::Instance->Owner().Show();
  // Each round leaves for the dungeon from a different stage of an errand, where a pending step
  // could still move him or keep a place reserved.
  for (const State state : {State::ReadyBed, State::Rest, State::ReadyToilet, State::Toilet}) {
    Gladiator& man = RecruitGladiator({.stamina = 5});
    ASSERT_TRUE(Reaches(man, state == State::ReadyBed ? state : State::Rest));
    // In the Rest case he is woken and has to lie down again by himself. In the ReadyBed case the
    // call of nature comes on the way to bed, and he must still be found heading there afterwards.
    state == State::Rest ? man.WakeUp() : man.ToiletTime();
    ASSERT_TRUE(Reaches(man, state));
    game.Wait(1.5);
    man.GladiatorInDungeon();
    // The state is set by hand after the call, as the soak test does too. An errand left running
    // would overwrite it or move him within the next 10 seconds.
    man.myEnum = State::Dungeon;
    const Vec3 left = man.Owner().Position();
    game.Wait(10);
    EXPECT_EQ(man.myEnum, State::Dungeon);
    EXPECT_EQ(man.Owner().Position(), left);
    EXPECT_FALSE(Shed(0).isFull || Toilet::Instance->isFull);
    // Empties the school, so the next round's recruit is again the only one competing for the shed
    // and the toilet.
    man.GladiatorIsSelled();
  }
}

TEST_F(GladiatorDay, HeSurvivesALostDuelButNotALostTournamentOrAHopelessExpedition) {
  Gladiator& duellist = RecruitGladiator({.health = 0});
  Gladiator& champion = RecruitGladiator({.health = 0});
  Gladiator& explorer = RecruitGladiator({.health = 1});
  // The argument tells a tournament (true) from a duel (false). Both men come back with 0 health,
  // but only the duellist is kept, with his health set to 1.
  duellist.GladiatorIsBackArena(false);
  champion.GladiatorIsBackArena(true);
  explorer.GladiatorInDungeon();
  explorer.dungeonLevel = "hell";
  explorer.GladiatorIsBackInDungeon();

  EXPECT_EQ(GladiatorManager::Instance->Active(), std::vector{&duellist});
  EXPECT_EQ(duellist.gladiatorStats->currentHealth, 1);
  // One occupied idle spot means that the two lost men have given theirs up.
  EXPECT_EQ(std::ranges::count(IdleManager::Instance->allidles, true, &Idle::isFull), 1);
}

class GladiatorSoak : public GladiatorDay {
 protected:
  // A hidden man's turn is used to recruit, since his absence means there is room under the limit
  // of seven. A man in the dungeon is brought home first. The others draw from 0 to 13: five
  // values lead to training, three to tiredness, two to the toilet, and one each to stopping,
  // selling, waking and an expedition.
  void GiveOrder(Gladiator& man) {
    if (!man.Owner().IsShown()) return Enlist();
    if (man.myEnum == State::Dungeon) {
      man.myEnum = State::Idle;
      return man.GladiatorIsBackInDungeon();
    }
    switch (rng.IntExclusive(0, 14)) {
      case 0:
        return man.StopTrain();
      case 1:
        return man.GladiatorIsSelled();
      case 2:
        return man.WakeUp();
      case 3:
        man.GladiatorInDungeon(), man.myEnum = State::Dungeon;
        return;
      case 4:
      case 5:
        man.gladiatorPoop->poopTimer = 100;
        return;
      case 6:
      case 7:
      case 8:
        man.gladiatorStats->currentStamina = rng.Range(0, 69), man.rest = true;
        return;
      default:
        // With no free piece of the drawn kind, the order simply comes to nothing.
        if (TrainingObject* piece = TrainingRegistryOf(rng.Pick(kMainStats)).GetEmptyTrainingSlot())
          man.StartTrain(*piece, rng.IntInclusive(1, 4));
    }
  }

  // Clears the timer, so that a need left over in a reused place does not pass to the newcomer.
  void Enlist() { RecruitGladiator({.stamina = rng.IntInclusive(1, 100)}).gladiatorPoop->poopTimer = 0; }

  // Every place marked as full has exactly one holder, who is in a state that needs it.
  void CheckPlaces() {
    // A multiset keeps duplicates: two men holding one place count as 2, which can never equal a
    // flag worth 0 or 1. Null pointers go in as well but are not looked up.
    std::multiset<const void*> held;
    for (const Gladiator* man : GladiatorManager::Instance->allGladiators) {
      const State state = man->myEnum;
      const bool atToilet = state == State::Toilet || state == State::ReadyToilet;
      held.insert(
          {man->myIdle, man->gladiatorHouse, man->myTrainingObject, atToilet ? Toilet::Instance : nullptr});
      ASSERT_EQ(man->myTrainingObject != nullptr, man->IsTraining());
      // The idle spot stays his while he trains, sleeps or visits the toilet; being hidden or in
      // the dungeon gives it up.
      ASSERT_EQ(man->myIdle != nullptr, man->Owner().IsShown() && state != State::Dungeon);
      ASSERT_TRUE(!man->gladiatorHouse || atToilet || state == State::Rest || state == State::ReadyBed);
    }
    const auto agrees = [&](const auto* place) { return held.count(place) == size_t(place->isFull); };
    ASSERT_TRUE(agrees(Toilet::Instance));
    for (const Idle& spot : IdleManager::Instance->allidles) ASSERT_TRUE(agrees(&spot));
    ASSERT_TRUE(std::ranges::all_of(ShedManager::Instance->gladiatorHouses, agrees));
    ASSERT_TRUE(std::ranges::all_of(pieces, agrees));
  }

  // Tells whether he is in a state that has to end soon. An idle man counts only while more than
  // 0.2 from his spot, and training and rest are left out because they may rightly last long.
  static bool IsOnHisWay(const Gladiator& man) {
    if (!man.Owner().IsShown() || man.IsAway()) return false;
    if (man.myEnum == State::Idle) return Distance(man.Owner().Position(), man.myIdle->place.position) > 0.2F;
    return man.myEnum != State::TrainStart && man.myEnum != State::Rest;
  }

  // The fixed seed gives each run the same sequence of draws.
  Rng rng{6};
  // Collected once. The base class has already built the game by then, so the scene exists.
  const std::vector<TrainingObject*> pieces = Pieces();
};

TEST_F(GladiatorSoak, SevenUnderRandomOrdersNeverStickOrShareAPlace) {
  constexpr float kDaySeconds = 11 * 49;
  constexpr float kLongestWay = 50;
  Toilet::Instance->Owner().Show();
  for (int i = 0; i < 7; ++i) Enlist();
  std::set<State> seen;
  std::array<std::pair<State, float>, 7> underWay{};

  for (int day = 0; day < 10; ++day) {
    // The school grows as days pass: one more shed on each of the first seven days, and a new
    // piece of both kinds daily. Day 5, for example, shows quality 5 / 4 + 1 = 2 in slot 5 % 4 + 1
    // = 2.
    if (day < 7) Shed(size_t(day)).Owner().Show();
    for (const MainStat kind : {MainStat::kStrength, MainStat::kDefense})
      ShowPiece(kind, day / 4 + 1, day % 4 + 1);
    for (float clock = 0; clock < kDaySeconds;) {
      // The first 20 of every 100 game seconds run at normal speed and the rest fifteen times
      // faster, so a frame covers 0.05 or 0.75 game seconds. Movement has to work with both step
      // sizes.
      const float scale = std::fmod(clock, 100.0F) < 20 ? 1 : 15;
      const float seconds = scale / 20;
      Scene().SetTimeScale(scale);
      game.Frame(1.0F / 20);
      clock += seconds;
      for (size_t i = 0; i < underWay.size(); ++i) {
        Gladiator& man = GladiatorManager::Instance->allGladiators[i];
        auto& [state, lasted] = underWay[i];
        // std::exchange stores the new state and yields the old one. The time adds up only while
        // the state stays the same and he is on his way; otherwise it restarts at 0.
        lasted = std::exchange(state, man.myEnum) == man.myEnum && IsOnHisWay(man) ? lasted + seconds : 0;
        ASSERT_LT(lasted, kLongestWay) << man.Owner().Name() << " in state " << int(state);
        seen.insert(state);
        // Scaling the chance by the frame's length gives each man about one order per 40 game
        // seconds at either speed.
        if (rng.Chance(seconds / 40)) GiveOrder(man);
      }
      // A failed ASSERT leaves only the helper it stands in; this wrapper ends the test as well.
      ASSERT_NO_FATAL_FAILURE(CheckPlaces());
    }
    Scene().SetTimeScale(1);
    GladiatorManager::Instance->EndDay();
  }
  // Guards against a quiet run: the men must have passed through eight different states, or the
  // checks above prove little.
  EXPECT_EQ(seen.size(), 8U);
}

}  // namespace
}  // namespace lanista
