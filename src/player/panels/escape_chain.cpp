/*
 * Decides what Escape and the bag button do from one ordered table of panels. A row pairs an
 * object with its way of closing and says whether it holds the bag button back. Escape closes the
 * first shown row and opens the options when there is none, while the bag button asks the same
 * table whether it may act. A panel without a row is unknown to both, and moving a row changes
 * which of two shown panels closes first.
 */
#include <algorithm>

#include "foundation/audio_manager.h"
#include "foundation/messages/message_managers.h"
#include "foundation/time/timer_panel.h"
#include "player/hands/held_items.h"
#include "player/look/player_ray.h"
#include "player/panels/interlude.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

using Player = PlayerController;

struct EscapeRule {
  // Looked up anew on each call. It gives a reference, so the object has to exist even while it is
  // hidden.
  Object& (*shown)(const Player&);
  // None is the standard close.
  void (*close)(Player&) = nullptr;
  // False lets the bag button work while this panel is up. The inventory's own row needs that, or
  // ToggleBag would return before it reached its closing branch.
  bool blocksBag = true;
};

// The member pointer is a template argument, so each panel gets a plain function that fits
// EscapeRule::shown without capturing anything.
template <Player::Panel kPanel>
Object& PanelOf(const Player& player) {
  return *(player.*kPanel);
}

template <void (Player::*kHandler)()>
void By(Player& player) {
  (player.*kHandler)();
}

// The first rule whose object is shown applies.
constexpr EscapeRule kEscapeChain[] = {
    {[](const Player&) -> Object& { return Interlude::Instance->Owner(); }, [](Player&) {}},
    {PanelOf<&Player::fishingPanel>, [](Player&) { HeldItems::Instance->StopFishing(); }},
    {PanelOf<&Player::gladiatorPanel>, By<&Player::CloseGladiatorPanel>},
    {[](const Player& player) -> Object& { return player.timerPanel->Owner(); },
     By<&Player::CloseTimerPanel>},
    {PanelOf<&Player::duelPanel>, By<&Player::CloseDuelPanel>, false},
    {PanelOf<&Player::tournamentPanel>, By<&Player::CloseTournamentPanel>, false},
    {PanelOf<&Player::signCamera>, [](Player&) { PlayerRay::Instance->SignBoardClose(); }, false},
    // A decision has to be answered.
    {PanelOf<&Player::decisionPanel>, [](Player&) {}, false},
    {PanelOf<&Player::ludusmanagerPanel>},
    {PanelOf<&Player::architectPanel>},
    {PanelOf<&Player::goodsManPanel>},
    {PanelOf<&Player::windMillPanel>},
    {PanelOf<&Player::contractPanel>},
    {PanelOf<&Player::bettorPanel>},
    {PanelOf<&Player::infoPanel>},
    {PanelOf<&Player::wifePanel>},
    {PanelOf<&Player::optionsPanel>, By<&Player::CloseOptionsPanel>},
    {PanelOf<&Player::unclePanel>},
    {PanelOf<&Player::winePanel>},
    {PanelOf<&Player::waterPanel>},
    {PanelOf<&Player::banditPanel>},
    {PanelOf<&Player::shipOfficerPanel>},
    {PanelOf<&Player::marketCartPanel>, By<&Player::MarketCartPanelCloseButton>},
    {PanelOf<&Player::grandfatherPanel>},
    {PanelOf<&Player::alchemistpanel>},
    {PanelOf<&Player::foodBasketPanel>},
    {PanelOf<&Player::dungeonPanel>, By<&Player::CloseDungeonPanelButton>},
    {PanelOf<&Player::doctorePanel>},
    {PanelOf<&Player::farmerPanel>},
    {PanelOf<&Player::medicusPanel>},
    {PanelOf<&Player::motherPanel>},
    {PanelOf<&Player::traderPanel>},
    {PanelOf<&Player::nailManPanel>},
    {PanelOf<&Player::sonPanel>},
    {PanelOf<&Player::gambling>},
    {PanelOf<&Player::blacksmithPanel>, By<&Player::LeaveBlacksmith>},
    {PanelOf<&Player::chestPanel>, By<&Player::CloseChestPanel>},
    {PanelOf<&Player::chestPanel2>, By<&Player::CloseChestPanel2>},
    {PanelOf<&Player::inventoryObj>, By<&Player::CloseInventoryPanelButton>, false},
};

}  // namespace

void PlayerController::Escape() {
  if (!CloseForemostPanel()) OpenOptions();
  TooltipManager::Instance->pressSpaceTooltip->Hide();
}

bool PlayerController::CloseForemostPanel() {
  for (const EscapeRule& rule : kEscapeChain) {
    Object& panel = rule.shown(*this);
    if (!panel.IsShown()) continue;
    // A null close falls back to Close. A row that must stay open holds a function that does
    // nothing instead: the press still counts as handled, so Escape doesn't open the options over
    // it.
    rule.close ? rule.close(*this) : Close(panel);
    return true;
  }
  return false;
}

bool PlayerController::IsBagBlocked() const {
  return std::any_of(std::begin(kEscapeChain), std::end(kEscapeChain), [this](const EscapeRule& rule) {
    return rule.blocksBag && rule.shown(*this).IsShown();
  });
}

void PlayerController::CloseBagButton() {
  // The panel that blocks need not be the one that closes, since CloseForemostPanel goes by table
  // order alone.
  if (IsBagBlocked()) {
    CloseForemostPanel();
  } else {
    CloseInventoryPanelButton();
  }
}

void PlayerController::ToggleBag() {
  if (IsBagBlocked()) return;
  if (inventoryObj->IsShown()) return CloseInventoryPanelButton();
  ShowPanel(*inventoryObj);
  PlaySfx(Clips().gladiatorPanelChange, 0.75F);
}

}  // namespace lanista
