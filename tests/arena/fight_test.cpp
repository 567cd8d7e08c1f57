/*
 * Plays whole fights in the arena and checks their outcome, pay, sound, camera and footwork. A
 * fight starts either from PlaceBet, with the bettor's fighters on both sides, or from SendOwn,
 * with the school's men in a duel or tournament. It is then stepped frame by frame until the exit
 * is offered, and LeaveAndExpectAnEmptyArena must follow before the next one on the same game.
 * Many tests gather counts or extremes over the frames and judge them at the end, with a lower
 * bound on the frames seen so that an empty run cannot pass.
 */
#include <algorithm>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "arena/betting/bettor_panel.h"
#include "arena/betting/gladiator_bet_manager.h"
#include "arena/calendar/duel_manager.h"
#include "arena/calendar/fight_panel.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiator_random_item.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_hud.h"
#include "arena/stage/arena_manager.h"
#include "art/motion/skeletons.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/display_settings.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "foundation/quests/quest_steps.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"
#include "player/panels/player_controller.h"
#include "support/game.h"
#include "support/gladiators.h"

namespace lanista {
namespace {

constexpr float kHeadHeight = 1.9F;

// Whether, seen from the camera, the body of `front` covers the chest of `behind`.
bool Hides(const Camera& camera, const EnemyGladiator& front, const EnemyGladiator& behind) {
  // Screen y grows downwards, so a head has a smaller y than the feet, and z is the depth. A man
  // without a screen position hides nobody, and the one behind must be at least 1 deeper. One who
  // measures 240 from head to feet covers 40 to either side of his middle.
  const std::optional<Vec3> chest = camera.WorldToScreen(behind.Owner().Position() + kUp * 1.2F);
  const std::optional<Vec3> head = camera.WorldToScreen(front.Owner().Position() + kUp * kHeadHeight);
  const std::optional<Vec3> feet = camera.WorldToScreen(front.Owner().Position());
  if (!chest || !head || !feet || chest->z < head->z + 1) return false;
  // A man is about a third as broad as he is tall.
  const float halfBreadth = (feet->y - head->y) / 6;
  return chest->y > head->y && chest->y < feet->y && std::abs(chest->x - head->x) < halfBreadth;
}

Rect Screen(World& world) {
  const Resolution size = world.GetServices().display.screen;
  return {Vec2(0), Vec2(float(size.width), float(size.height))};
}

// Always stakes 100 and starts the fight, so the purse must be filled beforehand. The slider's
// maximum is raised before the value, which then lies within the range.
void PlaceBet(int sizeOfA, int sizeOfB, bool onA) {
  BettorPanel& book = *BettorPanel::Instance;
  book.SetUI(sizeOfA, sizeOfB);
  onA ? book.SelectTeamA() : book.SelectTeamB();
  book.betSlider->SetMax(100);
  book.betSlider->SetValue(100);
  book.Bet();
}

// Sends the first `count` men of the school, recruiting if there are too few; those from earlier
// rounds are used again. Bets are cleared and both sides sized before the men are told to go, and
// Watch comes last, once everyone is on his way. Full health evens out wounds from earlier fights.
// The men come back in the order of the school's list.
std::vector<Gladiator*> SendOwn(int count, int opponents, bool tournament) {
  while (int(GladiatorManager::Instance->Active().size()) < count) RecruitGladiator({.mainStrength = 20});
  std::vector<Gladiator*> chosen = GladiatorManager::Instance->Active();
  chosen.resize(size_t(count));
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  fights.DeSelectTeamBets();
  fights.SetAiTeamSize(opponents);
  fights.SetMyGladiatorSize(chosen);
  for (Gladiator* man : chosen) {
    man->gladiatorStats->currentHealth = 100;
    tournament ? man->TournamentFightTime() : man->DuelFightTime();
  }
  ArenaManager::Instance->Watch();
  return chosen;
}

// Those of both sides who still stand on the sand.
std::vector<const EnemyGladiator*> OnTheSand(const GladiatorvsManager& fights) {
  std::vector<const EnemyGladiator*> standing;
  for (const std::vector<EnemyGladiator*>* side : {&fights.myGladiator, &fights.enemyGladiator}) {
    for (const EnemyGladiator* body : *side) {
      // Leaves out tournament opponents still waiting their turn and anyone 13 or more from the
      // centre, who has not yet come through the gate.
      if (body->fightEnums != FightEnum::TournamentWait && Length(Flat(body->Owner().Position())) < 13)
        standing.push_back(body);
    }
  }
  return standing;
}

class Fight : public testing::Test {
 protected:
  // Fresh fighters on both sides, and a full stake on one of them, four against four.
  void BetOnANewFight(bool onA) {
    GladiatorBetManager::Instance->SetRandomVsGladiator();
    game.SetMoney(1000);
    PlaceBet(4, 4, onA);
  }

  // Runs until a while after the exit is offered. Gives how many times money came in.
  int WatchToTheEnd() {
    // Runs at six times the speed and leaves it so; a test that needs normal time afterwards must
    // set it back. Counts the frames on which the purse changed. The 30 further frames after the
    // exit appears would catch a second payment, and 303 seconds is the limit at which a fight
    // that does not end fails the test.
    const double start = world.Time();
    int payments = 0;
    world.SetTimeScale(6);
    for (int framesAfter = 0; framesAfter < 30 && world.Time() - start < 303;) {
      const float before = game.Money();
      game.Step();
      payments += game.Money() != before;
      framesAfter += fights.exitBattleInfo->IsShown();
    }
    EXPECT_LT(world.Time() - start, 303);
    return payments;
  }

