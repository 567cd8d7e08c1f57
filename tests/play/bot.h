#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "foundation/items/item.h"
#include "foundation/keys.h"

namespace lanista {

class Gladiator;
struct Cost;

// Plays as a person would, by input alone. It reads the game's state to decide, and never writes it.
// An errand that cannot be done throws a DriveError.
class Bot {
 public:
  // `options.saveFile` is where the game is kept between runs.
  explicit Bot(Driver::Options options);

  void StartNewGame();
  // From the menu, the game that the save file holds.
  void Continue();
  // Through the menu, and into a new run of the program that has only the save file to go by.
  void QuitAndContinue();
  // Passes what is left of the day, sleeps, and answers the morning's decision.
  void Sleep();

  void Hire(const std::string& tag);
  void SendWifeToWork();
  // A day's stock at the stall may not be enough: these two then leave the work for another day.
  void Build(const std::string& name, const Cost& cost);
  void ForgeHelmet();
  void BuyProvisions();
  void CatchFish();
  void SendShip();
  void BrewPotion();
  void WinAtDice();

  // The best that the sum buys, if anything. Gear must also be better than the champion's own.
  void BuySlave(float budget);
  void BuyGear(ItemGroup group, float budget);
  void ArmChampion();
  void HealChampion();
  // Until he is fit to fight.
  void RestChampion();
  void SendChampionToDungeon();
  // On the side that looks stronger: this share of the purse if it is clearly so, and else a token.
  void Bet(float share);
  void FightDuel();
  void FightTournament();

  template <class Key>
  auto Stored(Key key) const {
    return game_->store.Get(key);
  }
  bool Sees(std::string_view thing) const { return game_->IsShown(thing); }
  // The first man bought.
  Gladiator& Champion() const;
  bool HasChampion() const;

 private:
  void Do(const std::string& script) { game_->Do(script); }
  // Walks up to it and interacts.
  void Use(const std::string& thing);
  // Hires him first if need be.
  void TalkToStaff(std::string tag);
  // Whether all of it can now be paid.
  bool BuyMaterials(const Cost& needed);
  // At an open stall, as much of it as is in stock.
  void Order(const std::string& slider, float amount);
  void ClosePanels();
  void PressAtChampion(const std::string& button, const std::function<bool()>& hasWorked);
  void OpenChampion();
  void WatchFight();
  void CastOnce();

  Driver::Options options_;
  std::optional<Driver> game_;
};

}  // namespace lanista
