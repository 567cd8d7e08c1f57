/*
 * Sets up the bare estate that the other builders add to: screen layers, town, parent objects and
 * the player's empty panels. Construction follows the order of the members in the header, and each
 * step uses earlier ones. MakeUsable and AddSwing are shared helpers for things that can be looked
 * at or opened.
 */
#include "scenes/estate/estate.h"

#include "art/motion/graphs.h"
#include "engine/render/outline.h"
#include "foundation/items/item_info.h"
#include "scenes/common/services.h"

namespace lanista::scenes {
namespace {

using Player = PlayerController;

// Left to right, when several are open.
constexpr Player::Panel kPanels[] = {
    &Player::gladiatorPanel,    &Player::chestPanel,      &Player::chestPanel2,
    &Player::ludusmanagerPanel, &Player::doctorePanel,    &Player::wifePanel,
    &Player::contractPanel,     &Player::architectPanel,  &Player::blacksmithPanel,
    &Player::motherPanel,       &Player::dungeonPanel,    &Player::farmerPanel,
    &Player::alchemistpanel,    &Player::unclePanel,      &Player::marketCartPanel,
    &Player::traderPanel,       &Player::banditPanel,     &Player::grandfatherPanel,
    &Player::sonPanel,          &Player::foodBasketPanel, &Player::medicusPanel,
    &Player::winePanel,         &Player::waterPanel,      &Player::nailManPanel,
    &Player::shipOfficerPanel,  &Player::goodsManPanel,   &Player::windMillPanel,
    &Player::fishingPanel,      &Player::gambling,        &Player::bettorPanel,
    &Player::duelPanel,         &Player::tournamentPanel, &Player::infoPanel,
    &Player::optionsPanel,      &Player::decisionPanel,   &Player::inventoryObj};

// Panels side by side have their titles at one height.
constexpr Anchor kTitlesInLine{Align::kCenter, Align::kStart};

}  // namespace

// Sheets are created in member order, which is also their order from back to front, so moving a
// member changes what covers what. The key hints are built inside the HUD and must come after it.
Layers::Layers(const art::Pane& screen)
    : touch(screen.Sheet()),
      hud(screen.Sheet()),
      keyHints(hud.Column(2).At(anchor::kBottomRight, {-6, -8})),
      firstPersonHud(screen.Sheet()),
      cutAway(screen.Sheet()),
      backdrop(screen.Add<Backdrop>(Rgb(0xA89888), Layout{.anchor = anchor::kFill})),
      panels(screen.Sheet().Row(4).At(anchor::kCenter).Content(kTitlesInLine)),
      overlay(screen.Sheet()),
      messages(screen.Sheet().Untouchable()) {}

Estate::Estate(World& world)
    : world(world),
      screen(AddServices(world)),
      ui(screen),
      town(BuildTown(world)),
      managers(world.Root().AddChild("Managers")),
      cast(world.Root().AddChild("Cast")),
      player(managers.Add<Player>()) {
  player.blurImage = ui.backdrop.Hidden();
  // Each panel gets a hidden box of its own in the shared row. Estate::Panel dereferences the
  // wire, so a new panel must be listed in kPanels before it can be filled.
  for (const Player::Panel panel : kPanels) player.*panel = ui.panels.Stack().Hidden();
}

void MakeUsable(Object& thing, std::string tag, Text name) {
  thing.SetTag(std::move(tag));
  // The outline is there from the start but switched off, ready to be enabled when the thing is
  // looked at.
  thing.Add<Outline>().SetEnabled(false);
  // Without a name the thing gets no ItemInfo, only tag and outline.
  if (!name.english.empty()) thing.Add<ItemInfo>(name);
}

// The leaf turns about the vertical axis alone, by the hinge's own opening angle.
Animator& AddSwing(const Hinge& hinge, std::string boolean, float seconds) {
  return hinge.leaf->Add<Animator>(art::SwingGraph(std::move(boolean), {0, hinge.openYaw, 0}, seconds));
}

}  // namespace lanista::scenes
