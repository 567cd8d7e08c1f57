/*
 * Sets up how the player steers: key bindings, touch controls and key hints. Nearly every control
 * is a hidden button or hint, or both, tied to a ControlOffer whose canAct says when it applies.
 * AddControls builds the fixed set and gives the larger pieces to ScreenControls, while AddControl
 * lets other code add a control from a ControlPlan. IsPlayerFree is the condition most of them
 * share.
 */
#include "scenes/estate/panels/controls.h"

#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/kits/touch_controls.h"
#include "foundation/messages/message_managers.h"
#include "player/controls/screen_controls.h"
#include "player/panels/player_camera_controller.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/key_bindings.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// How long a desktop player is reminded how to move.
constexpr double kReminderSeconds = 30;

// Each offer gets a new child under the managers and does not sit on the widget it governs, so
// hiding the widget leaves the offer's object alone.
ControlOffer& AddOffer(const Estate& estate, std::function<bool()> canAct) {
  ControlOffer& offer = estate.managers.AddChild().Add<ControlOffer>();
  offer.canAct = std::move(canAct);
  return offer;
}

// The caption comes first, so that the keys line up along the screen's edge.
Object* AddHint(const art::Pane& list, const art::Caption& cap, const art::Caption& caption) {
  const art::Box row = list.Row(6).At(anchor::kRight).Untouchable().Hidden();
  row.Pad({8, 2, 2, 2}).Filled({.color = art::theme::kInk.WithAlpha(0.45F), .radius = 5});
  row.Styled(caption, art::theme::kValueText).TextSize(13);
  art::AddKeyCap(row, cap, 18);
  return &row.Owner();
}

art::Box AddThumbButton(const Estate& estate, const ControlPlan& plan) {
  return art::AddTouchButton(estate.ui.hud, plan.button, plan.glyph, plan.spot.size, plan.caption)
      .At(plan.spot.anchor, plan.spot.offset)
      .Hidden();
}

// Two layers are switched separately: the caller gets the holder, and the offer gets the stick
// inside it. The stick is seen only when both are shown.
Object& AddWalkJoystick(const Estate& estate) {
  const art::Box holder = estate.ui.touch.Stack().At(anchor::kBottomLeft, {22, -30});
  const art::Box stick = art::AddJoystick(holder, "Horizontal", "Vertical").Hidden();
  stick.Icon(Glyph::kRun, 20).At(anchor::kCenter, {0, -42}).Tinted(kWhite.WithAlpha(0.6F));
  AddOffer(estate, IsPlayerFree).touchButton = &stick.Owner();
  return holder;
}

Object& AddArenaPad(const Estate& estate) {
  const art::Box holder = estate.ui.cutAway.Stack().At(anchor::kBottomLeft, {20, -20}).Hidden();
  const art::Box pad = holder.Stack().Size(150, 150).Hidden();
  art::AddTouchButton(pad, "arenaW", Glyph::kUp, 50).At(anchor::kTop);
  art::AddTouchButton(pad, "arenaA", Glyph::kLeft, 50).At(anchor::kLeft);
  art::AddTouchButton(pad, "arenaS", Glyph::kDown, 50).At(anchor::kBottom);
  art::AddTouchButton(pad, "arenaD", Glyph::kRight, 50).At(anchor::kRight);
  // The pad follows its holder: while the holder is hidden, canAct is false. The lambda keeps a
  // reference, so the holder must outlive the offer.
  ControlOffer& offer = AddOffer(estate, [&shown = holder.Owner()] { return shown.IsShown(); });
  offer.touchButton = &pad.Owner();
  return holder;
}

Object& AddEscapeButton(const Estate& estate) {
  const art::Box row = estate.ui.cutAway.Row(6).At(anchor::kTopRight, {-8, 8}).Hidden();
  // The empty canAct means that this offer sets no condition of its own. The row around the hint
  // and the button starts hidden and is returned to the caller.
  AddOffer(estate, {}).keyHint = AddHint(row, KeyCapOf("escape"), "Back");
  art::AddTouchButton(row, "escape", Glyph::kClose, 46).Named("leaveViewButton");
  return row;
}

