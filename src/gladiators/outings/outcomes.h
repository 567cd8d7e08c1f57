#pragma once

#include <array>
#include <string_view>

// What a fight or an expedition does to a gladiator's record.
namespace lanista {

class GladiatorStats;
class Rng;

void ApplyDuelLoss(GladiatorStats& stats, Rng& rng);
void ApplyDuelWin(GladiatorStats& stats, Rng& rng);
void ApplyTournamentWin(GladiatorStats& stats, Rng& rng);

// What a dungeon asks of him. Damage and defense count his gear.
struct DungeonDemands {
  static constexpr float kNoCap = 1000;

  std::string_view dungeonLevel;
  int level;
  float damage, defense, agility, vitality, happiness, courage;
  // A main stat gains only while it is below the cap of the band, from the best band down.
  std::array<float, 4> caps{kNoCap, kNoCap, kNoCap, kNoCap};
};

constexpr std::array<DungeonDemands, 5> kDungeonDemands{{
    {"novice", 3, 5, 5, 2, 2, 20, 20, {4, 5, 5, 5}},
    {"easy", 4, 7, 7, 3, 3, 30, 35, {7, 7, 7, DungeonDemands::kNoCap}},
    {"medium", 6, 9, 9, 5, 5, 45, 50, {12, 12, 12, 12}},
    {"underground", 8, 12, 12, 7, 7, 60, 65},
    {"hell", 13, 18, 18, 15, 12, 70, 85},
}};

const DungeonDemands* FindDungeonDemands(std::string_view dungeonLevel);
// From -8, when he meets no demand, to 9.
int ExpeditionScore(const GladiatorStats& stats, const DungeonDemands& demands);
void ApplyExpedition(GladiatorStats& stats, const DungeonDemands& demands, int score, Rng& rng);

}  // namespace lanista
