#include <gtest/gtest.h>

#include "foundation/cost.h"
#include "foundation/quests/quest_manager.h"
#include "foundation/quests/quest_steps.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_stats.h"
#include "play/bot.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

constexpr Cost kBarn{.nail = 50, .wood = 60, .iron = 5};
constexpr Cost kForge{.nail = 20, .wood = 50, .iron = 35};
constexpr int kLastDay = 25;

// A sensible player's game: one champion, whose gear is paid for by duels and by bets on the stronger side.
class Campaign {
 public:
  explicit Campaign(uint32_t seed) : bot_({.seed = seed, .saveFile = folder_.File("save")}) {}

  void Play() {
    bot_.StartNewGame();
    bot_.BuySlave(900);
    bot_.Hire("architect");
    bot_.SendWifeToWork();
    for (int day = 1; day <= kLastDay && !IsWon(); ++day) {
      SCOPED_TRACE("day " + std::to_string(day));
      ASSERT_NO_THROW(PlayDay());
      if (ChampionHasFallen()) return;
      if (day % 3 != 1) continue;
      const auto before = Progress();
      bot_.QuitAndContinue();
      ASSERT_EQ(Progress(), before);
    }
    ASSERT_TRUE(IsWon()) << "quest " << Quest() << ", " << TournamentsWon() << " tournaments won";
  }

  bool IsWon() const { return Quest() > QuestManager::kQuestCount && TournamentsWon() >= 3; }

 private:
  int Quest() const { return bot_.Stored(keys::kQuestNumber); }
  int TournamentsWon() const { return bot_.Stored(keys::kTournamentNumber) - 1; }
  int DaysToTournament() const { return bot_.Stored(keys::kTournamentDay); }
  float Money() const { return bot_.Stored(keys::kMoney); }
  bool ChampionHasFallen() const { return !bot_.HasChampion(); }
  bool Lacks(QuestStep step) const { return bot_.Stored(step.flag) != "completed"; }
  // Whether the step is still to do, and the purse can stand it.
  bool IsDue(QuestStep step, float money = 0) const {
    return Quest() == step.onlyDuringQuest && Lacks(step) && Money() >= money;
  }
  std::tuple<int, int, int, float, float, float> Progress() const {
    const GladiatorStats& champion = *bot_.Champion().gladiatorStats;
    return {Quest(), TournamentsWon(), DaysToTournament(), Money(), champion.damage, champion.defense};
  }

  void PlayDay() {
    // First, since the bettor closes once the school has fought.
    if (Money() > 20) bot_.Bet(0.6F);
    FollowQuests();
    bot_.BuyProvisions();
    Equip();
    SendChampionOut();
    bot_.Sleep();
  }

  void FollowQuests() {
    if (Lacks(quest::kBuildBarn)) bot_.Build("Barn", kBarn);
    if (IsDue(quest::kBuySword)) bot_.BuyGear(ItemGroup::kSword, Money() - 100);
    if (IsDue(quest::kCatchFish)) bot_.CatchFish();
    if (IsDue(quest::kTradeShip, 600)) bot_.SendShip();
    if (IsDue(quest::kCreatePotion, 200)) bot_.BrewPotion();
    if (IsDue(quest::kBuySlave, 700)) bot_.BuySlave(400);
    if (IsDue(quest::kWinDice, 200)) bot_.WinAtDice();
    if (IsDue(quest::kForgeItem, 900))
      bot_.Sees("forgeObj") ? bot_.ForgeHelmet() : bot_.Build("Forge", kForge);
  }

  void Equip() {
    using enum ItemGroup;
    // On the day of a tournament, all but the price of healing goes into gear.
    const float reserve = DaysToTournament() == 0 ? 200 : 700;
    // A sword bought before its quest would not count for it.
    if (!Lacks(quest::kBuySword)) {
      for (const ItemGroup group : {kSword, kShield, kArmour, kHelmet, kArm, kLeg})
        bot_.BuyGear(group, Money() - reserve);
    }
    bot_.ArmChampion();
    bot_.HealChampion();
  }

  // He has the eve of a tournament off.
  void SendChampionOut() {
    const GladiatorStats& champion = *bot_.Champion().gladiatorStats;
    if (DaysToTournament() == 1) return;
    bot_.RestChampion();
    if (DaysToTournament() == 0) return bot_.FightTournament();
    if (champion.currentHealth <= 70) return;
    IsDue(quest::kSendDungeon) && champion.gladiatorLevel >= 3 ? bot_.SendChampionToDungeon()
                                                               : bot_.FightDuel();
  }

  const ScratchFolder folder_;
  Bot bot_;
};

// About one champion in seven falls in a tournament, most often in the second. The player then starts over;
// anything else is a failure.
TEST(Playthrough, AFreshInstallIsPlayedThroughFiveQuestsAndThreeTournaments) {
  for (const uint32_t seed : {100U, 200U, 300U}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Campaign campaign(seed);
    ASSERT_NO_FATAL_FAILURE(campaign.Play());
    if (campaign.IsWon()) return;
  }
  FAIL() << "the champion fell in all three games";
}

}  // namespace
}  // namespace lanista
