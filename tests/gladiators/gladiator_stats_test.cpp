/*
 * Checks the arithmetic of a fighter's stats and the outcomes of duels, tournaments and
 * expeditions on bare GladiatorStats objects, without a running game. Derived values are worked
 * out by hand from main values and gear. Random outcomes are averaged over thousands of rounds,
 * each on fresh stats so that results do not build up, and compared with the expected mean within
 * a tolerance.
 */
#include "gladiators/gladiator_stats.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "gladiators/equipment.h"
#include "gladiators/outings/outcomes.h"

namespace lanista {
namespace {

// The values of 99 sit where they must be ignored: damage on a helmet, health on a shield. The
// rest adds up to defense 5 + 3 + 4 = 12, damage 6 + 1 = 7 and health 100 + 7 + 10 = 117.
TEST(GladiatorStats, ArmourAndWeaponsEachGiveOnlyTheirOwnValues) {
  Item helmet;
  helmet.health = 10, helmet.defense = 3, helmet.spearDefense = 2, helmet.damage = 99;
  Item shield;
  shield.weaponDefense = 4, shield.damage = 1, shield.stun = 12, shield.health = 99;
  Equipment gear;
  gear[GearPlace::kHelmet] = &helmet;
  gear[GearPlace::kShield] = &shield;
  GladiatorStats stats;
  stats.equipment = &gear;
  stats.mainDefense = 5, stats.mainStrength = 6, stats.mainVitality = 7;

  // The second call must change nothing, which shows that the totals are rebuilt and not added to.
  stats.SetGladiatorAllBuff();
  stats.SetGladiatorAllBuff();
  EXPECT_EQ(stats.defense, 12);
  EXPECT_EQ(stats.damage, 7);
  EXPECT_EQ(stats.maxHealth, 117);
  EXPECT_EQ(stats.spearDefense, 2);
  EXPECT_EQ(stats.stun, 12);
}

TEST(GladiatorStats, AFrameKeepsValuesInBoundsAndAGeneratedFightersHealth) {
  GladiatorStats stats;
  // The maximum of 140 has no gear or vitality behind it. Frames must leave it alone and only
  // bring the current 150 down to it.
  stats.maxHealth = 140, stats.currentHealth = 150, stats.currentStamina = -5;
  stats.mainAgility = 25, stats.courage = 130, stats.happiness = 89;
  stats.OnFrame();
  stats.OnFrame();
  EXPECT_EQ(stats.currentHealth, 140);
  EXPECT_EQ(stats.currentStamina, 0);
  EXPECT_EQ(stats.maxStamina, 140);
  EXPECT_EQ(stats.courage, 100);
  EXPECT_EQ(stats.courageValue().english, "-Foolhardy-");
  EXPECT_EQ(stats.happinessValue().english, "-Blissful-");
}

TEST(GladiatorStats, BoostsStackAndAreTakenBackToWholeNumbers) {
  GladiatorStats stats;
  stats.stun = 12.7F, stats.damage = 15, stats.critical = 3.5F;
  stats.StunBoost(15);
  stats.StunBoost(20);
  stats.DamageBoost();
  stats.DamageBoost();
  EXPECT_FLOAT_EQ(stats.stun, 47.7F);
  EXPECT_EQ(stats.damage, 33);
  // Stun went from 12.7 to 47.7 and returns as 12, losing its fraction. Critical was not boosted
  // and keeps its 3.5.
  stats.DeleteAllBoost();
  EXPECT_EQ(stats.stun, 12);
  EXPECT_EQ(stats.damage, 15);
  EXPECT_EQ(stats.critical, 3.5F);
}

TEST(GladiatorOutcomes, AWinOfATournamentCanBringTwoLevels) {
  Rng rng;
  GladiatorStats stats;
  stats.gladiatorExp = 95;
  ApplyTournamentWin(stats, rng);
  EXPECT_EQ(stats.gladiatorLevel, 2);
  // At 100 experience per level, a gain of 160 to 189 on top of 95 makes two levels and leaves 55
  // to 84.
  EXPECT_NEAR(stats.gladiatorExp, 69.5, 14.5);
}

TEST(GladiatorOutcomes, DuelWinsFollowTheirOdds) {
  constexpr int kDuels = 20000;
  Rng rng;
  double levels = 0, strength = 0, experience = 0;
  for (int i = 0; i < kDuels; ++i) {
    GladiatorStats stats;
    ApplyDuelWin(stats, rng);
    levels += stats.gladiatorLevel, strength += stats.mainStrength, experience += stats.gladiatorExp;
  }
  // The expected means rest on four chances, 0.21, 0.2, 0.25 and 0.34, which add up to 1. The 0.41
  // here is the sum of the first two, and the 0.46 in the experience line that of the first and
  // third.
  EXPECT_NEAR(levels / kDuels, 0.41, 0.015);
  EXPECT_NEAR(strength / kDuels, 0.21 * 0.65 + 0.2 * 0.45 + 0.25 * 0.45 / 2 + 0.34 * 0.25 / 2, 0.015);
  EXPECT_NEAR(experience / kDuels, 0.46 * 74.5 + 0.34 * 29.5, 1);
}

TEST(GladiatorOutcomes, AnExpeditionsScoreDecidesWhatItCosts) {
  const DungeonDemands& novice = *FindDungeonDemands("novice");
  GladiatorStats fit;
  // Untouched stats give -8, and the values set next bring the score to 9, the highest one in the
  // table below.
  EXPECT_EQ(ExpeditionScore(fit, novice), -8);
  fit.gladiatorLevel = 3, fit.damage = fit.defense = 5, fit.mainAgility = fit.mainVitality = 2;
  fit.happiness = fit.courage = 20;
  EXPECT_EQ(ExpeditionScore(fit, novice), 9);

  // Means. Agility starts at 4, which is the cap of the best band only.
  const struct {
    int score;
    double health, courage, agility;
  } kCases[] = {
      {9, 0, 14.5, 4}, {7, -2, 0, 4.4}, {5, -10.15, -14.5, 4.2}, {3, -18.9, -32, 4}, {2, -38.15, -47, 4}};
  constexpr int kTrips = 10000;
  Rng rng;
  for (const auto& expected : kCases) {
    double health = 0, courage = 0, agility = 0;
    for (int i = 0; i < kTrips; ++i) {
      // Health and courage start at 0 and may turn negative, because no frame runs here to clamp
      // them. The means are therefore the plain change per trip.
      GladiatorStats stats;
      stats.mainAgility = 4;
      ApplyExpedition(stats, novice, expected.score, rng);
      health += stats.currentHealth, courage += stats.courage, agility += stats.mainAgility;
    }
    EXPECT_NEAR(health / kTrips, expected.health, 0.8) << expected.score;
    EXPECT_NEAR(courage / kTrips, expected.courage, 0.4) << expected.score;
    EXPECT_NEAR(agility / kTrips, expected.agility, 0.02) << expected.score;
  }
}

}  // namespace
}  // namespace lanista
