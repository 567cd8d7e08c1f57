/*
 * Plays the farm and the family as a player would: buying and leading animals, milling wheat,
 * setting relatives to work, curing them and letting them die. Most tests send text commands
 * through Game::Do and then compare the store, the warning on screen or the fields of a character.
 * Where the game draws random amounts, a test checks a range rather than one number. Objects are
 * fetched again after Reload before they are read.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "estate/family/familiy_stats.h"
#include "estate/family/grandfather.h"
#include "estate/family/son.h"
#include "estate/family/uncle.h"
#include "estate/family/wife.h"
#include "estate/farm/cow.h"
#include "estate/farm/windmill.h"
#include "player/ambient/walker.h"
#include "support/game.h"

namespace lanista {
namespace {

constexpr FloatKey kStoredHay{"storagedhaycount"};

void TalkTo(Game& game, const std::string& who) { game.Do("goto " + who + "\npress interact\nexpect tidy"); }

// Lets the game run in steps of one second, for 400 at most, until the condition holds. A failed
// ASSERT leaves only this function, so the caller still goes on with its next line.
template <class Condition>
void WaitUntil(Game& game, Condition holds) {
  for (int second = 0; second < 400 && !holds(); ++second) game.Wait(1);
  ASSERT_TRUE(holds());
}

// Shows the barn first, because the farmer refuses to sell a cow without it. The cow follows only
// near the player, so he walks to it again and again, at most 20 times. It may still be idle on
// return, which the caller has to check.
Cow& BuyAndLeadCow(Game& game) {
  game.Get("barnObj").Show();
  TalkTo(game, "farmer");
  game.Do("click BuyCow\nclick CloseFarmerPanel");
  Cow& cow = game.Get<Cow>("cow");
  for (int step = 0; step < 20 && cow.myEnum == CowEnum::Idle; ++step) game.Do("goto cow\nwait 2");
  return cow;
}

TEST(Farm, ACowIsBoughtLedFedAndMilkedAndTheWifeSellsTheMilk) {
  Game game;
  game.SetMoney(1000);
  game.store.Set(keys::kMilk, 0);
  TalkTo(game, "farmer");
  game.Do("click BuyCow");
  EXPECT_EQ(game.Warning(), "First you have to build a barn");
  game.Do("click BuyHay\nclick BuyPurpleFlower\nclick CloseFarmerPanel");
  // Hay and flower cost 9 together, and the cow 350: 1000 - 9 = 991, then 991 - 350 = 641.
  EXPECT_EQ(game.Money(), 991);
  Cow& cow = BuyAndLeadCow(game);
  ASSERT_EQ(cow.myEnum, CowEnum::Barn);
  EXPECT_EQ(game.Money(), 641);

  TalkTo(game, "motherinlaw");
  game.Do("slide haySlider 1\nclick StorageButton\nclick CloseMotherpanelButton");
  EXPECT_EQ(game.store.Get(kStoredHay), 1);
  game.Do("goto cow\npress interact\nexpect shown cowInfoPanel");
  EXPECT_EQ(game.Warning(), "Not ready to be milked");
  game.Wait(300);
  // The field counts the other way round from its name: high means fed, and at 0 the animal
  // starves. The one portion of stored hay is gone because the cow ate it.
  EXPECT_GT(cow.starving, 90);
  EXPECT_EQ(game.store.Get(kStoredHay), 0);
  game.Do("goto cow\npress interact\npress interact\nexpect stored milk >= 5\nexpect stored milk <= 9");

  TalkTo(game, "wife");
  // Milking gave at least 5, so the slider can reach 5. The click on Wool comes after the start
  // and must not change what she sells: the pay below is for 5 milk at 8 each.
  game.Do("slide amountSlider 5\nclick StartWork\nclick Wool");
  game.Do("click CloseWifePanel\nexpect shown yoke\nexpect stored questwifework == completed");
  const Wife& wife = game.Get<Wife>("wife");
  WaitUntil(game, [&] { return !wife.IsWorking(); });
  TalkTo(game, "wife");
  game.Do("click TakeMoney");
  EXPECT_EQ(game.Money(), 641 + 5 * 8);
}

TEST(Farm, AnAnimalWaitsForThePlayerLoadsIntoTheBarnAndStaysDead) {
  Game game;
  game.Get("barnObj").Show();
  // With nine owned, the next chicken is the last that can be bought, and another click on the
  // button throws.
  game.store.Set(keys::kChickens, 9);
  TalkTo(game, "farmer");
  game.Do("click BuyChicken");
  EXPECT_ANY_THROW(game.Do("click BuyChicken"));
  game.Do("click CloseFarmerPanel\ngoto bed\nwait 40");
  EXPECT_EQ(game.Get<Cow>("chicken").myEnum, CowEnum::Idle);

  game.Reload();
  // Loading puts the chicken into the barn although it was never led there.
  Cow& chicken = game.Get<Cow>("chicken");
  EXPECT_EQ(chicken.myEnum, CowEnum::Barn);
  chicken.starving = 0;
  chicken.health = 1;
  game.Wait(3);
  game.Do("goto chicken\npress interact");
  EXPECT_EQ(chicken.myEnum, CowEnum::Dead);
  EXPECT_EQ(game.Warning(), "Died of hunger");
  game.Reload();
  EXPECT_FALSE(game.IsShown("chicken"));
}

TEST(Farm, AFullPenGivesEachAnimalASpotOfItsOwn) {
  Game game;
  game.Do("lategame");
  const auto expectApart = [&game](const char* when) {
    std::vector<Vec3> spots;
    for (const Cow* animal : game.GetWorld().FindAll<Cow>()) {
      // Destinations are compared, not positions, since an animal may still be on its way. With 30
      // animals that makes 30 * 29 / 2 = 435 pairs.
      if (animal->Owner().IsShown()) spots.push_back(animal->walker->agent->Destination());
    }
    ASSERT_EQ(spots.size(), 30U) << when;
    for (size_t one = 0; one < spots.size(); ++one) {
      for (size_t other = one + 1; other < spots.size(); ++other)
        EXPECT_GT(Distance(spots[one], spots[other]), 1) << when;
    }
  };
  expectApart("on arrival");
  game.Wait(130);
  expectApart("after moving round");
}

TEST(Farm, TheMillGrindsASackOvernight) {
  Game game;
  game.Do("goto buysack\npress interact\ngoto windmill\npress clickusebtn");
  // Copied as a number, because the mill's own count is 0 by morning while the food gained is
  // still worked out from it: 12 wheat give 24 food.
  const int wheat = Windmill::Instance->ownedWheat;
  EXPECT_TRUE(wheat >= 12 && wheat <= 17) << wheat;
  TalkTo(game, "windmill");
  game.Do("click MakeBreadButton\nexpect shown oneDayInfo\nclick CloseWindmillButton");
  game.Sleep();
  EXPECT_EQ(Windmill::Instance->ownedWheat, 0);
  const float food = game.store.Get(keys::kFood);
  TalkTo(game, "windmill");
  game.Do("click TakeWheatButton");
  EXPECT_EQ(game.store.Get(keys::kFood), food + 2 * float(wheat));
}

TEST(Family, EachWorksUntilTiredAndHandsOverWhatHeMade) {
  Game game;
  TalkTo(game, "uncle");
  game.Do("click StartWorkButton");
  EXPECT_EQ(game.Warning(), "I need a woodshed. Use architect");
  game.Get("woodshedObj").Show();
  game.Do("click StartWorkButton\nclick CloseUnclePanel");
  TalkTo(game, "grandfather");
  game.Do("click StartWork\nclick CloseGrandfatherButton");
  game.Get<Son>("son").stats->happynies = 31;
  TalkTo(game, "son");
  game.Do("click StartWork\nclick CloseSonPanel");

  const struct {
    std::string who;
    std::string start;
    std::string take;
    FloatKey stock;
    float least, most;
  } kCases[] = {{"uncle", "StartWorkButton", "TakeWood", keys::kWood, 15, 20},
                {"grandfather", "StartWork", "TakeIron", keys::kIron, 8, 17},
                {"son", "StartWork", "TakeMoney", keys::kMoney, 3, 16}};
  // All three work at the same time, so the wait for the first also covers much of the others'
  // work. The stock is read just before the click that takes the goods, which leaves only this
  // worker's yield in the difference.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.who);
    const FamilyWorker& worker = game.Get<FamilyWorker>(c.who);
    WaitUntil(game, [&] { return !worker.IsWorking(); });
    const float before = game.store.Get(c.stock);
    TalkTo(game, c.who);
    // Taking the goods works, but starting again at once is refused, which brings the warning.
    game.Do("click " + c.take + "\nclick " + c.start);
    EXPECT_EQ(game.Warning(), "He needs to rest a little tired");
    EXPECT_GE(game.store.Get(c.stock) - before, c.least);
    EXPECT_LE(game.store.Get(c.stock) - before, c.most);
    game.Do("press escape\nwait 4");
  }
}

TEST(Family, MedicineAndASyringeFromTheStallCureAMember) {
  Game game;
  FamiliyStats& stats = game.Get<FamiliyStats>("grandfather");
  stats.health = 20;
  stats.ill = 35;
  for (const std::string remedy : {"buymedicine", "buysyringe"}) {
    game.Do("goto " + remedy + "\npress interact\npress backpackbtn\nhover Slot0\nwait 3.2\nkey Escape");
    game.Do("goto grandfather\npress clickusebtn\nwait 0.1");
  }
  EXPECT_EQ(stats.ill, 0);
  // Both remedies together add 35 to 69 to the starting health of 20.
  EXPECT_TRUE(stats.health >= 55 && stats.health <= 89) << stats.health;
}

TEST(Family, ASaleDueAfterTheWorkWasStoppedIsDropped) {
  Game game;
  game.store.Set(keys::kEggs, 30);
  Wife& wife = game.Get<Wife>("wife");
  // With every work position set to her idle place she has no way to walk, so the work starts at
  // once.
  for (Placement& place : wife.workPositions) place = wife.idlePos;
  TalkTo(game, "wife");
  game.Do("click Egg\nslide amountSlider 20\nclick StartWork\nclick CloseWifePanel\nwait 1");
  EXPECT_EQ(game.store.Get(keys::kEggs), 10);
  TalkTo(game, "wife");
  // The 16 seconds leave time for a pending sale to come due. It must pay nothing, and the 20 eggs
  // she had taken return to the 10 left in store.
  game.Do("click StopWork\nwait 16");
  EXPECT_EQ(wife.earnedMoney, 0);
  EXPECT_EQ(game.store.Get(keys::kEggs), 30);
}

TEST(Family, DeathFollowsFromStoredHealthButNotFromAMissingRecord) {
  Game game;
  game.store.DeleteAll();
  game.store.Set(keys::kLanguage, "english");
  game.store.Set(keys::kGameAlreadyStart, 50);
  // Only one member, the uncle, gets a record, with health too low for his illness. The wife has
  // none, and a missing value must not be read as health 0.
  game.store.Set(FloatKey{"familiyhealth2"}, 3);
  game.store.Set(FloatKey{"familiyill2"}, 90);
  game.Reload();
  game.Sleep();
  game.Reload();
  EXPECT_FALSE(game.Get<Wife>("wife").dead);
  game.Do("goto uncle\npress interact\nexpect hidden unclePanel");
  EXPECT_EQ(game.Warning(), "Dead...");
}

TEST(Family, IllnessAndSalesKeepToTheirBounds) {
  const auto span = [](auto draw) {
    // The start values lie outside any expected draw, so the first draw replaces both. With 500
    // draws the ends of such short ranges are all but sure to turn up.
    std::pair range{1000, -1};
    for (int i = 0; i < 500; ++i) {
      const int value = draw();
      range = {std::min(range.first, value), std::max(range.second, value)};
    }
    return range;
  };
  Rng random;
  // Each row holds the illness and the least and most damage. The rows sit at the edges of the
  // steps: 30 does no harm, 31 already costs 3 or 4.
  const int kIllness[][3] = {{30, 0, 0}, {31, 3, 4}, {40, 5, 7}, {69, 8, 11}, {70, 12, 15}, {115, 16, 19}};
  for (const auto& c : kIllness)
    EXPECT_EQ(span([&] { return IllnessDamage(float(c[0]), random); }), std::pair(c[1], c[2])) << c[0];
  // Each row holds the stock and the most sold at once. A stock of 10 sells 1 to 9, but a single
  // piece can still be sold.
  const int kSales[][2] = {{30, 14}, {10, 9}, {3, 2}, {1, 1}};
  for (const auto& c : kSales)
    EXPECT_EQ(span([&] { return AmountSold(c[0], random); }), std::pair(1, c[1])) << c[0];
}

}  // namespace
}  // namespace lanista
