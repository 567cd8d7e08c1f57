/*
 * Handles the bot's champion: buying him and his gear, arming, healing and resting him, and
 * sending him to the dungeon, duels and tournaments, as well as betting on other men's fights.
 * Purchases pick a target with Dearest and then interact with it. Whatever needs the man himself
 * goes through PressAtChampion, which repeats until an effect is seen, because he moves about.
 * Bets, duels and tournaments end in WatchFight, which sees the bout out and leaves the arena.
 */
#include <nlohmann/json.hpp>

#include "arena/betting/bettor_panel.h"
#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "foundation/items/inventory.h"
#include "foundation/items/item.h"
#include "foundation/items/market/sellers.h"
#include "foundation/items/slot.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/gladiator_stats.h"
#include "gladiators/market/slave.h"
#include "play/bot.h"
#include "player/hands/held_items.h"

namespace lanista {
namespace {

constexpr float kLeastStamina = 30;

// Names the dearest shown thing with the tag that the budget covers.
template <class Price>
std::optional<std::string> Dearest(const Driver& game, const std::string& tag, float budget, Price priceOf) {
  std::optional<std::string> best;
  // Starting from 0 lets a price function return 0 to rule a thing out.
  float highest = 0;
  for (int number = 1;; ++number) {
    const std::string thing = tag + "#" + Plain(number);
    if (!game.Find(thing) || !game.IsShown(thing)) break;
    const float price = priceOf(game.Get(thing));
    // A price equal to the budget is still allowed, and on a tie the earlier thing stays. With a
    // budget of 100 and prices 80, 120, 100, 100, the third is chosen.
    if (price <= highest || price > budget) continue;
    highest = price;
    best = thing;
  }
  return best;
}

using Side = std::vector<const GladiatorStats*>;

Side SideOf(const WireList<BetGladiator>& cards) {
  Side side;
  for (const BetGladiator* card : cards) {
    // Hidden cards are left out, so they add neither health nor blows.
    if (card->Owner().IsShown()) side.push_back(card->gladiatorStats);
  }
  return side;
}

// How hard a side hits the other, times how long it lasts.
float Might(const Side& side, const Side& other) {
  float blows = 0;
  float health = 0;
  for (const GladiatorStats* man : side) {
    health += man->maxHealth;
    for (const GladiatorStats* foe : other) {
      // Damage 40 against defense 20, weaponDefense 10 and swordDefense 5: 7.5 + 2 = 9.5 is
      // parried, and 26 - 9.5 leaves 16.5. The floor of 1 keeps a weak side's might above zero,
      // which matters because Bet divides by it.
      const float parried = (foe->defense + foe->weaponDefense) * 0.25F + foe->swordDefense * 0.4F;
      blows += std::max(man->damage * 0.65F - parried, 1.0F) / float(other.size());
    }
  }
  return blows * health;
}

}  // namespace

Gladiator& Bot::Champion() const { return GladiatorManager::Instance->allGladiators[0]; }

// The first entry is there even before a man is bought, so having a champion is a matter of IsLive
// and not of the list's length.
bool Bot::HasChampion() const { return Champion().IsLive(); }

void Bot::BuySlave(float budget) {
  const auto priceOf = [](Object& figure) { return float(figure.Get<Slave>()->slavePrice); };
  if (const auto slave = Dearest(*game_, "slave", budget, priceOf)) Use(*slave);
}

void Bot::BuyGear(ItemGroup group, float budget) {
  const Item* worn =
      Champion().equipment[*PlaceFor(group, group == ItemGroup::kShield ? Hand::kLeft : Hand::kRight)];
  const auto priceOf = [&](Object& ware) {
    const Item& item = ware.Get<SellItem>()->sellableitem;
    // New gear must cost over 1.4 times the worn piece: against one of 100, a ware of 130 yields 0
    // and is passed over, while 150 counts. With nothing worn, any ware of the group will do.
    return item.itemGroup == group && (!worn || item.prices > worn->prices * 1.4F) ? item.prices : 0;
  };
  if (const auto ware = Dearest(*game_, "ware", budget, priceOf)) Use(*ware);
}

// He may walk off as he is reached, and will not talk on his way to bed or to the toilet.
void Bot::PressAtChampion(const std::string& button, const std::function<bool()>& hasWorked) {
  for (int i = 0; i < 20; ++i) {
    // Answer reports a failed walk instead of throwing, so a missed approach just costs one of the
    // twenty tries.
    if (game_->Answer("walk " + Champion().Owner().Name())["ok"]) Do("press " + button);
    game_->Wait(1);
    if (hasWorked()) return;
  }
  throw DriveError(button + " does nothing to the champion");
}

void Bot::OpenChampion() {
  PressAtChampion("interact", [this] { return Sees("gladiatorPanel"); });
  // The type panel comes up in place of a plain visit when his type is still to be chosen.
  if (Sees("gladiatorTypePanel")) Do("click MurmilloButton");
}

// Whatever in the bag is dearer than what he has in its place.
void Bot::ArmChampion() {
  OpenChampion();
  for (const Slot* cell : Inventory::Instance->slots) {
    for (const Slot* place : game_->GetWorld().FindAll<Slot>()) {
      // Read anew for each place, since the clicks below may have emptied the cell or put his old
      // piece there.
      const Item* item = cell->myItem;
      if (!item || !place->isGladiatorSlot || !place->Owner().IsShown() || !place->Accepts(*item)) continue;
      if (place->myItem && place->myItem->prices >= item->prices) continue;
      const std::string clickCell = "click " + cell->Owner().Name();
      Do(clickCell + "\nclick " + place->Owner().Name());
      // The piece he wore is now under the pointer. It goes back to the cell just emptied, or the
      // next click would start with it in hand.
      if (Inventory::Instance->movingItem) Do(clickCell);
    }
  }
  ClosePanels();
}

void Bot::HealChampion() {
  const GladiatorStats& stats = *Champion().gladiatorStats;
  const auto isSyringe = [](const Slot* cell) { return cell->myItem == HeldItems::Instance->syringeItem; };
  // Heals while more than 30 is missing: with a maximum of 100, below 70. The stats are a
  // reference, so each round sees the health that the last syringe gave.
  while (stats.currentHealth < stats.maxHealth - 30 && game_->IsShown("buysyringe")) {
    Use("buysyringe");
    const WireList<Slot>& bag = Inventory::Instance->slots;
    const auto cell = std::ranges::find_if(bag, isSyringe);
    // No syringe arrived, so buying again would loop without end.
    if (cell == bag.end()) return;
    // Only the first cells hand things over.
    const std::string clickCell = "click " + (*cell)->Owner().Name();
    Do("press backpackbtn\nwait 0.5\n" + clickCell + "\nclick Slot0");
    if (Inventory::Instance->movingItem) Do(clickCell);
    // Resting on a cell takes the medicine into the hand after a while. The pointer passes over
    // Slot1 first so that it enters Slot0 afresh, and 3.2 seconds cover the delay.
    Do("hover Slot1\nhover Slot0\nwait 3.2");
    ClosePanels();
    // An empty hand is the sign that the syringe was used on him.
    PressAtChampion("clickusebtn", [] { return HeldItems::Instance->IsEmpty(); });
  }
}

void Bot::RestChampion() {
  const GladiatorStats& stats = *Champion().gladiatorStats;
  if (stats.currentStamina >= kLeastStamina) return;
  // A man already at rest is left alone; otherwise the order is given through his panel.
  if (Champion().myEnum != GladiatorEnum::Rest) {
    OpenChampion();
    Do("click TrainButton\nclick RestButton");
    ClosePanels();
  }
  // Stops as soon as he has 30 stamina, or after 300 seconds even if he has not.
  for (int second = 0; second < 300 && stats.currentStamina < kLeastStamina; ++second) game_->Wait(1);
}

void Bot::SendChampionToDungeon() {
  Use("dungeon");
  Do("click DungeonRow1\nslide dungeonLevelSlider 1\nclick SendTheDungeon");
  ClosePanels();
}

void Bot::Bet(float share) {
  Use("bettor");
  const BettorPanel& book = *BettorPanel::Instance;
  const Side a = SideOf(book.teamABetGladiator);
  const Side b = SideOf(book.teamBBetGladiator);
  // Above 1 favours side A: 3000 against 1500 gives 2, and the reverse 0.5. Taking the larger of
  // edge and 1 / edge below lets one threshold serve both sides.
  const float edge = Might(a, b) / Might(b, a);
  // The odds agree when the other side would pay more than double.
  const float otherOdds = edge > 1 ? book.teamBBet : book.teamABet;
  const bool clear = std::max(edge, 1 / edge) > 1.5F && otherOdds > 2;
  // With 400 in the purse and a share of 0.5, a clear case stakes 200 and a doubtful one 10, both
  // capped by the slider.
  const float stake = std::min(clear ? Stored(keys::kMoney) * share : 10, book.betSlider->Max());
  Do(edge > 1 ? "click SelectTeamA" : "click SelectTeamB");
  Do("slide betSlider " + Whole(stake) + "\nclick Bet");
  WatchFight();
}

void Bot::FightDuel() {
  Use("warsign");
  // The panel must close, which shows that the duel was accepted; if it stays, the script fails
  // here rather than in the long wait.
  Do("click EnterDuelBtn\nclick SelectGladiator1\nclick DuelButton\nexpect hidden duelPanel");
  WatchFight();
}

void Bot::FightTournament() {
  Use("warsign");
  Do("click EnterTournamentBtn");
  // Enters as many men as there are, up to three.
  for (int row = 1; row <= std::min(GladiatorManager::Instance->GetGladiatorCount(), 3); ++row)
    Do("click SelectGladiator" + Plain(row));
  Do("click TournamentButton\nexpect hidden tournamentPanel");
  WatchFight();
}

void Bot::WatchFight() {
  constexpr int kLongestFight = 900;
  for (int second = 0; second < kLongestFight && !game_->IsShown("exitBattleInfo"); ++second) {
    game_->Wait(1);
    if (game_->IsShown("boostPanel")) Do("click HealBoost");
  }
  // A fight that outlasts the 900 seconds fails at this first expectation instead of passing
  // unnoticed.
  Do("expect shown exitBattleInfo\nwait 3\npress exitbattlebtn\nwait 1");
}

}  // namespace lanista
