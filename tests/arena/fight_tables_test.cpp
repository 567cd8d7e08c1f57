/*
 * Tests the number tables behind a fight: what a blow does, how likely its side effects are, and
 * what odds a bet gets. SpreadOf draws many times and keeps the extremes, and ExpectSpread
 * compares them with the wanted range. A range thus fails both when a draw leaves it and when its
 * ends are not reached.
 */
#include <gtest/gtest.h>

#include "arena/betting/odds.h"
#include "arena/fight/blows.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "gladiators/gladiator_stats.h"

namespace lanista {
namespace {

// The least and the most of many draws.
template <class Draw>
Vec2 SpreadOf(Draw draw) {
  // Starts inside out, so the first draw sets both ends.
  Vec2 spread{INFINITY, -INFINITY};
  for (int i = 0; i < 20000; ++i) {
    const float value = draw();
    spread = {std::min(spread.x, value), std::max(spread.y, value)};
  }
  return spread;
}

void ExpectSpread(Vec2 seen, Vec2 wanted, float tolerance) {
  EXPECT_NEAR(seen.x, wanted.x, tolerance);
  EXPECT_NEAR(seen.y, wanted.y, tolerance);
}

TEST(Blows, OnlyTheDefenseAgainstTheWeaponInHandCounts) {
  Rng random;
  GladiatorStats attacker, target;
  target.daggerDefense = 8;
  target.swordDefense = 16;
  target.heavyDefense = 24;
  target.spearDefense = 32;
  // The four defenses differ, so using the wrong one would show. The figures fit a blow of 2 less
  // 3/8 to 5/8 of the matching defense: a dagger against 8 loses 3 to 5, leaving -1 down to -3.
  // Bare hands meet no defense.
  const std::pair<WeaponType, Vec2> cases[] = {{WeaponType::kNone, {2, 2}},
                                               {WeaponType::kDagger, {-3, -1}},
                                               {WeaponType::kSword, {-8, -4}},
                                               {WeaponType::kAxe, {-13, -7}},
                                               {WeaponType::kSpear, {-18, -10}}};
  for (const auto& test : cases)
    ExpectSpread(SpreadOf([&] { return RollBlow(attacker, test.first, 4, target, random).damage; }),
                 test.second, 0.01F);
}

TEST(Blows, ACriticalMultipliesWhatTheArmourLetsThrough) {
  Rng random;
  GladiatorStats attacker, target;
  attacker.damage = 40;
  target.defense = target.weaponDefense = 10;
  const auto damage = [&] { return RollBlow(attacker, WeaponType::kSword, 2, target, random).damage; };
  ExpectSpread(SpreadOf(damage), {18.5F, 36}, 0.5F);
  attacker.critical = 100;
  // The range is now 56 wide instead of 17.5, so its ends are met less closely and the tolerance
  // is larger.
  ExpectSpread(SpreadOf(damage), {22, 78}, 3);
}

TEST(Blows, ChancesRunFromNeverToAlways) {
  Rng random;
  GladiatorStats attacker, target;
  attacker.stun = 100;
  attacker.lifeSteal = 50;
  int stuns = 0, poisons = 0, steals = 0, evasions = 0;
  // A stun of 100 must come every time and a poisoning left at its default not once. 11,000 draws
  // make the evasions a round figure: 3 in 11 is 3000.
  for (int i = 0; i < 11000; ++i) {
    const Blow blow = RollBlow(attacker, WeaponType::kNone, 1, target, random);
    stuns += blow.stuns;
    poisons += blow.poisons;
    steals += blow.stealsLife;
    evasions += RollEvasion(random);
  }
  EXPECT_EQ(stuns, 11000);
  EXPECT_EQ(poisons, 0);
  EXPECT_NEAR(steals, 5445, 200);
  EXPECT_NEAR(evasions, 3000, 150);
}

TEST(Odds, FollowTheDifferenceInPowerOnBothSidesOfEveryStep) {
  struct Case {
    int least, most;
    Vec2 favourite, underdog;
  };
  constexpr Case kCases[] = {{0, 0, {1.4F, 1.4F}, {1.4F, 1.4F}}, {1, 10, {1.4F, 1.8F}, {1.6F, 2}},
                             {11, 30, {1.5F, 1.9F}, {2, 3}},     {31, 40, {1.4F, 1.6F}, {2, 3}},
                             {41, 50, {1.2F, 1.4F}, {2, 3}},     {51, 60, {1.2F, 1.3F}, {3, 5}},
                             {61, 70, {1.2F, 1.3F}, {4, 6}},     {71, 80, {1.05F, 1.15F}, {5, 7}},
                             {81, 124, {1.01F, 1.1F}, {8, 10}}};
  Rng random;
  for (const Case& test : kCases) {
    // Tries both ends of a step, where a slip by one would show: a lead of 10 gives the favourite
    // 1.4 to 1.8, a lead of 11 already 1.5 to 1.9.
    for (const int lead : {test.least, test.most}) {
      SCOPED_TRACE(lead);
      ExpectSpread(SpreadOf([&] { return DrawOdds(8 + lead, 8, random).teamA; }), test.favourite, 0.005F);
      // Still reads team A, which is now the weaker side.
      ExpectSpread(SpreadOf([&] { return DrawOdds(8, 8 + lead, random).teamA; }), test.underdog, 0.005F);
    }
  }
}

}  // namespace
}  // namespace lanista
