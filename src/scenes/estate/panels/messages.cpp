#include "scenes/estate/panels/messages.h"

#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "foundation/messages/hover_tooltip.h"
#include "foundation/messages/message_managers.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

// Above the energy bar, where neither the cards about the thing in sight nor the quests reach.
constexpr Vec2 kWarningPlace{0, -52};
// On the foot of a panel as tall as the screen, below its buttons; a shorter one leaves the place free.
constexpr Vec2 kWarningOverPanels{0, -2};

// Sits on the backdrop of the panels, under which the HUD's energy bar is hidden anyway.
class RaisesTheWarning : public Component {
 public:
  explicit RaisesTheWarning(Widget& warning) : warning_(warning) {}
  void OnEnabled() override { Place(kWarningOverPanels); }
  void OnDisabled() override { Place(kWarningPlace); }

 private:
  void Place(Vec2 offset) {
    Layout layout = warning_.GetLayout();
    layout.offset = offset;
    warning_.SetLayout(layout);
  }

  Widget& warning_;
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
  estate.ui.backdrop.Owner().Add<RaisesTheWarning>(*warning.plate);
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
  const art::Box hint = art::AddTooltip(layer, 220).Hidden();
  hint.Note("Put it in a cell, or close the panel to return it").Centered();
  hover.pressSpaceTooltip = hint;
}

}  // namespace lanista::scenes