void AddMenuColumn(const Estate& estate) {
  struct Entry {
    const char* button;
    Glyph glyph;
    Text caption;
  };
  constexpr Entry kEntries[] = {{"escape", Glyph::kGear, "Options"_t},
                                {"backpackbtn", Glyph::kBag, "Bag"_t},
                                {"timepanel", Glyph::kHourglass, "Skip time"_t},
                                {"toppanel", Glyph::kCoin, "Stock"_t},
                                {"energy", Glyph::kStamina, "Energy"_t}};
  // Buttons and hints are two columns in the same corner, so they would overlap if an entry showed
  // both at once.
  const art::Box buttons = estate.ui.hud.Column(6).At(anchor::kTopRight, {-8, 8});
  const art::Box hints = estate.ui.hud.Column(2).At(anchor::kTopRight, {-6, 8});
  hints->SetOpacity(0.8F);
  for (const Entry& entry : kEntries) {
    // One offer holds both forms of an entry, so they share a single condition.
    ControlOffer& offer = AddOffer(estate, IsPlayerFree);
    offer.touchButton = &art::AddTouchButton(buttons, entry.button, entry.glyph, 44).Hidden().Owner();
    offer.keyHint = AddHint(hints, KeyCapOf(entry.button), entry.caption.english);
  }
}

void AddMovementButtons(const Estate& estate) {
  // The prompt names the key on a desktop, and the same letter marks the button.
  const auto prompted = [] { return IsPlayerFree() && TooltipManager::Instance->tooltipAnim->GetBool("on"); };
  // This plan leaves canAct out, as AddThumbButton reads only the look and the place. The
  // condition goes to AddOffer instead.
  AddOffer(estate, prompted).touchButton =
      &AddThumbButton(estate, {"interact", Glyph::kHand, art::Verbatim("E"), kMainSpot}).Owner();
  AddOffer(estate, IsPlayerFree).touchButton =
      &AddThumbButton(estate, {"jump", Glyph::kJump, "Jump", kSecondSpot}).Owner();

  // Counted from the world's clock: at 29.9 seconds the reminders still apply, at 30 they no
  // longer do. The world is held by reference and must outlive these offers.
  const auto justCome = [&world = estate.world] { return IsPlayerFree() && world.Time() < kReminderSeconds; };
  AddOffer(estate, justCome).keyHint = AddHint(estate.ui.keyHints, art::Verbatim("W A S D"), "Walk");
  AddOffer(estate, justCome).keyHint = AddHint(estate.ui.keyHints, "Shift", "Run");
  AddOffer(estate, justCome).keyHint = AddHint(estate.ui.keyHints, KeyCapOf("jump"), "Jump");
}

}  // namespace

// Returns the object of the offer and not the button, so the caller holds what governs both the
// button and the hint.
Object& AddControl(const Estate& estate, const ControlPlan& plan) {
  ControlOffer& offer = AddOffer(estate, plan.canAct);
  offer.touchButton = &AddThumbButton(estate, plan).Owner();
  offer.keyHint = AddHint(estate.ui.keyHints, KeyCapOf(plan.button), plan.caption);
  return offer.Owner();
}

// Both instances are dereferenced, so this may be called only once they exist. The offers merely
// store it, which lets the controls be built earlier.
bool IsPlayerFree() {
  return !PlayerController::Instance->freezed && PlayerCameraController::Instance->playerCameraIsActive();
}

void AddControls(Estate& estate) {
  estate.world.GetServices().input.SetBindings(EstateBindings());
  ScreenControls& controls = estate.AddManager<ScreenControls>();
  // The look area fills the whole touch pane and is added before the joystick, which stands on the
  // same pane.
  controls.touchpad = estate.ui.touch.Add<LookArea>("MX", "MY", kLookPerUnit).At(anchor::kFill);
  controls.walkJoystick = AddWalkJoystick(estate);
  controls.escapeButton = AddEscapeButton(estate);
  controls.arenaPad = AddArenaPad(estate);
  AddMenuColumn(estate);
  AddMovementButtons(estate);
}

}  // namespace lanista::scenes
