/*
 * Tags the harbour's fishing water and builds the fishing window. Its body is one stack of five
 * stages: waiting for a bite, reeling in, typing letters, the prize and the escape. Each stage is
 * stored in FishingPanel, together with the sliders, zones and letter boxes the game works on. The
 * buttons carry names instead of callbacks, the same names that the key bindings use, so a press
 * on screen and a key stand for the same input.
 */
#include "scenes/estate/panels/pastimes/fishing.h"

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "engine/kits/touch_controls.h"
#include "estate/fishing/fishing_panel.h"
#include "player/controls/screen_controls.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/key_bindings.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
namespace theme = art::theme;

// The gauge runs from 0 to 100 over this width, so one point is 4.2 units wide.
constexpr float kLineWidth = 420;
// From and to, of 100. A pull is worth 4 to 8, and the fish takes back about 15 a second.
constexpr Vec2 kZones[] = {{20, 42}, {35, 57}, {50, 72}, {68, 90}};

// No action is attached here: the button is known by its virtual name alone, which must match the
// name the game listens for.
art::Node<OnScreenButton> AddVirtualButton(const art::Pane& pane, const std::string& button,
                                           const ButtonStyle& style) {
  return pane.Add<OnScreenButton>(button, style)
      .Named(button + "Button")
      .Flowing(Flow::kRow)
      .Content(anchor::kCenter);
}

// With its key beside the caption, where there is a keyboard.
art::Box AddAction(const art::Pane& row, const std::string& button, const art::Caption& caption,
                   const ButtonStyle& style, const std::vector<art::Cost>& costs = {}) {
  const art::Box plate = AddVirtualButton(row, button, style).Pad({14, 4}).Gap(8).MinSize(120, 40);
  plate.Styled(caption, theme::kButtonText);
  if (!costs.empty()) art::AddCosts(plate, costs);
  const art::Box cap = plate.Stack().Untouchable();
  // KeyCapOf throws for a name without a row in kBindings, so a new action needs its key there
  // first.
  art::AddKeyCap(cap, KeyCapOf(button), 20);
  // ControlOffer gets the cap's object as its key hint, so the hint can be handled apart from the
  // button.
  plate.Owner().Add<ControlOffer>().keyHint = &cap.Owner();
  return plate;
}

art::Box AddStage(const art::Pane& stages) { return stages.Column().Content({Align::kAuto, Align::kCenter}); }

// Serves the two stages that only tell the player something, the wait and the escape.
art::Box AddNotice(const art::Pane& stages, const art::Symbol& symbol, Color tint, const art::Caption& text) {
  const art::Box stage = AddStage(stages);
  stage.Icon(symbol, 56).Tinted(tint).At(anchor::kCenter);
  stage.Text(text).Centered();
  return stage;
}

void AddReeling(const art::Box& stage, FishingPanel& fishing) {
  fishing.redFish = stage;
  const art::Box top = stage.Row().Content(anchor::kCenter);
  // The item is looked up by name and used at once, so "Red Mullet" must stay in the item list.
  top.Icon(ItemManager::Instance->Named("Red Mullet")->itemIcon, 48);
  top.Text("A bite! Keep the line in the green until the time is up.").MaxSize(330, 0);
  fishing.catchTimerTxt = art::AddAmount(top, Glyph::kHourglass).TextSize(22).MinSize(26, 0);

  const art::Box line = stage.Stack().Size(kLineWidth, 34).At(anchor::kCenter);
  fishing.catchSlider = line.Gauge(theme::kProgress, 18).At({Align::kStretch, Align::kCenter});
  // The same scale of 100 as kZones; changing one means changing the other.
  fishing.catchSlider->SetMax(100);
  for (const Vec2 zone : kZones) {
    // Turns a zone into a place on the line: {20, 42} starts at 20 * 420 / 100 = 84 and is 22 *
    // 420 / 100 = 92.4 wide.
    const art::Box mark = line.Stack()
                              .Filled({.color = theme::kGood.WithAlpha(0.3F),
                                       .radius = 4,
                                       .border = 2,
                                       .borderColor = theme::kGood})
                              .Size((zone.y - zone.x) * kLineWidth / 100, 34)
                              .Floating(anchor::kLeft, {zone.x * kLineWidth / 100, 0});
    // FishArea gets the bounds in gauge points, not in units of the line, so they compare directly
    // with the slider's value.
    fishing.fishAreas.Add(mark.Owner().Add<FishArea>(zone.x, zone.y));
  }
  AddAction(stage.Actions(), "fishclick", "Reel in", theme::PrimaryButton()).MinSize(220, 54);
}

