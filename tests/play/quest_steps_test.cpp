#include "foundation/quests/quest_steps.h"

#include <functional>

#include <gtest/gtest.h>

#include "estate/family/familiy_stats.h"
#include "foundation/cost.h"
#include "play/bot.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

constexpr int kDays = 3;

struct Errand {
  std::string_view name;
  QuestStep step;
  // Once a day until the step is done. A day's wares or stock may not serve.
  std::function<void(Bot&)> run;
};

void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }

// Money comes back in many ways, and buys another man, rod, ship or contract. What cannot be had again is
// the family, and the rod that lies on the pier at the start.
class QuestSteps : public testing::TestWithParam<Errand> {
 protected:
  void LoseAllThatCanBeLost(int quest) {
    Game game({.saveFile = folder_.File("save")});
    for (FamiliyStats* member : FamilStatsManager::Instance->allFamilystats) {
      member->health = 0;
      member->Save();
    }
    game.store.Set(keys::kFishingRodDuration, 0);
    game.store.Set(keys::kQuestNumber, quest);
    game.SetMoney(5000);
    game.Step();
  }

  ScratchFolder folder_;
};

TEST_P(QuestSteps, CanBeTakenWhenAllThatCanBeLostIsLost) {
  const Errand& errand = GetParam();
  LoseAllThatCanBeLost(std::max(errand.step.onlyDuringQuest, 1));
  Bot bot({.seed = 5, .saveFile = folder_.File("save")});
  bot.Continue();
  ASSERT_FALSE(bot.Sees("fishingrod"));
  for (const FamiliyStats* member : FamilStatsManager::Instance->allFamilystats) ASSERT_EQ(member->health, 0);

  const auto isDone = [&] { return bot.Stored(errand.step.flag) == "completed"; };
  for (int day = 0; day < kDays && !isDone(); ++day) {
    errand.run(bot);
    if (!isDone()) bot.Sleep();
  }
  EXPECT_TRUE(isDone());
}

constexpr Cost kBarn{.nail = 50, .wood = 60, .iron = 5};
constexpr Cost kForge{.nail = 20, .wood = 50, .iron = 35};

INSTANTIATE_TEST_SUITE_P(
    Errands, QuestSteps,
    testing::Values(
        Errand{"Sleep", quest::kSleep, [](Bot& bot) { bot.Sleep(); }},
        Errand{"HireTheArchitect", quest::kArchitect, [](Bot& bot) { bot.Hire("architect"); }},
        // She has died, and cannot be asked.
        Errand{"SendTheWifeToWork", quest::kWifeWork, [](Bot&) {}},
        Errand{"BuildTheBarn", quest::kBuildBarn, [](Bot& bot) { bot.Build("Barn", kBarn); }},
        Errand{"BuyASword", quest::kBuySword, [](Bot& bot) { bot.BuyGear(ItemGroup::kSword, 4000); }},
        Errand{"CatchAFish", quest::kCatchFish, [](Bot& bot) { bot.CatchFish(); }},
        Errand{"SendTheShip", quest::kTradeShip, [](Bot& bot) { bot.SendShip(); }},
        Errand{"BuyASlave", quest::kBuySlave, [](Bot& bot) { bot.BuySlave(4000); }},
        Errand{"Bet", quest::kBet, [](Bot& bot) { bot.Bet(0.1F); }},
        Errand{"BrewAPotion", quest::kCreatePotion, [](Bot& bot) { bot.BrewPotion(); }},
        Errand{"ForgeAnItem", quest::kForgeItem,
               [](Bot& bot) { bot.Sees("forgeObj") ? bot.ForgeHelmet() : bot.Build("Forge", kForge); }},
        Errand{"WinAtDice", quest::kWinDice, [](Bot& bot) { bot.WinAtDice(); }}),
    [](const testing::TestParamInfo<Errand>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanista
