/*
 * Shows a long list of panels all at once, then presses escape until none is left, checking the
 * whole list after every press. The panels are opened in the same order in which they must close,
 * so a rule of closing the latest first would fail at the first press.
 */
#include <gtest/gtest.h>

#include "player/panels/player_controller.h"
#include "support/game.h"

namespace lanista {
namespace {

using Player = PlayerController;

// Foremost first.
constexpr Player::Panel kClosingOrder[] = {
    &Player::duelPanel,        &Player::tournamentPanel, &Player::ludusmanagerPanel,
    &Player::architectPanel,   &Player::goodsManPanel,   &Player::windMillPanel,
    &Player::contractPanel,    &Player::bettorPanel,     &Player::infoPanel,
    &Player::wifePanel,        &Player::optionsPanel,    &Player::unclePanel,
    &Player::winePanel,        &Player::waterPanel,      &Player::banditPanel,
    &Player::shipOfficerPanel, &Player::marketCartPanel, &Player::grandfatherPanel,
    &Player::alchemistpanel,   &Player::foodBasketPanel, &Player::dungeonPanel,
    &Player::doctorePanel,     &Player::farmerPanel,     &Player::medicusPanel,
    &Player::motherPanel,      &Player::traderPanel,     &Player::nailManPanel,
    &Player::sonPanel,         &Player::gambling,        &Player::blacksmithPanel,
    &Player::chestPanel,       &Player::chestPanel2};

TEST(EscapeChain, ClosesOnePanelAPressForemostFirstAndThenOpensTheOptions) {
  Game game;
  Player& player = *Player::Instance;
  for (const Player::Panel panel : kClosingOrder) player.ShowPanel(*(player.*panel));

  const int count = int(std::size(kClosingOrder));
  for (int press = 0; press < count; ++press) {
    game.Do("press escape");
    for (int i = 0; i < count; ++i) {
      // Press 0 must hide panel 0 alone, press 1 panel 1 as well, and so on. Looking at all of
      // them each time catches a press that closes two.
      ASSERT_EQ((player.*kClosingOrder[i])->IsShown(), i > press) << "panel " << i << ", press " << press;
    }
    // The first two stand over the war sign, whose camera keeps the player.
    ASSERT_EQ(player.freezed, press < 2) << "press " << press;
  }

  // The options panel was already closed on the way, so this press has to open it afresh.
  game.Do("press escape");
  EXPECT_TRUE(player.optionsPanel->IsShown());
  EXPECT_TRUE(player.freezed);
}

}  // namespace
}  // namespace lanista
