#include <gtest/gtest.h>

#include "foundation/cost.h"
#include "foundation/quests/quest_steps.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_stats.h"
#include "play/bot.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

constexpr Cost kBarn{.nail = 50, .wood = 60, .iron = 5};
constexpr Cost kForge{.nail = 20, .wood = 50, .iron = 35};
constexpr int kLastDay = 40;

class Playthrough : public testing::Test {
 protected:
  int Quest() const { return bot.Stored(keys::kQuestNumber); }
  int TournamentsWon() const { return bot.Stored(keys::kTournamentNumber) - 1; }
  float Money() const { return bot.Stored(keys::kMoney); }
  bool Lacks(QuestStep step) const { return bot.Stored(step.flag) != "completed"; }
  // Whether the step is still to do, and the purse can stand it.
  bool IsDue(int quest, QuestStep step, float money = 0) const {
    return Quest() == quest && Lacks(step) && Money() >= money;
  }

  void FollowQuests() {
    if (Lacks(quest::kBuildBarn)) bot.Build("Barn", kBarn);
    if (IsDue(2, quest::kBuySword)) bot.BuyGear(ItemGroup::kSword, Money() - 100);
    if (IsDue(2, quest::kCatchFish)) bot.CatchFish();
    if (IsDue(3, quest::kTradeShip, 600)) bot.SendShip();
    if (IsDue(4, quest::kCreatePotion, 200)) bot.BrewPotion();
    if (IsDue(4, quest::kBuySlave, 700)) bot.BuySlave(400);
    if (IsDue(5, quest::kWinDice, 200)) bot.WinAtDice();
    if (IsDue(5, quest::kForgeItem, 900))
      bot.Sees("forgeObj") ? bot.ForgeHelmet() : bot.Build("Forge", kForge);
  }

  void Equip() {
    using enum ItemGroup;
    for (const ItemGroup group : {kSword, kShield, kArmour, kHelmet, kArm, kLeg}) {
      // A sword bought too early does not count for its quest.
      if (Quest() > 2) bot.BuyGear(group, Money() - 700);
    }
    bot.ArmChampion();
    bot.HealChampion();
  }

  void PlayDay() {
    if (Money() > 20) bot.Bet(0.6F);
    FollowQuests();
    bot.BuyProvisions();
    Equip();
    const GladiatorStats& champion = *bot.Champion().gladiatorStats;
    const int daysToTournament = bot.Stored(keys::kTournamentDay);
    if (daysToTournament == 0) {
      bot.FightTournament();
    } else if (IsDue(3, quest::kSendDungeon) && champion.gladiatorLevel >= 3 && champion.currentHealth > 70 &&
               daysToTournament > 1) {
      bot.SendChampionToDungeon();
    } else if (champion.currentStamina >= 30 && champion.currentHealth > 60 && daysToTournament > 1) {
      bot.FightDuel();
    }
    bot.Sleep();
  }

  const ScratchFolder folder;
  Bot bot{{.seed = 1, .saveFile = folder.File("save")}};
};

TEST_F(Playthrough, AFreshInstallIsPlayedThroughFiveQuestsAndThreeTournaments) {
  bot.StartNewGame();
  bot.BuySlave(900);
  bot.Hire("architect");
  bot.SendWifeToWork();
  for (int day = 1; day <= kLastDay && (Quest() <= 5 || TournamentsWon() < 3); ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_NO_THROW(PlayDay());
    if (day % 3 != 1) continue;
    const auto progress = [this] {
      return std::tuple(Quest(), TournamentsWon(), Money(), bot.Champion().gladiatorStats->damage);
    };
    const auto before = progress();
    bot.QuitAndContinue();
    ASSERT_EQ(progress(), before);
  }
  EXPECT_EQ(Quest(), 6);
  EXPECT_GE(TournamentsWon(), 3);
}

}  // namespace
}  // namespace lanista
