/*
 * Builds the overlay that lies over a fight and hands its parts to the two arena managers.
 * AddFightHud puts everything on one sheet of the cutaway layer, and the health bars, legend,
 * camera choices and exit all start hidden. The managers keep references to them, while key hints
 * go to ControlOffer components. Both manager instances and the stage's free camera must exist
 * before the call, since they are dereferenced here.
 */
#include "scenes/estate/panels/arena/fight_hud.h"

#include "arena/stage/arena_hud.h"
#include "arena/stage/arena_manager.h"
#include "art/ui/hud.h"
#include "engine/kits/touch_controls.h"
#include "player/controls/screen_controls.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/key_bindings.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// Makes one plate for each slot that Bars already has, so the type decides how many rows there
// are. The slots point into the new widgets without owning them.
void AddBars(ArenaHud::Bars& bars, const art::Box& column, Color color) {
  for (ArenaHud::Bar& bar : bars) {
    const art::Box row = art::AddPlate(column).Gap(6).Pad({7, 2}).Width(236).Hidden();
    bar.row = &*row;
    bar.name = &*row.Value().TextSize(14).MinSize(20, 0).MaxSize(100, 0).Centered();
    bar.slider = &*row.Gauge(color, 12).Grow();
    bar.health = &*row.Value().TextSize(14).Width(26).Aligned(anchor::kRight);
  }
}

Object& AddHealthBars(const art::Pane& layer) {
  const art::Box sheet = layer.Sheet().Hidden();
  ArenaHud& hud = sheet.Owner().Add<ArenaHud>();
  AddBars(hud.leftGladiatorObj, sheet.Column(3).At(anchor::kTopLeft, {8, 8}), art::theme::kHealth);
  AddBars(hud.rightGladiatorObj, sheet.Column(3).At(anchor::kTopRight, {-8, 8}), art::theme::kWater);
  return sheet;
}

// Hides the hint at once and leaves it to a ControlOffer on the owner. No canAct is set here,
// unlike for the flight keys.
void ShowOnDesktop(const art::Pane& owner, Object& hint) {
  hint.Hide();
  owner.Owner().Add<ControlOffer>().keyHint = &hint;
}

// A virtual button for finger and mouse alike, which names its key on a desktop.
art::Box AddKeyButton(const art::Pane& pane, const std::string& button, const ButtonStyle& style, Glyph glyph,
                      const art::Caption& caption) {
  const art::Box row = pane.Add<OnScreenButton>(button, style).Named(button + "Button");
  row.Flowing(Flow::kRow).Gap(8).Pad({12, 4}).MinSize(0, 42).Content(anchor::kCenter);
  row.Icon(glyph, 24);
  row.Styled(caption, art::theme::kValueText);
  ShowOnDesktop(row, *art::AddKeyCap(row, KeyCapOf(button), 22).Owner().Parent());
  return row;
}

// Both choices use the same corner and the same button name, so they would cover each other if
// shown together. The holder is what gets hidden, not the button inside it.
Object& AddCameraChoice(const art::Pane& layer, Glyph glyph, const art::Caption& caption) {
  const art::Box holder = layer.Stack().At(anchor::kBottomRight, {-8, -8}).Hidden();
  AddKeyButton(holder, "changearenacamera", art::theme::SecondaryButton(), glyph, caption);
  return holder;
}

void AddFlightKeys(const art::Pane& layer, const Object& freeCamera) {
  const art::Box keys =
      art::AddPlate(layer).Flowing(Flow::kColumn).Gap(3).At(anchor::kBottomLeft, {8, -8}).Hidden();
  art::AddKeyHint(keys, art::Verbatim("W A S D"), "Fly").At(anchor::kLeft);
  art::AddKeyHint(keys, art::Verbatim("Q E"), "Up, down").At(anchor::kLeft);
  art::AddKeyHint(keys, "LMB", "Drag to look").At(anchor::kLeft);
  // The offer sits on a child of its own and not on the hidden plate it governs. The lambda holds
  // the camera by reference, so the camera must outlive the offer.
  ControlOffer& offer = layer.Owner().AddChild().Add<ControlOffer>();
  offer.keyHint = &keys.Owner();
  offer.canAct = [&freeCamera] { return freeCamera.IsShown(); };
}

}  // namespace

void AddFightHud(const Estate& estate) {
  const art::Box layer = estate.ui.cutAway.Sheet();
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  ArenaManager& stage = *ArenaManager::Instance;
  fights.arenaHudObj = AddHealthBars(layer);

  const art::Box legend = art::AddPlate(layer).Gap(5).At(anchor::kTop, {0, 8}).Hidden();
  legend.Icon(Glyph::kLaurel, 20);
  legend.Text("Your fighters").TextSize(14);
  stage.yourGladiatorsinfo = legend;
  stage.freeCamerainfo = AddCameraChoice(layer, Glyph::kCamera, "Free camera");
  stage.specCamerainfo = AddCameraChoice(layer, Glyph::kEye, "Follow the fight");
  AddFlightKeys(layer, *stage.freeCamera);

  const art::Box exit = layer.Stack().At(anchor::kBottom, {0, -8}).Hidden();
  AddKeyButton(exit, "exitbattlebtn", art::theme::PrimaryButton(), Glyph::kExit, "Leave the arena");
  fights.exitBattleInfo = exit;
}

}  // namespace lanista::scenes
