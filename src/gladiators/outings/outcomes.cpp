/*
 * Turns the result of a fight or an expedition into changes of level, experience, main stats,
 * health, stamina and moods. Constant tables hold the odds and ranges, and Learn applies their
 * lessons for every outcome. A duel win picks its row by a roll, while an expedition first needs
 * ExpeditionScore, whose result chooses a band in ApplyExpedition. The random numbers all come
 * from the rng passed in.
 */
#include "gladiators/outings/outcomes.h"

#include <algorithm>
#include <span>

#include "engine/core/random.h"
#include "gladiators/gladiator_stats.h"

namespace lanista {
namespace {

using enum MainStat;

// Whole numbers, both ends included.
struct Spread {
  int least = 0;
  int most = 0;

  float Draw(Rng& rng) const { return float(rng.IntInclusive(least, most)); }
};

// What he learns. Each of the stats gains a point when its own draw is above the threshold.
struct Lesson {
  int levels = 0;
  Spread experience{};
  std::span<const MainStat> stats{};
  float threshold = 1;
};

constexpr MainStat kNimblePair[] = {kAgility, kDefense};
constexpr MainStat kSturdyPair[] = {kStrength, kVitality};
constexpr MainStat kAllButVitality[] = {kAgility, kDefense, kStrength};
constexpr MainStat kAllButStrength[] = {kAgility, kDefense, kVitality};
constexpr MainStat kOnlyVitality[] = {kVitality};

constexpr Lesson kDuelLoss{.experience = {10, 49}};
constexpr Lesson kTournamentWin{1, {60, 89}, kMainStats, 0.4F};

// By a roll from 1 to 100. A row without stats teaches one of the two pairs.
struct DuelWin {
  int leastRoll;
  Lesson lesson;
};

// Rows run from the highest roll down because the first one reached is taken: 72 misses 80 and
// gets the row of 60. The last row starts at 1, so a roll always finds one.
constexpr DuelWin kDuelWins[] = {{80, {1, {60, 89}, kMainStats, 0.35F}},
                                 {60, {1, {}, kMainStats, 0.55F}},
                                 {35, {0, {60, 89}, {}, 0.55F}},
                                 {1, {0, {10, 49}, {}, 0.75F}}};

struct Band {
  int leastScore;
  Lesson lesson;
  // He is wounded when a draw is above the threshold.
  float woundThreshold;
  Spread wound;
  Spread courage;
  Spread happiness;
};

// clang-format off
constexpr Band kBands[] = {
    // score  lesson                              wound           courage     happiness
    {9,  {1, {50, 79}, kMainStats, 0.3F},      1,    {},       {10, 19},   {-19, -10}},
    {7,  {0, {50, 79}, kAllButVitality, 0.6F}, 0.6F, {1, 9},   {},         {}},
    {5,  {0, {10, 29}, kAllButStrength, 0.8F}, 0.3F, {10, 19}, {-19, -10}, {-19, -10}},
    {3,  {0, {}, kOnlyVitality, 0.8F},         0.3F, {20, 34}, {-49, -15}, {-39, -10}},
    {-8, {},                                   0.3F, {40, 69}, {-64, -30}, {-74, -30}}};
// clang-format on

void Learn(GladiatorStats& stats, const Lesson& lesson, Rng& rng, float cap = DungeonDemands::kNoCap) {
  stats.gladiatorLevel += lesson.levels;
  if (lesson.experience.most > 0) {
    stats.gladiatorExp += lesson.experience.Draw(rng);
    // One subtraction is enough for a start below 100, since a draw is at most 89: 95 + 79 = 174
    // becomes one level and 74 left over.
    if (stats.gladiatorExp >= 100) {
      stats.gladiatorExp -= 100;
      ++stats.gladiatorLevel;
    }
  }
  for (const MainStat stat : lesson.stats) {
    // A lower threshold makes a point likelier. The cap is tested before the raise, so a stat that
    // has reached it stays there.
    if (rng.Value() > lesson.threshold && stats.Main(stat) < cap) stats.Raise(stat);
  }
}

void Celebrate(GladiatorStats& stats, Rng& rng) {
  stats.currentStamina = rng.Range(1, 10);
  stats.courage += rng.Range(30, 40);
  stats.happiness += rng.Range(30, 40);
}

}  // namespace

void ApplyDuelLoss(GladiatorStats& stats, Rng& rng) {
  // A lost duel leaves him alive with 1 health.
  stats.currentHealth = 1;
  stats.currentStamina = rng.Range(1, 5);
  stats.courage -= rng.Range(15, 25);
  stats.happiness -= rng.Range(20, 40);
  Learn(stats, kDuelLoss, rng);
}

void ApplyDuelWin(GladiatorStats& stats, Rng& rng) {
  const int roll = rng.IntInclusive(1, 100);
  Celebrate(stats, rng);
  Lesson lesson =
      std::ranges::find_if(kDuelWins, [&](const DuelWin& win) { return roll >= win.leastRoll; })->lesson;
  // This fills a copy, so the constant row stays empty for the next win.
  if (lesson.stats.empty()) lesson.stats = rng.Value() >= 0.5F ? kNimblePair : kSturdyPair;
  Learn(stats, lesson, rng);
}

void ApplyTournamentWin(GladiatorStats& stats, Rng& rng) {
  Celebrate(stats, rng);
  Learn(stats, kTournamentWin, rng);
}

const DungeonDemands* FindDungeonDemands(std::string_view dungeonLevel) {
  const auto found = std::ranges::find(kDungeonDemands, dungeonLevel, &DungeonDemands::dungeonLevel);
  return found == kDungeonDemands.end() ? nullptr : &*found;
}

int ExpeditionScore(const GladiatorStats& stats, const DungeonDemands& demands) {
  // Courage weighs most: with it and five of the other six demands met the score is 3 + 5 - 1 = 7,
  // while without it even all six give 4, below the top three bands.
  int score = stats.courage >= demands.courage ? 3 : -2;
  for (const bool met : {stats.gladiatorLevel >= demands.level, stats.damage >= demands.damage,
                         stats.defense >= demands.defense, stats.mainAgility >= demands.agility,
                         stats.mainVitality >= demands.vitality, stats.happiness >= demands.happiness}) {
    score += met ? 1 : -1;
  }
  return score;
}

void ApplyExpedition(GladiatorStats& stats, const DungeonDemands& demands, int score, Rng& rng) {
  // The search ends at the last band whatever the score. A score of 4 passes the bands of 9, 7 and
  // 5 and stops at the one of 3, index 3.
  size_t index = 0;
  while (index + 1 < std::size(kBands) && score < kBands[index].leastScore) ++index;
  const Band& band = kBands[index];
  // There are four caps for five bands; the last band teaches nothing, so it needs none.
  Learn(stats, band.lesson, rng, index < demands.caps.size() ? demands.caps[index] : DungeonDemands::kNoCap);
  if (rng.Value() > band.woundThreshold) stats.currentHealth -= band.wound.Draw(rng);
  stats.courage += band.courage.Draw(rng);
  stats.happiness += band.happiness.Draw(rng);
}

}  // namespace lanista