LetterBox& AddLetterBox(const art::Pane& row) {
  const art::Box box = row.Stack().Filled(theme::kWell).Size(48, 48);
  LetterBox& letter = box.Owner().Add<LetterBox>();
  letter.redObj = box.Sheet().Filled({.color = theme::kStamina, .radius = 5});
  letter.failedObj = box.Sheet().Filled({.color = theme::kHealth, .radius = 5});
  letter.keyTxt = box.Value().TextSize(30).Centered();
  return letter;
}

// The buttons stand in the order in which they are easiest to find.
void AddLetters(const art::Box& stage, FishingPanel& fishing) {
  fishing.keyPanel = stage.Gap(6);
  const art::Box boxes = stage.Row(6).Content(anchor::kCenter);
  boxes.Text("Type the letters to land it!").Grow();
  // The boxes are added from left to right, so the index in fishing.key is the position of the
  // letter.
  for (int i = 0; i < 5; ++i) fishing.key.Add(AddLetterBox(boxes));
  fishing.timerSlider = stage.Gauge(theme::kProgress, 10);
  const art::Box grid = stage.Grid(7, 4);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Only letters in FishingPanel::alphabets get a button, so the grid follows that set. The
    // keyboard bindings cover all 26.
    if (FishingPanel::alphabets.find(letter) == std::string_view::npos) continue;
    const art::Box button = AddVirtualButton(grid, std::string("btn") + letter, theme::SecondaryButton());
    button.Height(38).Value({&letter, 1}).TextSize(20);
  }
}

void AddCatchView(const art::Box& stage, FishingPanel& fishing) {
  fishing.prizePanel = stage;
  fishing.prizeImage = art::AddMedallion(stage.Actions(), {}, 96);
  fishing.prizeTxt = stage.Heading().Centered();
}

}  // namespace

void AddFishing(Estate& estate) {
  // The tag goes on the water itself, apart from the panel.
  estate.town.harbour.fishingWater->SetTag("fishing");

  const art::Pane panel = estate.Panel(estate.player.fishingPanel);
  FishingPanel& fishing = panel.Owner().Add<FishingPanel>();
  // The three tiers are read once while building, so ItemManager must already exist and hold its
  // fish.
  fishing.lowItems = ItemManager::Instance->OfGroup(ItemGroup::kFish, ItemTier::kLow);
  fishing.midItems = ItemManager::Instance->OfGroup(ItemGroup::kFish, ItemTier::kMid);
  fishing.highItems = ItemManager::Instance->OfGroup(ItemGroup::kFish, ItemTier::kHigh);

  // The window gets no close action; the way out built here is the "nofish" button, which is also
  // on Esc.
  const art::Window window = art::AddWindow(panel, "Fishing", {}, 490);
  // The quests step aside while it is up, since the view stays open around it.
  window.frame.At(anchor::kCenter, {0, -20});
  const art::Box stages = window.body.Stack();
  fishing.blackFish = AddNotice(stages, Glyph::kFish, Rgb(0x8C969C), "Waiting for a bite...");
  AddReeling(AddStage(stages), fishing);
  AddLetters(AddStage(stages), fishing);
  AddCatchView(AddStage(stages), fishing);
  // The energy is written out in this text, while the button below reads kCastEnergy, so a change
  // of the cost has to be made in both places.
  fishing.tryAgainPanel =
      AddNotice(stages, Glyph::kHook, kWhite, "It got away. Another cast takes a worm and 15 energy.");

  const art::Box actions = window.body.Actions();
  // Kept in the panel, unlike the stop button, so that FishingPanel can reach it.
  fishing.castAgain =
      AddAction(actions, "spacebarfish", "Cast again", theme::PrimaryButton(),
                {{art::ResourceIcon(art::Resource::kWorm), 1}, {Glyph::kStamina, FishingPanel::kCastEnergy}});
  AddAction(actions, "nofish", "Stop fishing", theme::SecondaryButton());
}

}  // namespace lanista::scenes