  // Leaves by the button and checks that nothing of the fight is left over: no flags, no blood, no
  // visible or marked body. Bodies are used again, so they must also be back at 100 health or
  // more, and the school's men must be home and out of their fighting bodies.
  void LeaveAndExpectAnEmptyArena() {
    game.Do("press exitbattlebtn");
    game.Step(2);
    EXPECT_FALSE(ArenaManager::Instance->IsWatched() || ArenaManager::Instance->arenaCivils->IsShown());
    EXPECT_FALSE(fights.exitBattleInfo->IsShown() || fights.arenaHudObj->IsShown());
    EXPECT_FALSE(PlayerController::Instance->freezed || fights.win || fights.duelWin || fights.tournamentVs);
    EXPECT_TRUE(world.FindAllWithTag("bloodfx").empty());
    for (const EnemyGladiator* body : fights.readyGladiator) {
      EXPECT_FALSE(body->Owner().IsShown() || body->dead || body->victory || body->poison ||
                   body->selectedBet);
      EXPECT_GE(body->gladiatorStats->currentHealth, 100);
    }
    for (const Gladiator* man : GladiatorManager::Instance->Active())
      EXPECT_FALSE(man->IsAway() || man->myEnemy->IsEnabled() || man->myEnemy->dead);
  }

  // Comes first because the references below are taken from instances that exist only once the
  // game has been built.
  Game game;
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  BettorPanel& book = *BettorPanel::Instance;
  World& world = fights.GetWorld();
};

TEST_F(Fight, OfEveryKindAndSizeEndsPaysAtMostOnceAndLeavesTheArenaReady) {
  int duelsWon = 0;
  int tournamentsWon = 0;
  // Four kinds take turns: rounds 0 and 2 of each four are bets on A and on B, 1 is a tournament
  // and 3 a duel. Stops at the first round that fails, as later ones would build on a broken
  // arena.
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const int turn = round / 4;
    GladiatorBetManager::Instance->SetRandomVsGladiator();
    game.SetMoney(1000);
    const bool isBet = round % 2 == 0;
    const bool onA = round % 4 == 0;
    if (isBet) {
      // Dividing as well as taking the remainder walks through all pairs of sizes: 16 turns cover
      // 1 to 4 against 1 to 4. For a duel, round 23 is turn 5, which sends 1 + 5 % 3 = 3 men
      // against 1 + 5 / 3 % 3 = 2.
      PlaceBet(1 + turn % 4, 1 + turn / 4 % 4, onA);
    } else {
      const bool tournament = round % 4 == 1;
      SendOwn(1 + turn % 3, tournament ? 3 : 1 + turn / 3 % 3, tournament);
    }
    // Read before the fight, while the odds of this bet stand. At odds of 1.5 the stake of 100
    // returns 150, and the purse ends at 900 + 150 = 1050.
    const float payout = std::trunc(100 * book.selectedBetValue);
    const int payments = WatchToTheEnd();
    EXPECT_LE(payments, 1);
    // Team A fights from the enemy's list and team B from the school's. Without a bet onA is
    // false, so the backed side is then the school. The fallen drop out of these lists, so a list
    // that is not empty means survivors.
    const bool backedSideStands = !(onA ? fights.enemyGladiator : fights.myGladiator).empty();
    const bool otherSideStands = !(onA ? fights.myGladiator : fights.enemyGladiator).empty();
    if (isBet && backedSideStands) {
      EXPECT_EQ(game.Money(), 900 + payout);
    } else if (otherSideStands) {
      // Covers a lost bet as well as a lost duel or tournament. If both lists are empty, only the
      // limit of one payment above applies.
      EXPECT_EQ(payments, 0);
    } else if (backedSideStands && fights.tournamentVs) {
      EXPECT_EQ(payments, 1);
      ++tournamentsWon;
    } else if (backedSideStands) {
      // A duel's prize may hold no money.
      duelsWon += payments;
    }
    LeaveAndExpectAnEmptyArena();
  }
  // Random outcomes could skip these branches altogether; this makes sure that both kinds of win
  // were met.
  EXPECT_GT(duelsWon, 0);
  EXPECT_GT(tournamentsWon, 0);
}

TEST_F(Fight, WhenTheLastTwoFallTogetherThereIsAWayOutAndNoPay) {
  PlaceBet(1, 1, true);
  game.Wait(2);
  // Both are felled before another frame runs, so the game sees the two deaths at once.
  fights.enemySlots[0]->gladiatorStats->currentHealth = 0;
  fights.mySlots[0]->gladiatorStats->currentHealth = 0;
  // Taken after the stake was paid, so neither a win nor a refund may change it.
  const float money = game.Money();
  game.Wait(0.1);
  LeaveAndExpectAnEmptyArena();
  // Waits on after leaving, in case something delayed by the double death still pays or brings
  // back the HUD.
  game.Wait(10);
  EXPECT_EQ(game.Money(), money);
  EXPECT_FALSE(fights.arenaHudObj->IsShown());
}

// The HUD calls an opponent what the duel panel called him; the bettor's fighters have no names to keep.
TEST_F(Fight, TheHudNamesOpponentsAsTheDuelPanelDid) {
  game.Do(
      "recruit 1\ngoto warsign\npress interact\nclick EnterDuelBtn\nclick SelectGladiator1\n"
      "click DuelButton\nawait shown arenaHudObj");
  const ArenaHud& hud = *world.FindAll<ArenaHud>().front();
  // Copied by reference from the panel, so the name must still be there when the fight has begun.
  const std::string& carded = DuelManager::Instance->duelPanel->duelObject[0].randomName;
  ASSERT_FALSE(carded.empty());
  EXPECT_EQ(hud.leftGladiatorObj[0].name->Text(), carded);
  // The duel has to be finished and left before a bet can take over the arena and its HUD.
  WatchToTheEnd();
  LeaveAndExpectAnEmptyArena();

  PlaceBet(1, 1, true);
  game.Do("await shown arenaHudObj");
  EXPECT_EQ(hud.leftGladiatorObj[0].name->Text(), "I");
}

TEST_F(Fight, TournamentOpponentsLeaveTheirCellsOneByOne) {
  const EnemyGladiator& own = *SendOwn(1, 3, true).front()->myEnemy;
  // At each turn one opponent is out on the sand and those after him are still beyond 15, in their
  // cells. Our man is healed so that he lasts through all three, and the current opponent is
  // felled to bring on the next.
  for (size_t turn = 0; turn < 3; ++turn) {
    game.Wait(10);
    EnemyGladiator& opponent = fights.readyGladiator[turn];
    EXPECT_EQ(own.enemy, &opponent);
    EXPECT_LT(Length(opponent.Owner().Position()), 14);
    for (size_t later = turn + 1; later < 3; ++later)
      EXPECT_GT(Length(fights.readyGladiator[later].Owner().Position()), 15);
    own.gladiatorStats->currentHealth = 100;
    opponent.gladiatorStats->currentHealth = 0;
  }
  game.Wait(3.2);
  EXPECT_TRUE(own.victory);
}

TEST_F(Fight, ARandomFightersPointsAndArmourMatchHisStats) {
  const EnemyGladiator& body = fights.readyGladiator[5];
  const GladiatorStats& stats = *body.gladiatorStats;
  // Gives 1 below the middle, 2 from there and topPoints from the top on. A damage of 35 is worth
  // 2 points, one of 40 is worth 9.
  const auto points = [](float value, float middle, float top, int topPoints = 3) {
    return value >= top ? topPoints : (value >= middle ? 2 : 1);
  };
  for (int i = 0; i < 300; ++i) {
    body.gladiatorRandomItem->SetRandomWeapon();
    int sum = points(stats.damage, 30, 40, 9) + points(stats.weaponDefense, 7, 15) +
              points(stats.defense, 7, 15, 6);
    for (const float chance : {stats.critical, stats.poisoning, stats.stun, stats.lifeSteal})
      sum += points(chance, 10, 20);
    // The tiers of health overlap.
    const int forHealth = body.gladiatorRandomItem->_randomPowerPoint - sum;
    // What the other stats do not explain must come from health, and one value can belong to two
    // tiers: 115 may be worth 2 or 3 points, 100 may be worth 1 or 2, while 120 must be worth 3.
    EXPECT_GE(forHealth, points(stats.maxHealth, 101, 120));
    EXPECT_LE(forHealth, stats.maxHealth >= 110 ? 3 : 2);
    const int chest = body.changeGladiatorStyle->chestSelected;
    // The bounds share their ends: chest 5 suits light or middling armour, chest 10 middling or
    // heavy.
    EXPECT_TRUE(stats.defense >= 15 ? chest >= 10
                                    : (stats.defense >= 7 ? chest >= 5 && chest <= 10 : chest <= 5));
    const float rolled = stats.maxHealth;
    // Coming on stage must start him at the health just rolled, not at what he had left before.
    body.Owner().Show();
    game.Step();
    EXPECT_EQ(stats.currentHealth, rolled);
  }
}

TEST_F(Fight, TheBettorTakesOneBetADayAndNoMoreThanThePurseHolds) {
  game.store.Set(keys::kQuestNumber, 4);
  game.Do("goto bettor\npress interact");
  // The slider is capped at 3000, stops at 0 when the purse is in debt, and offers whole coins
  // only: 2500.5 allows 2500. The step lets the panel take in the new purse.
  for (const auto& [money, most] : {std::pair{10000.0F, 3000.0F}, {-5, 0}, {2500.5F, 2500}}) {
    game.SetMoney(money);
    game.Step();
    EXPECT_EQ(book.betSlider->Max(), most);
  }
  game.Do("slide betSlider 2500");
  // With a stake but no team chosen, the button must not be clickable.
  EXPECT_THROW(game.Do("click Bet"), DriveError);
  game.Do("click SelectTeamB\nclick Bet");
  EXPECT_EQ(game.Money(), 0.5F);
  EXPECT_TRUE(quest::kBet.IsComplete(game.store));
  WatchToTheEnd();
  // WatchToTheEnd left time running six times as fast, and the walk to the bettor and the waits
  // below are meant at normal speed.
  world.SetTimeScale(1);
  LeaveAndExpectAnEmptyArena();

  game.Do("goto bettor\npress interact\nwait 0.3");
  EXPECT_EQ(game.Warning(), "There will be no more gladiator fights today");
  EXPECT_FALSE(game.IsShown("bettorPanel"));
  // A night clears the day's limit.
  game.Sleep();
  EXPECT_FALSE(fights.betFinishToday);
}

TEST_F(Fight, TheFreeCameraFliesButStaysOverTheSand) {
  PlaceBet(1, 1, true);
  game.Wait(12);
  game.Do("key F");
  const Object& camera = game.GetShown("freeCamera");
  for (const Key key : {Key::kS, Key::kQ, Key::kW, Key::kE}) {
    // Each key is held for 5 seconds, long enough to run into a limit if there were none. The
    // camera must have moved, yet stay within 15.2 of the centre and, by the 6 within 6, at a
    // height of 0 to 12.
    const Vec3 before = camera.Position();
    fights.Input().FeedKey(key, true);
    game.Wait(5);
    // Let go, or it would pull against the next key.
    fights.Input().FeedKey(key, false);
    EXPECT_GT(Distance(camera.Position(), before), 0.5F);
    EXPECT_LT(Length(Flat(camera.Position())), 15.2F);
    EXPECT_NEAR(camera.Position().y, 6, 6);
  }
  // However hard the wheel is turned, it stops short of what is ahead or behind.
  for (const float notches : {400.0F, -400.0F}) {
    fights.Input().FeedWheel(notches);
    game.Step();
    EXPECT_LT(Length(Flat(camera.Position())), 15.2F);
    EXPECT_NEAR(camera.Position().y, 6, 6);
  }
}

TEST_F(Fight, TheMarkersHangOverTheHeadAsHeLungesAndCrouches) {
  SendOwn(1, 1, false);
  const Camera& camera = *Camera::Main(world);
  int seen = 0;
  float furthest = 0;
  for (int frame = 0; frame < 3000 && !fights.exitBattleInfo->IsShown(); ++frame) {
    game.Step();
    for (const EnemyGladiator* body : fights.mySlots) {
      if (!body || !body->yourGladiatorInfo->IsShown()) continue;
      const Rig& rig = *body->Owner().GetInChildren<Rig>().front();
      // Measured from the head bone and not from where he stands, since a lunge or crouch moves
      // the head while his feet stay.
      const std::optional<Vec3> head = camera.WorldToScreen(rig.BonePosition(art::human::kHead));
      if (!head) continue;
      const Rect laurel = body->yourGladiatorInfo->Get<Widget>()->ScreenRect();
      // Left out while a plate of the screen lies over it.
      if (laurel.size.x <= 0) continue;
      furthest = std::max(furthest, std::abs(laurel.Center().x - head->x));
      // The lower edge of the laurel must lie above the head, and on the screen above means a
      // smaller y.
      EXPECT_LT(laurel.End().y, head->y);
      ++seen;
    }
  }
  // Makes sure that the marker was really seen often enough for the largest offset to mean
  // something.
  EXPECT_GT(seen, 500);
  EXPECT_LT(furthest, 12);
}

TEST_F(Fight, ABlowSoundsOfWhatStruckWhereAndRingsOneBell) {
  SendOwn(1, 1, false);
  // By 14 seconds both are out on the sand and the blows can be dealt by hand.
  game.Wait(14);
  EnemyGladiator& ours = *fights.mySlots.front();
  EnemyGladiator& theirs = *fights.enemySlots.front();
  struct Case {
    WeaponType weapon;
    bool blocked;
    int thuds, rings;
  };
  // A bare fist gives a thud on body or shield and rings on neither. A sword in the body gives
  // both sounds, an axe caught on the shield only the ring.
  const Case cases[] = {{WeaponType::kNone, false, 1, 0},
                        {WeaponType::kSword, false, 1, 1},
                        {WeaponType::kNone, true, 1, 0},
                        {WeaponType::kAxe, true, 0, 1}};
  const std::vector<Object*>& shields = theirs.changeGladiatorWeapon->shield;
  for (const Case& blow : cases) {
    ours.weaponType = blow.weapon;
    // The swing before it: a fist's is softer than a weapon's.
    AudioOf(world).ClearLog();
    ours.SwingAnimationEvent();
    ASSERT_EQ(AudioOf(world).Log().size(), 1U);
    EXPECT_EQ(AudioOf(world).Log()[0].volume < 1, blow.weapon == WeaponType::kNone);
    // Puts up exactly one of the shields: slot 1 where the blow is to be caught, slot 0 where it
    // is to land.
    for (Object* shield : shields) shield->SetActive(false);
    shields[blow.blocked ? 1 : 0]->SetActive(true);
    const auto heard = [&](std::string_view clip) {
      return std::ranges::count_if(AudioOf(world).Log(),
                                   [&](const auto& played) { return played.name.starts_with(clip); });
    };
    // Until the blow lands, or is caught on the shield.
    for (int tries = 0; tries < 100; ++tries) {
      AudioOf(world).ClearLog();
      theirs.blockHud->Hide();
      theirs.Hitted(ours);
      // Chance may turn a blow aside, so it is struck again until the wanted outcome comes, up to
      // 100 times. The log and the sign are cleared before each try, so what remains is the sound
      // of the last blow alone.
      if (blow.blocked ? theirs.blockHud->IsShown() : heard("humanhit") > 0) break;
    }
    EXPECT_EQ(heard("humanhit"), blow.thuds) << int(blow.weapon) << blow.blocked;
    EXPECT_EQ(heard(blow.blocked ? "swordhitshield" : "swordhitbody"), blow.rings)
        << int(blow.weapon) << blow.blocked;
  }

  // A blow that stuns, poisons and strikes hard rings the bell once.
  shields[0]->SetActive(true);
  shields[1]->SetActive(false);
  // At 100 each of the three effects comes with every blow that lands.
  ours.gladiatorStats->stun = ours.gladiatorStats->poisoning = ours.gladiatorStats->critical = 100;
  // Strikes at least once even if the sign is still up from an earlier blow, then goes on until a
  // critical shows.
  for (int tries = 0; tries == 0 || (tries < 100 && !theirs.criticHud->IsShown()); ++tries) {
    AudioOf(world).ClearLog();
    theirs.Hitted(ours);
  }
  EXPECT_EQ(std::ranges::count(AudioOf(world).Log(), std::string("stunsfx"), &AudioSystem::Played::name), 1);
}

TEST_F(Fight, TheCameraShowsTheStandsUntilTheGatesToTheSandOpenAndThenMeetsTheSchoolThere) {
  SendOwn(1, 1, false);
  const Camera& camera = *Camera::Main(world);
  const Object& ours = fights.mySlots.front()->Owner();
  float closest = 1e9F;
  // Stops a tenth of a second short of the gates, so the cut that comes with them is not counted.
  while (fights.SecondsSinceStart() < GladiatorvsManager::kInnerGatesSeconds - 0.1F) {
    game.Step();
    closest = std::min(closest, Distance(camera.Owner().Position(), ours.Position()));
  }
  // The nearest approach over the whole walk counts, so even one early frame close to our man
  // would fail.
  EXPECT_GT(closest, 12);
  game.Wait(2);
  EXPECT_LT(Distance(camera.Owner().Position(), ours.Position()), 8);
}

// From behind the school's man, the other coming on beyond him, both in the picture and neither far off.
TEST_F(Fight, AsTheyCloseOnEachOtherTheCameraFollowsTheSchoolsManFromBehind) {
  SendOwn(1, 1, false);
  const Camera& camera = *Camera::Main(world);
  const Rect screen = Screen(world);
  const EnemyGladiator& ours = *fights.mySlots.front();
  const EnemyGladiator& theirs = *fights.enemySlots.front();
  // Waits until 14 seconds from the fight's start, whatever time the setup has taken.
  game.Wait(14 - fights.SecondsSinceStart());
  int frames = 0;
  for (; Distance(ours.Owner().Position(), theirs.Owner().Position()) > 7 && frames < 600; ++frames) {
    game.Step();
    const Vec3 eye = camera.Owner().Position();
    for (const EnemyGladiator* body : {&ours, &theirs}) {
      const std::optional<Vec3> chest = camera.WorldToScreen(body->Owner().Position() + kUp * 1.2F);
      // Asserted in every frame of the approach, so the test stops at the first one that loses
      // either man, and names it.
      ASSERT_TRUE(chest && screen.Contains(Vec2(*chest))) << frames;
    }
    ASSERT_LT(Distance(eye, ours.Owner().Position()), 8) << frames;
    // Nearer to our man than to his foe: together with both being in the picture, this puts the
    // camera on his side.
    ASSERT_LT(Distance(eye, ours.Owner().Position()), Distance(eye, theirs.Owner().Position())) << frames;
  }
  // Had they already stood within 7 of each other, the loop would have checked nothing.
  EXPECT_GT(frames, 30);
}

// Nor is the school's man who fell left out while his foe salutes.
TEST_F(Fight, WhenTheSchoolLosesTheFallenStayInThePicture) {
  const Rect screen = Screen(world);
  int outside = 0;
  for (int round = 0; round < 4; ++round) {
    // The same two bodies meet in four directions from the centre, a quarter turn apart.
    SendOwn(1, 1, false);
    EnemyGladiator& winner = *fights.enemySlots.front();
    EnemyGladiator& fallen = *fights.mySlots.front();
    winner.gladiatorStats->damage = 150;
    const Camera& camera = *Camera::Main(world);
    // Far from where the winners salute, whom they leave behind.
    game.Wait(14 - fights.SecondsSinceStart());
    // Round 0 puts the fallen man 7 out along z, round 1 a quarter turn further, and so on. The
    // winner starts 2 beside him, within quick reach.
    const Vec3 far = Yaw(90.0F * float(round)) * Vec3(0, 0, 7);
    fallen.myAgent->Warp(far);
    winner.myAgent->Warp(far + Vec3(2, 0, 0));
    // One point, not zero, so that the foe's blow kills him and the fight ends as a real defeat.
    fallen.gladiatorStats->currentHealth = 1;
    while (!fights.exitBattleInfo->IsShown()) game.Step();
    ASSERT_FALSE(fights.duelWin);
    for (int frame = 0; frame < 8 * 60; ++frame) {
      game.Step();
      const std::optional<Vec3> hips = camera.WorldToScreen(fallen.myHips->Position());
      // The first 60 frames are left to the camera to find its place. Follows the hips because
      // they go down with the body.
      outside += frame >= 60 && !(hips && screen.Contains(Vec2(*hips)));
    }
    EXPECT_EQ(winner.fightEnums, FightEnum::Victory);
    LeaveAndExpectAnEmptyArena();
    game.Sleep();
  }
  EXPECT_EQ(outside, 0);
}

// Nor is it drawn over the wall, or over the arch of the gate, while he waits in the tunnel.
TEST_F(Fight, TheSchoolsLaurelIsSeenOnlyOnceHisGateOpens) {
  SendOwn(1, 1, false);
  // A screen rectangle without width means that the marker is not drawn.
  const Widget& laurel = *fights.mySlots.front()->yourGladiatorInfo->Get<Widget>();
  int seen = 0;
  // Looks at every frame of the wait in the tunnel, since even a single one with the laurel would
  // be seen as a flicker.
  while (fights.SecondsSinceStart() < GladiatorvsManager::kInnerGatesSeconds) {
    game.Step();
    seen += laurel.ScreenRect().size.x > 0;
  }
  EXPECT_EQ(seen, 0);
  game.Wait(10 - fights.SecondsSinceStart());
  // The counterpart: a marker that simply stayed away would pass the first half.
  EXPECT_GT(laurel.ScreenRect().size.x, 0);
}

TEST_F(Fight, TheStandsRoarAsTheFightersComeOutAndSettleAsTheySetTo) {
  SendOwn(1, 1, false);
  const AudioSource& crowd = *ArenaManager::Instance->crowdVoice;
  const float murmur = ArenaManager::Instance->crowdVolume;
  std::vector<float> heard;
  // Listens at 2 seconds, before they come out, at 7, as they step onto the sand, and at 16, in
  // the fight. The waits are counted from the fight's start, so they do not add up their errors.
  for (const double at : {2, 7, 16}) {
    game.Wait(at - fights.SecondsSinceStart());
    heard.push_back(crowd.settings.volume);
  }
  EXPECT_EQ(heard[0], murmur);
  EXPECT_GT(heard[1], 1.5F * murmur);
  // Must be back at exactly the murmur, not merely near it.
  EXPECT_EQ(heard[2], murmur);
}

TEST_F(Fight, InAMeleeOneWhoStandsCloseToTheCameraSeldomHidesAnother) {
  int frames = 0;
  int hidden = 0;
  for (int round = 0; round < 8; ++round) {
    BetOnANewFight(round % 2 == 0);
    game.Wait(14);
    const Camera& camera = *Camera::Main(world);
    for (int frame = 0; frame < 20000 && !fights.exitBattleInfo->IsShown(); ++frame) {
      game.Step();
      std::vector<const EnemyGladiator*> standing;
      // Goes through both sides, since a comrade can hide a man as well as a foe can.
      for (const EnemyGladiator* body : fights.readyGladiator)
        if (body->Owner().IsShown() && !body->dead) standing.push_back(body);
      ++frames;
      // Adds at most 1 a frame, however many are hidden, so the result can be read as a share of
      // the frames. Only someone within 6 of the camera counts as being in the way.
      hidden += std::ranges::any_of(standing, [&](const EnemyGladiator* front) {
        return Distance(camera.Owner().Position(), front->Owner().Position()) < 6 &&
               std::ranges::any_of(standing, [&](const EnemyGladiator* behind) {
                 return behind != front && Hides(camera, *front, *behind);
               });
      });
    }
    LeaveAndExpectAnEmptyArena();
  }
  ASSERT_GT(frames, 1000);
  // Framed by breadth alone, one in three.
  EXPECT_LT(hidden, frames / 6);
}

TEST_F(Fight, TheWinnersStandAboveThePrizeWithinAMomentOfTheirWin) {
  // Three against one makes the win all but sure, and the assertion below stops the test if it
  // does not come.
  SendOwn(3, 1, false);
  while (!fights.exitBattleInfo->IsShown()) game.Step();
  ASSERT_TRUE(fights.duelWin);
  const Camera& camera = *Camera::Main(world);
  // Taken once, as soon as the panel is up; its upper edge is the line that no winner's feet may
  // fall below.
  const Rect prize = game.GetShown("winArenaPanel").Get<Widget>()->ScreenRect();
  int covered = 0;
  for (int frame = 0; frame < 180; ++frame) {
    game.Step();
    for (const EnemyGladiator* winner : fights.myGladiator) {
      const std::optional<Vec3> feet = camera.WorldToScreen(winner->Owner().Position());
      // Allows the camera 20 frames to settle. Feet with a larger y than the panel's edge are
      // hidden behind it.
      covered += frame >= 20 && feet && feet->y > prize.position.y;
    }
  }
  EXPECT_EQ(covered, 0);
}

// And round the fallen, not over him.
TEST_F(Fight, WinnersWalkToTheirSpotsFacingTheWayTheyGo) {
  int forward = 0;
  int backward = 0;
  int overHim = 0;
  // Holds how far each winner was from the fallen when he last walked near him. Only a gap that
  // shrinks counts as walking over him. A new entry starts at 0, which no gap undercuts, so the
  // first frame of a man who already stood close does not count.
  std::map<const EnemyGladiator*, float> lastGap;
  for (int round = 0; round < 3; ++round) {
    SendOwn(3, 1, false);
    while (!fights.exitBattleInfo->IsShown()) game.Step();
    for (int frame = 0; frame < 6 * 60; ++frame) {
      game.Step();
      for (const EnemyGladiator* winner : fights.myGladiator) {
        const std::string_view state = winner->anim->StateName();
        forward += state == "advance";
        backward += state == "retreat";
        const EnemyGladiator& fallen = *fights.enemySlots.front();
        const float gap = Length(Flat(winner->Owner().Position() - fallen.myHips->Position()));
        // One who stood by him when he fell may step away.
        overHim += state == "advance" && gap < 0.9F && gap < std::exchange(lastGap[winner], gap);
      }
    }
    LeaveAndExpectAnEmptyArena();
    game.Sleep();
    // The bodies fight again in the next round, where an old gap would be compared with a new one.
    lastGap.clear();
  }
  // The 60 frames make sure that there was some walking to judge; a tenth of them may be steps
  // backwards.
  EXPECT_GT(forward, 60);
  EXPECT_LT(backward, forward / 10);
  EXPECT_EQ(overHim, 0);
}

TEST_F(Fight, WinnersCelebrateWhereNoBodyLies) {
  float closest = 1e9F;
  for (int round = 0; round < 6; ++round) {
    BetOnANewFight(round % 2 == 0);
    WatchToTheEnd();
    // By now the winners have had time to reach their spots; time still runs six times as fast.
    game.Wait(8);
    for (const EnemyGladiator* winner : fights.readyGladiator) {
      if (!winner->Owner().IsShown() || winner->dead) continue;
      // Measures to the hips of the dead, since a body comes to lie away from the spot that its
      // owner marks. If nobody fell, the distance stays at its huge starting value.
      for (const EnemyGladiator* body : fights.readyGladiator) {
        if (body->dead)
          closest = std::min(closest, Length(Flat(winner->Owner().Position() - body->myHips->Position())));
      }
    }
    LeaveAndExpectAnEmptyArena();
  }
  EXPECT_GT(closest, 1);
}

// Only the gait carries a man over the sand: a blow, a flinch or a guard that slid him would drag his feet.
TEST_F(Fight, FightersAreMovedOnlyWhileTheyStep) {
  PlaceBet(4, 4, true);
  float stepped = 0;
  float slid = 0;
  std::map<const EnemyGladiator*, Vec3> before;
  for (int frame = 0; frame < 20000 && !fights.exitBattleInfo->IsShown(); ++frame) {
    game.Step();
    for (const EnemyGladiator* body : fights.readyGladiator) {
      if (!body->Owner().IsShown() || body->dead) continue;
      const Vec3 now = body->Owner().Position();
      // On a body's first frame there is nothing to measure from.
      if (before.contains(body)) {
        const std::string_view state = body->anim->StateName();
        (state == "advance" || state == "retreat" ? stepped : slid) += Length(Flat(now - before[body]));
      }
      before[body] = now;
    }
  }
  EXPECT_GT(stepped, 100);
  // Not zero: the state may change in the middle of a movement, so up to 2 in 100 of the way may
  // fall to other states.
  EXPECT_LT(slid, 0.02F * stepped);
}

// Nor do his legs tread the sand while he is held where he stands, by a man in his way or at the end of his
// way.
TEST_F(Fight, FightersStepOnlyWhileTheyMove) {
  int stepping = 0;
  int treading = 0;
  for (int round = 0; round < 2; ++round) {
    BetOnANewFight(round == 0);
    // Made anew for each round, so the jump back to the start is not taken for a step. Spots are
    // kept in all states, so the stretch looked back on may begin before he set off; the allowance
    // of one in fifty covers that.
    std::map<const EnemyGladiator*, std::vector<Vec3>> track;
    for (int frame = 0; frame < 20000 && !fights.exitBattleInfo->IsShown(); ++frame) {
      game.Step();
      for (const EnemyGladiator* body : fights.readyGladiator) {
        if (!body->Owner().IsShown() || body->dead) continue;
        std::vector<Vec3>& spots = track[body];
        spots.push_back(body->Owner().Position());
        const std::string_view state = body->anim->StateName();
        // Over a fifth of a second, that is at a tenth of his walking pace.
        if ((state != "advance" && state != "retreat") || spots.size() < 13) continue;
        ++stepping;
        // Thirteen spots span twelve frames. Less than 0.03 covered in them means that the legs
        // walk while the man stands.
        treading += Length(Flat(spots.back() - spots[spots.size() - 13])) < 0.03F;
      }
    }
    LeaveAndExpectAnEmptyArena();
  }
  EXPECT_GT(stepping, 2000);
  EXPECT_LT(treading, stepping / 50);
}

// Only a fist's breadth may part two comrades, and a foe is met at the length of an arm or more; two who
// stand closer are inside each other. Nor does anyone stand on the fallen for more than a moment.
TEST(Melee, TheLivingKeepTheirRoomFromComradesFoesAndTheFallen) {
  for (const uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    // A whole new game per seed, so each melee can be run again alone with the same course. The
    // instances must be fetched anew as well, after the game is built.
    Game game({.seed = seed});
    GladiatorvsManager& fights = *GladiatorvsManager::Instance;
    PlaceBet(4, 4, seed % 2 == 0);
    float closestComrades = 1e9F;
    float closestFoes = 1e9F;
    int onTheFallen = 0;
    for (int frame = 0; frame < 200 * 60 && !fights.exitBattleInfo->IsShown(); ++frame) {
      game.Step();
      const std::vector<const EnemyGladiator*> standing = OnTheSand(fights);
      for (const EnemyGladiator* one : standing) {
        for (const EnemyGladiator* other : standing) {
          if (one == other) continue;
          const float gap = Length(Flat(one->Owner().Position() - other->Owner().Position()));
          // Picks which of the two minimums the pair lowers. Each pair comes up twice, once from
          // either side, which does not alter a minimum.
          float& closest = one->gladiatorTeam == other->gladiatorTeam ? closestComrades : closestFoes;
          closest = std::min(closest, gap);
        }
        for (const EnemyGladiator* body : fights.readyGladiator) {
          if (body->dead)
            onTheFallen += Length(Flat(one->Owner().Position() - body->myHips->Position())) < 0.6F;
        }
      }
    }
    // A melee that did not finish within its 200 seconds of frames would make the distances below
    // say too little.
    EXPECT_TRUE(fights.exitBattleInfo->IsShown());
    EXPECT_GT(closestComrades, 0.6F);
    EXPECT_GT(closestFoes, 0.85F);
    // A second and a half in all.
    EXPECT_LT(onTheFallen, 90);
  }
}

// The highest point of what a hand holds, in the world, and how far from the hips it lies; nothing for an
// empty hand.
std::optional<std::pair<float, float>> WhereItLies(const EnemyGladiator& body, int grip) {
  // Takes the box around whatever hangs on the grip bone at rest and carries its corners to where
  // the pose has put them: the skin matrix first, then the body's place in the world. The top of
  // the turned box can lie higher than the thing itself, so the answer errs upwards.
  const Rig& rig = *body.Owner().GetInChildren<Rig>().front();
  const Bounds held = rig.RestBounds(grip);
  if (held.IsEmpty()) return std::nullopt;
  const Mat4 toWorld = rig.Owner().WorldMatrix() * rig.SkinMatrices()[size_t(grip)];
  float top = -1e9F;
  float farthest = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits choose the side on each axis: corner 5, binary 101, takes the largest x,
    // the smallest y and the largest z.
    const Vec3 point(corner & 1 ? held.max.x : held.min.x, corner & 2 ? held.max.y : held.min.y,
                     corner & 4 ? held.max.z : held.min.z);
    const Vec3 seen = TransformPoint(toWorld, point);
    top = std::max(top, seen.y);
    farthest = std::max(farthest, Length(Flat(seen - body.myHips->Position())));
  }
  return std::pair{top, farthest};
}

