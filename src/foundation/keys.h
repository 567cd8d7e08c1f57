#pragma once

#include "engine/store/settings_store.h"

// The stored keys that several parts of the game share. A key with one owner lives beside its owner.
// Saved games depend on these spellings.
namespace lanista::keys {

// The menu offers to continue when this is above 0.
constexpr IntKey kGameStart{"gamestart"};
// The estate loads, rather than begins anew, when this is above 5.
constexpr IntKey kGameAlreadyStart{"gamealreadystart"};
constexpr StringKey kLanguage{"language"};
constexpr FloatKey kVolume{"volume"};
constexpr StringKey kQuality{"quality"};
constexpr FloatKey kSensitivity{"sens"};
constexpr IntKey kSelectedIcon{"selectedicon"};
constexpr StringKey kLudusName{"ludusname"};

constexpr FloatKey kMoney{"money"};
constexpr FloatKey kWood{"wood"};
constexpr FloatKey kIron{"iron"};
constexpr FloatKey kNail{"nail"};
constexpr FloatKey kFood{"food"};
constexpr FloatKey kWater{"water"};
constexpr FloatKey kWine{"wine"};

constexpr FloatKey kMilk{"milk"};
constexpr FloatKey kWool{"sheepwhoolcount"};
constexpr FloatKey kEggs{"eggcount"};
constexpr FloatKey kWorms{"wormcount"};
constexpr FloatKey kHay{"haycount"};
constexpr FloatKey kCows{"cowcount"};
constexpr FloatKey kSheep{"sheepcount"};
constexpr FloatKey kChickens{"chickencount"};

// The flowers that the player owns.
constexpr FloatKey kBlueFlowers{"blueNeeded"};
constexpr FloatKey kRedFlowers{"redNeeded"};
constexpr FloatKey kPurpleFlowers{"purpleNeeded"};
constexpr FloatKey kGreenFlowers{"greenNeeded"};

constexpr IntKey kFabric{"fabric"};
constexpr IntKey kOliveOil{"oliveoil"};
constexpr IntKey kSalt{"salt"};

constexpr IntKey kEnergy{"myenergy"};
constexpr IntKey kGameDay{"gameday"};
constexpr IntKey kTournamentDay{"tournamentDay"};
constexpr IntKey kTournamentNumber{"tournamentnumber"};
constexpr IntKey kFishingRodDuration{"fishingrodduration"};
constexpr IntKey kQuestNumber{"questnumber"};

}  // namespace lanista::keys
