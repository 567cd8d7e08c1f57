#include "scenes/estate/panels/messages.h"

#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/messages/hover_tooltip.h"
#include "foundation/messages/message_managers.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

// Above the energy bar, where neither the cards about the thing in sight nor the quests reach.
constexpr Vec2 kWarningPlace{0, -52};
// A panel as tall as the screen leaves only its rim free at the foot: there the warning is one slim line.
constexpr Vec2 kWarningOverPanels{0, -1};
constexpr Edges kSlimPadding{8, 2, 12, 2};
constexpr float kSlimIcon = 18;
constexpr float kSlimText = 14;
constexpr float kSlimWidth = 640;

// Sits on the backdrop of the panels, under which the HUD's energy bar is hidden anyway.
class RaisesTheWarning : public Component {
 public:
  explicit RaisesTheWarning(const art::PopUp& warning)
      : plate_(*warning.plate), icon_(*warning.icon), text_(*warning.text), low_{Current()} {}
  void OnEnabled() override {
    Shape slim = low_;
    slim.plate.offset = kWarningOverPanels;
    slim.plate.padding = kSlimPadding;
    slim.plate.maxSize.x = kSlimWidth;
    slim.icon.size = Vec2(kSlimIcon);
    slim.text.size = kSlimText;
    Apply(slim);
  }
  void OnDisabled() override { Apply(low_); }

 private:
  struct Shape {
    Layout plate;
    Layout icon;
    TextStyle text;
  };

  Shape Current() const { return {plate_.GetLayout(), icon_.GetLayout(), text_.Style()}; }
  void Apply(const Shape& shape) {
    plate_.SetLayout(shape.plate);
    icon_.SetLayout(shape.icon);
    text_.SetStyle(shape.text);
  }

  Widget& plate_;
  Widget& icon_;
  Label& text_;
  const Shape low_;
};

// Sits on a panel: what was said about one panel is no longer true on the next.
class LeavesNoWarning : public Component {
 public:
  explicit LeavesNoWarning(WarningTooltipManager& warnings) : warnings_(warnings) {}
  void OnEnabled() override { warnings_.WarningToolOfIfOld(); }
  void OnDisabled() override { warnings_.WarningToolOfIfOld(); }

 private:
  WarningTooltipManager& warnings_;
};

}  // namespace

void AddMessages(Estate& estate) {
  const art::Box& layer = estate.ui.messages;

  WarningTooltipManager& warnings = estate.AddManager<WarningTooltipManager>();
  const art::PopUp warning = art::AddPopUp(layer, art::Notice::kWarning);
  warnings.warningToolAnim =
      AddFading(warning.plate.Named("warning").At(anchor::kBottom, kWarningPlace), {0, -16});
  estate.ui.backdrop.Owner().Add<RaisesTheWarning>(warning);
  for (const std::unique_ptr<Object>& panel : estate.ui.panels.Owner().Children())
    panel->Add<LeavesNoWarning>(warnings);
  warnings.warningTxt = warning.text;

  ShortTipManager& tips = estate.AddManager<ShortTipManager>();
  const art::PopUp tip = art::AddPopUp(layer, art::Notice::kTip);
  tips.tipAnim = AddFading(tip.plate.Named("tip").At(anchor::kTop, {0, 150}), {0, -16});
  tips.tipTxt = tip.text;

  HoverTooltipManager& hover = estate.AddManager<HoverTooltipManager>();
  const art::Box tooltip = art::AddTooltip(layer).Hidden();
  hover.tooltip = tooltip;
  hover.hovertipTxt = tooltip.Text();
  const art::Box hint = art::AddTooltip(layer, 300).Hidden();
  hint.Note("Put it in a cell, or close the panel to return it").Centered();
  hover.pressSpaceTooltip = hint;
}

}  // namespace lanista::scenes