// A spear that stood up out of the fallen, or a shield that hung in the air, would stay there.
TEST(Melee, WhatTheFallenHeldLiesOnTheSandBesideThem) {
  int seen = 0;
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Game game({.seed = seed});
    GladiatorvsManager& fights = *GladiatorvsManager::Instance;
    PlaceBet(4, 4, true);
    for (int frame = 0; frame < 200 * 60 && !fights.exitBattleInfo->IsShown(); ++frame) game.Step();
    // Lets the last man to fall, and what he held, come to rest.
    game.Wait(4);
    for (const EnemyGladiator* body : fights.readyGladiator) {
      if (!body->dead) continue;
      for (const int grip : {art::human::kGripLeft, art::human::kGripRight}) {
        const auto lying = WhereItLies(*body, grip);
        if (!lying) continue;
        ++seen;
        EXPECT_LT(lying->first, 0.45F) << body->Owner().Name() << " " << grip;
        EXPECT_LT(lying->second, 3) << body->Owner().Name() << " " << grip;
      }
    }
  }
  // Empty hands are passed over, so this makes sure that enough weapons and shields were looked
  // at.
  EXPECT_GT(seen, 6);
}

// The gates, the taunt and the first change of mind take what they take; the walk out and the closing in
// are short.
TEST(Melee, TheFirstBlowFallsSoonAfterTheTaunt) {
  struct Kind {
    int own, opponents;
    bool tournament;
  };
  // No own men: a bet on four against four, and on one against one.
  constexpr Kind kKinds[] = {{0, 4, false}, {0, 1, false}, {1, 1, false}, {3, 3, false}, {2, 3, true}};
  float total = 0;
  int fights = 0;
  for (const Kind& kind : kKinds) {
    for (const uint64_t seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << kind.own << " " << kind.opponents << " " << seed);
      Game game({.seed = seed});
      GladiatorvsManager& manager = *GladiatorvsManager::Instance;
      // The cast to void gives both arms the same type, as PlaceBet returns nothing.
      kind.own == 0 ? PlaceBet(kind.opponents, kind.opponents, true)
                    : (void)SendOwn(kind.own, kind.opponents, kind.tournament);
      const auto struck = [&] {
        // Blood marks a blow that landed. One that was blocked, dodged or parried draws none but
        // puts up a sign, and counts as a first blow as well.
        if (!manager.GetWorld().FindAllWithTag("bloodfx").empty()) return true;
        return std::ranges::any_of(OnTheSand(manager), [](const EnemyGladiator* body) {
          return body->blockHud->IsShown() || body->dodgeHud->IsShown() || body->parryHud->IsShown();
        });
      };
      while (manager.SecondsSinceStart() < 60 && !struck()) game.Step();
      const float seconds = manager.SecondsSinceStart();
      // Three of taunt after the walk out through the second gates, and at least five before he may attack.
      EXPECT_GT(seconds, GladiatorvsManager::kInnerGatesSeconds + 3 + 5);
      EXPECT_LT(seconds, 30);
      total += seconds;
      ++fights;
    }
  }
  // A single fight may take up to 30 seconds to its first blow, but the mean over the five kinds
  // and four seeds, 20 fights in all, must stay below 19.5.
  EXPECT_LT(total / float(fights), 19.5F);
}

}  // namespace
}  // namespace lanista
