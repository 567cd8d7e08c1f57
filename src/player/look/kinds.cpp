/*
 * Maps the object under the look ray to what the player is told and can do there. PlayerRay asks
 * KindOf for a row, then shows its prompt and price, runs inSight each frame and runs interact on
 * the key. A row with a panel but no interact, such as "farmer", just opens that panel; one with
 * neither, such as "feces", only has a prompt. The rows are filled by position, so empty braces
 * hold the place of a skipped field. Staff and family actions call KindOf again to find their
 * panel, so their rows must name one.
 */
#include "player/look/kinds.h"

#include "gladiators/gladiator.h"
#include "player/look/actions/arena_actions.h"
#include "player/look/actions/farm_actions.h"
#include "player/look/actions/gladiator_actions.h"
#include "player/look/actions/hand_actions.h"
#include "player/look/actions/house_actions.h"
#include "player/look/actions/monk_actions.h"
#include "player/look/actions/slave_actions.h"
#include "player/look/actions/staff_actions.h"
#include "player/look/actions/tavern_actions.h"
#include "player/look/actions/ware_actions.h"

namespace lanista {
namespace {

using Player = PlayerController;

// Shared by "chest" and "chest2", whose rows differ in panel and action.
constexpr Text kChestPrompt = "Press \"E\" to open the chest"_t;
// Used by rows without an action of their own, where the key opens the row's panel directly.
constexpr Text kMarketPrompt = "Press \"E\" to market "_t;
// All three door tags start from this text; OfferToCloseDoor overwrites it in the same frame if
// the door is open.
constexpr Text kDoorPrompt = "Press \"E\" to open the door!"_t;

// clang-format off
constexpr Kind kKinds[] = {
    {"ludusmanager", "Press \"E\" to open the ludus panel"_t, &Player::ludusmanagerPanel, {}, {}, OpenLudusPanel},
    {"chest", kChestPrompt, &Player::chestPanel, {}, {}, OpenFirstChest},
    {"chest2", kChestPrompt, &Player::chestPanel2, {}, {}, OpenSecondChest},
    {"bucket", "Press \"E\" to take the bucket"_t, {}, {}, {}, With<PickUp, Held::kBucket>},
    {"fishingrod", "Press \"E\" to take the fishing rod"_t, {}, {}, {}, With<PickUp, Held::kRod>},
    {"sack", "Press \"E\" to take the sack"_t, {}, {}, {}, With<PickUp, Held::kSack>},
    {"syringe", "Press \"E\" to take the syringe"_t, {}, {}, {}, With<PickUp, Held::kSyringe>},
    {"medicine", "Press \"E\" to take the medicine"_t, {}, {}, {}, With<PickUp, Held::kMedicine>},
    {"fishing", "Left click to fish"_t, &Player::fishingPanel, {}, WatchWater, CastIntoWater},
    {"well", "Press \"E\" to fill the bucket!"_t, {}, {}, {}, DrawWater},
    {"architect", "Press \"E\" to interact architect "_t, &Player::architectPanel, {}, {}, TalkToArchitect},
    {"doctore", "Press \"E\" to interact doctore "_t, &Player::doctorePanel, {}, {}, TalkToDoctore},
    {"alchemist", "Press \"E\" to interact alchemist "_t, &Player::alchemistpanel},
    {"wife", "Press \"E\" to interact wife "_t, &Player::wifePanel, {}, {}, TalkToFamily},
    {"uncle", "Press \"E\" to interact uncle "_t, &Player::unclePanel, {}, {}, TalkToFamily},
    {"grandfather", "Press \"E\" to interact grandfather "_t, &Player::grandfatherPanel, {}, {}, TalkToFamily},
    {"son", "Press \"E\" to interact son "_t, &Player::sonPanel, {}, {}, TalkToFamily},
    {"trader", "Press \"E\" to interact trader "_t, &Player::traderPanel, {}, {}, TalkToTrader},
    {"bandit", "Press \"E\" to interact bandit "_t, &Player::banditPanel, {}, {}, TalkToBandit},
    {"mediscus", "Press \"E\" to interact mediscus "_t, &Player::medicusPanel, {}, {}, TalkToMediscus},
    {"warsign", "Press \"E\" to interact signboard "_t, &Player::signCamera, {}, {}, ViewSignBoard},
    {"shipofficer", "Press \"E\" to interact ship officer "_t, &Player::shipOfficerPanel},
    {"foodbasket", "Press \"E\" to interact food market "_t, &Player::foodBasketPanel},
    {"buysyringe", "Press \"E\" to buy syringe"_t, {}, &GlobalPriceList::syringePrice, {}, With<Buy, Held::kSyringe>},
    {"buymedicine", "Press \"E\" to buy medicine"_t, {}, &GlobalPriceList::medicinePrice, {}, With<Buy, Held::kMedicine>},
    {"buyfishingrod", "Press \"E\" to buy fishing rod"_t, {}, &GlobalPriceList::rodPrice, {}, With<Buy, Held::kRod>},
    {"buysack", "Press \"E\" to buy Sack of Wheat"_t, {}, &GlobalPriceList::sackPrice, {}, With<Buy, Held::kSack>},
    {"waterbarrel", "Press \"E\" to interact water market "_t, &Player::waterPanel},
    {"winebarrel", "Press \"E\" to interact wine market "_t, &Player::winePanel},
    {"nailman", kMarketPrompt, &Player::nailManPanel},
    {"windmill", "Press \"E\" to open Windmill "_t, &Player::windMillPanel},
    {"goodsman", kMarketPrompt, &Player::goodsManPanel},
    {"dungeon", "Press \"E\" to interact monk "_t, &Player::dungeonPanel, {}, {}, OpenDungeonPanel},
    {"marketcart", "Press \"E\" to access market cart "_t, &Player::marketCartPanel, {}, {}, OpenMarketCart},
    {"slave", "Press \"E\" to buy slave"_t, {}, {}, ShowSlave, BuySlave},
    {"bettor", "Press \"E\" to interact bettor "_t, &Player::bettorPanel, {}, {}, OpenBettorPanel},
    {"bartender", "Press \"E\" for :)"_t, {}, &GlobalPriceList::bartenderPrice, RegardHostess, BookHostess},
    {"innkeeper", "Press \"E\" to get drinks"_t, {}, &GlobalPriceList::tavernDrink, {}, BuyDrink},
    {"bed", "Press \"E\" to for sleep"_t, {}, {}, {}, GoToBed},
    {"motherinlaw", "Press \"E\" to interact mother-in-law "_t, &Player::motherPanel, {}, {}, TalkToFamily},
    {"cow", "Press \"E\" to milk the cow "_t, {}, {}, ShowAnimalCard, Harvest},
    {"sheep", "Press \"E\" to cut sheep's wool "_t, {}, {}, ShowAnimalCard, Harvest},
    {"chicken", "Press \"E\" to take egg "_t, {}, {}, ShowAnimalCard, Harvest},
    {"farmer", "Press \"E\" to interact farmer"_t, &Player::farmerPanel},
    {"gambling", "Press \"E\" to dice game"_t, &Player::gambling, {}, RegardDiceTable},
    {"blacksmith", "Press \"E\" to interact blacksmith "_t, &Player::blacksmithPanel, {}, {}, TalkToBlacksmith},
    {"feces", "Can be cleaned with water"_t},
    {"door", kDoorPrompt, {}, {}, OfferToCloseDoor, UseDoor},
    {"arenadoor", kDoorPrompt, {}, {}, OfferToCloseDoor, UseDoor},
    {"cagedoor", kDoorPrompt, {}, {}, OfferToCloseDoor, UseDoor},
    {"ware", "Press \"E\" to buy the item"_t, {}, {}, ShowWare, BuyWare},
};
// clang-format on

// Known by his component, whatever the arena has tagged him.
constexpr Kind kGladiator{.prompt = "Press \"E\" to open the gladiator inventory"_t,
                          .panel = &Player::gladiatorPanel,
                          .interact = OpenGladiatorPanel};

}  // namespace

// The result points into constant data that lives as long as the program, so callers may keep it
// and must not free it. The family and staff actions use it without a null test, because they are
// themselves reached through a row.
const Kind* KindOf(const Object& thing) {
  // The component is tested before the tag, so a gladiator tagged like one of the rows still gets
  // kGladiator.
  if (thing.Get<Gladiator>()) return &kGladiator;
  // The first row with the tag wins, so a second row with the same tag would never be reached.
  for (const Kind& kind : kKinds) {
    // The whole tag is compared, case included: "chest2" does not stop at the "chest" row, and
    // "Door" would match nothing.
    if (kind.tag == thing.Tag()) return &kind;
  }
  // An object without a row, which includes one with an empty tag, ends here; PlayerRay then takes
  // down the outline, the cards and its own prompt.
  return nullptr;
}

}  // namespace lanista
