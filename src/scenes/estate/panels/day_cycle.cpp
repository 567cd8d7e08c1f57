/*
 * Builds the widgets for time, energy and saving and hands them to the managers that drive them.
 * AddDayCycle is the one way in: it loads the clock tuning once, gives it to the clock and the
 * skip panel, then adds sleep, energy, saving and prices in turn. The helpers create the labels,
 * sliders and buttons and store them in public fields of the manager or panel component. After
 * that a small component keeps checking whether the skip window should show its slider or its
 * notice.
 */
#include "scenes/estate/panels/day_cycle.h"

#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "engine/ui/button.h"
#include "foundation/energy_manager.h"
#include "foundation/global_price_list.h"
#include "foundation/save/save_manager.h"
#include "foundation/settings/display.h"
#include "foundation/time/game_timer.h"
#include "foundation/time/sleep_manager.h"
#include "foundation/time/timer_panel.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// The coins share the clock's plate, which is why the player's moneyTxt is wired here. Both the
// length of the count and the starting time come from clock.toml.
void AddClock(Estate& estate, const DataNode& tuning) {
  GameTimer& clock = estate.AddManager<GameTimer>();
  clock.gameTimeUpperCount = tuning["gameTimeUpperCount"].AsFloat();
  clock.game_Time = tuning["startTime"].AsFloat();

  const art::Box plate = art::AddPlate(estate.ui.hud).Named("statusPlate").At(anchor::kTopLeft, {8, 8});
  clock.clockTxt = art::AddAmount(plate, Glyph::kHourglass).MinSize(42, 0);
  estate.player.moneyTxt = art::AddAmount(plate, Glyph::kCoin);
}

// Once the day's wait is spent, the panel says so in place of the slider.
class SaysWhenTheWaitIsOver : public Component {
 public:
  SaysWhenTheWaitIsOver(TimerPanel& skip, Object& choice, Object& over)
      : skip_(&skip), choice_(&choice), over_(&over) {}

  // Decides as soon as the window is shown, so the card left over from the last visit does not
  // linger for a frame.
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override {
    // A disabled button alone is not enough, since it may also be off while the hours are running.
    // With timerOn true and the button off, spent is false and the slider stays; with timerOn
    // false and the button off, spent is true and the notice takes its place.
    const bool spent = !skip_->timerOn && !skip_->timerButton->IsInteractable();
    choice_->SetActive(!spent);
    over_->SetActive(spent);
  }

 private:
  Ref<TimerPanel> skip_;
  Ref<Object> choice_;
  Ref<Object> over_;
};

TimerPanel& AddTimerPanel(Estate& estate, const DataNode& tuning) {
  const art::Window window = art::AddWindow(
      estate.ui.panels, "Skip time", art::Call<&PlayerController::CloseTimerPanel>(estate.player), 400);
  // The component lives on the window's frame, which starts hidden, and the player gets a
  // reference to it for opening and closing.
  TimerPanel& skip = window.frame.Hidden().Owner().Add<TimerPanel>();
  estate.player.timerPanel = skip;

  window.body.Text("Let a few hours pass. You can do this once a day.").Centered();
  const art::Box card = window.body.Card();
  const art::Box reading = card.Row().Content(anchor::kCenter).Height(34);
  // The next line reaches the icon through this field, so it has to be assigned first.
  skip.watchEffect = reading.Icon(Glyph::kHourglass, 30).Hidden();
  skip.watchEffect->Add<RotateBar>().speed = 18;
  skip.timerTxt = reading.Value().TextSize(22);
  skip.timerSlider = card.Slide(1, tuning["longestSkip"].AsFloat());
  // Starts hidden to match a day whose wait is still unspent; the component added below swaps it
  // with the slider card.
  const art::Box over = window.body.Card().Flowing(Flow::kRow).Gap(10).Content(anchor::kCenter).Hidden();
  over.Icon(Glyph::kHourglass, 30);
  over.Text("The hours have passed. You can wait again tomorrow.").Grow();
  skip.timerButton =
      window.body.Actions().Primary("Wait", art::Call<&TimerPanel::TimerButton>(skip), Glyph::kSkip);
  // Sits on the frame and not on either card, because it switches both cards on and off itself.
  window.frame.Owner().Add<SaysWhenTheWaitIsOver>(skip, card.Owner(), over.Owner());
  return skip;
}

void AddEnergy(Estate& estate) {
  EnergyManager& energy = estate.AddManager<EnergyManager>();
  // Under the panels, whose feet it would hide; a panel that spends energy shows the cost itself.
  const art::Box plate =
      art::AddPlate(estate.ui.hud).Named("energyPanel").Untouchable().At(anchor::kBottom, {0, -8});
  const art::Meter meter = art::AddMeter(plate, Glyph::kStamina, "Energy", art::theme::kProgress);
  meter.row.Width(260);
  // The manager gets the fading made from the plate, not the plate itself, so it shows the energy
  // through that.
  energy.energyPanel = AddFading(plate, {0, -10});
  energy.energySlider = meter.bar;
  energy.sliderPercent = meter.value;
}

void AddSaving(Estate& estate) {
  SaveManager& save = estate.AddManager<SaveManager>();
  // Narrow enough to keep clear of the energy panel, which shows beside it after a night.
  const art::Box banner = art::AddPlate(estate.ui.hud)
                              .Named("gameSaved")
                              .Untouchable()
                              .MaxSize(236, 0)
                              .At(anchor::kBottomLeft, {8, -8});
  // One banner carries both outcomes as two pairs of icon and text. The pair for a failed save
  // starts hidden, so a change of outcome has to switch all four.
  save.savedMark = banner.Icon(Glyph::kScroll);
  save.gameSavedTxt = banner.Text("Game saved");
  save.notSavedMark = banner.Icon(Glyph::kWarning).Hidden();
  save.notSavedTxt = banner.Text(art::Verbatim("")).Hidden();
  save.gameSavedAnim = AddFading(banner, {0, -10});
  // The player's infoPanel is dereferenced here, so it must be wired before AddDayCycle runs.
  save.infoPanel = *estate.player.infoPanel;
}

}  // namespace

void AddDayCycle(Estate& estate) {
  const DataNode tuning = DataNode::Load(AssetPath("data/clock.toml"));
  AddClock(estate, tuning);
  SleepManager& sleep = estate.AddManager<SleepManager>();
  sleep.timerPanel = AddTimerPanel(estate, tuning);
  sleep.fader = AddFading(estate.ui.messages.Sheet().Named("fader").Filled({kBlack}), {}, 0.9F);
  AddEnergy(estate);
  AddSaving(estate);
  // The wife's panel reads GlobalPriceList::Instance while it is being built, so this must have
  // run before AddWifePanel.
  estate.AddManager<GlobalPriceList>(DataNode::Load(AssetPath("data/prices.toml")));
}

}  // namespace lanista::scenes
