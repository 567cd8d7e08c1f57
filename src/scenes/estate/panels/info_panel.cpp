/*
 * Builds the welcome window: the goals in one card, the controls of the device in another, and a
 * button to begin. The texts come mostly from constant tables, and a small helper turns each piece
 * of advice into a row with an icon. Which controls appear is settled as the panel is built.
 */
#include "scenes/estate/panels/info_panel.h"

#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "engine/core/display_settings.h"
#include "foundation/save/save_manager.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/key_bindings.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

struct Advice {
  Glyph glyph;
  const char* caption;
};

constexpr Advice kGoals[] = {
    {Glyph::kPerson, "Buy a slave at the cages outside your gate, then train and arm him."},
    {Glyph::kTrophy,
     "A tournament falls every few days, and you must take part. Each is harder and pays more."},
    {Glyph::kWheat, "Gladiators eat and drink every night. Trade, farm and fish to pay for it."},
    {Glyph::kMoon, "Sleep in your bed after 20:00 to end the day and save the game."},
    {Glyph::kScroll, "Your first tasks are listed at the top left."}};

constexpr Advice kTouchControls[] = {{Glyph::kRun, "Walk with the stick; push it far to run"},
                                     {Glyph::kEye, "Drag anywhere else to look around"},
                                     {Glyph::kHand, "Use what you look at (\"E\")"},
                                     {Glyph::kBag, "Bag"},
                                     {Glyph::kHourglass, "Skip time"},
                                     {Glyph::kGear, "Options"}};

// The button is the name of a binding, which KeyCapOf turns into the key to show; the caption is
// the text beside it.
struct KeyUse {
  const char* button;
  const char* caption;
};

constexpr KeyUse kKeys[] = {{"interact", "Use what you look at"},
                            {"backpackbtn", "Bag"},
                            {"timepanel", "Skip time"},
                            {"toppanel", "Stock"},
                            {"escape", "Options"}};

void AddAdvice(const art::Pane& column, const Advice& advice) {
  const art::Box row = column.Row(10);
  row.Icon(advice.glyph, 28);
  row.Text(advice.caption).TextSize(15).Grow();
}

}  // namespace

void AddInfoPanel(Estate& estate) {
  // The window and Begin share this handler, so both ways out do the same. It is bound to the save
  // manager, not to the player as for the bag or the cart, and the manager must exist by now.
  const art::Handler close = art::Call<&SaveManager::CloseInfoPanel>(*SaveManager::Instance);
  const art::Window window =
      art::AddWindow(estate.Panel(estate.player.infoPanel), "Welcome, lanista", close, 740);
  const art::Box halves = window.body.Row().Content({Align::kStart, Align::kStretch});

  const art::Box goal = halves.Card().Grow().Gap(10);
  art::AddSection(goal, "Make your school the greatest in Rome");
  for (const Advice& advice : kGoals) AddAdvice(goal, advice);

  // Fixed at 290 wide, while the goals grow into the rest.
  const art::Box controls = halves.Card().Width(290).Gap(6);
  art::AddSection(controls, "Controls");
  // Read once, so a later change of the touch setting leaves these rows as they are.
  if (estate.player.Display().touch) {
    for (const Advice& advice : kTouchControls) AddAdvice(controls, advice);
  } else {
    art::AddKeyHint(controls, art::Verbatim("WASD"), "Walk");
    art::AddKeyHint(controls, "Shift", "Run");
    for (const KeyUse& use : kKeys) art::AddKeyHint(controls, KeyCapOf(use.button), use.caption);
    controls.Note("Move the mouse to look around");
  }
  window.body.Actions().Primary("Begin", close, Glyph::kPlay);
}

}  // namespace lanista::scenes
