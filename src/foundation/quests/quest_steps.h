#pragma once

#include "foundation/keys.h"

namespace lanista {

// Something the player can do that a quest asks for.
struct QuestStep {
  StringKey flag;
  // Done at any other time it does not count. Zero counts always.
  int onlyDuringQuest = 0;

  void Complete(SettingsStore& store) const {
    if (onlyDuringQuest == 0 || store.Get(keys::kQuestNumber) == onlyDuringQuest)
      store.Set(flag, "completed");
  }
  bool IsComplete(const SettingsStore& store) const { return store.Get(flag) == "completed"; }
};

namespace quest {

constexpr QuestStep kSleep{{"questsleep"}};
constexpr QuestStep kArchitect{{"questarchitect"}};
constexpr QuestStep kWifeWork{{"questwifework"}};
constexpr QuestStep kBuildBarn{{"questbuildbarn"}};
constexpr QuestStep kBuySword{{"questbuysword"}, 2};
constexpr QuestStep kCatchFish{{"questcatchfish"}, 2};
constexpr QuestStep kSendDungeon{{"questsenddungeon"}, 3};
constexpr QuestStep kTradeShip{{"questtradeship"}, 3};
constexpr QuestStep kWinArena{{"questwinwictoryarena"}, 3};
constexpr QuestStep kBuySlave{{"questbuyslave"}, 4};
constexpr QuestStep kBet{{"questbetgladiatorteam"}, 4};
constexpr QuestStep kCreatePotion{{"questcreatepotion"}, 4};
constexpr QuestStep kForgeItem{{"questdevelopblacksmith"}, 5};
constexpr QuestStep kWinTournament{{"questwintournament"}, 5};
constexpr QuestStep kWinDice{{"questwindicegame"}, 5};

}  // namespace quest
}  // namespace lanista
