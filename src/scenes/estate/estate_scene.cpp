/*
 * Builds the whole estate scene by running the builders of its parts in a fixed order over one
 * Estate. The order matters in two ways: components step in the order in which they are added, and
 * later parts use what earlier ones left in the Estate. The groups below keep this sequence, from
 * shared services through the player, the town and the school to the arena, trade and daily life.
 */
#include "scenes/estate/estate_scene.h"

#include "scenes/common/services.h"
#include "scenes/estate/cast/arena/arena_fights.h"
#include "scenes/estate/cast/catalogue.h"
#include "scenes/estate/cast/farm/farm_life.h"
#include "scenes/estate/cast/fixtures.h"
#include "scenes/estate/cast/gear_sellers.h"
#include "scenes/estate/cast/gladiators.h"
#include "scenes/estate/cast/pastimes/held_things.h"
#include "scenes/estate/cast/pastimes/tavern_folk.h"
#include "scenes/estate/cast/player.h"
#include "scenes/estate/cast/sky.h"
#include "scenes/estate/cast/slaves.h"
#include "scenes/estate/cast/staff.h"
#include "scenes/estate/cast/townspeople.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/arena/arena_calendar.h"
#include "scenes/estate/panels/care/care_panels.h"
#include "scenes/estate/panels/controls.h"
#include "scenes/estate/panels/day_cycle.h"
#include "scenes/estate/panels/decisions.h"
#include "scenes/estate/panels/estate_options.h"
#include "scenes/estate/panels/expeditions.h"
#include "scenes/estate/panels/farm/farm_panels.h"
#include "scenes/estate/panels/gladiator/gladiator_window.h"
#include "scenes/estate/panels/info_panel.h"
#include "scenes/estate/panels/items/bag.h"
#include "scenes/estate/panels/items/cart_panel.h"
#include "scenes/estate/panels/look_hud.h"
#include "scenes/estate/panels/ludus/ludus_panel.h"
#include "scenes/estate/panels/messages.h"
#include "scenes/estate/panels/pastimes/fishing.h"
#include "scenes/estate/panels/quest_panel.h"
#include "scenes/estate/panels/stock_panels.h"
#include "scenes/estate/panels/top_panels.h"
#include "scenes/estate/panels/trade/sea_trade.h"
#include "scenes/estate/panels/trade/stalls.h"

namespace lanista::scenes {
namespace {

// These parts come before the player is added, so they cannot use playerBody, playerEyes or hands.
void AddFoundation(Estate& estate) {
  AddCatalogue(estate);
  AddDayCycle(estate);
  AddMessages(estate);
  AddBagAndChests(estate);
  AddSky(estate);
  AddQuests(estate);
  AddInfoPanel(estate);
}

void AddPlayerAndTown(Estate& estate) {
  // The player goes first in this group: the patrolling guards of AddTownspeople dereference the
  // player's body and eyes.
  AddPlayer(estate);
  AddLookHud(estate);
  AddFixtures(estate);
  AddHeldThings(estate);
  AddGearSellers(estate);
  AddMarketCart(estate);
  AddControls(estate);
  AddZones(estate);
  AddStockPanels(estate);
  AddTownspeople(estate);
  AddAmbience(estate);
  AddEstateOptions(estate);
}

void AddGladiatorSchool(Estate& estate) {
  AddSchoolYard(estate);
  AddGladiators(estate);
  AddLudusPanel(estate);
  // The market's card is laid on the first-person HUD, which exists since the Estate was
  // constructed, so it depends on none of its neighbours here.
  AddSlaves(estate);
  AddGladiatorPanel(estate);
  AddDoctorePanel(estate);
  AddAlchemist(estate);
  AddMedicPanel(estate);
}

void AddArenaGames(Estate& estate) {
  AddExpeditions(estate);
  AddArenaFights(estate);
  AddArenaCalendar(estate);
}

void AddEstateBusiness(Estate& estate) {
  // The staff also needs the player in place, because the doctore is wired to the body and the
  // eyes.
  AddStaff(estate);
  AddStalls(estate);
  AddSeaTrade(estate);
}

void AddEstateLife(Estate& estate) {
  AddFishing(estate);
  AddTavernFolk(estate);
  AddFamily(estate);
  AddLivestock(estate);
  AddWindmill(estate);
  AddDecisions(estate);
}

}  // namespace

void BuildEstateScene(World& world) {
  // The Estate is a local and ends with this function, while the objects made through it belong to
  // the world. Handlers and components may keep references to the player or to other components,
  // but not to the Estate itself.
  Estate estate(world);
  AddFoundation(estate);
  AddPlayerAndTown(estate);
  AddGladiatorSchool(estate);
  AddArenaGames(estate);
  AddEstateBusiness(estate);
  AddEstateLife(estate);
  AddTrailerKeys(estate);
  AddSaveNotice(estate.ui.messages);
}

}  // namespace lanista::scenes
