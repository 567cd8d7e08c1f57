#include "scenes/estate/panels/messages.h"

#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "foundation/messages/hover_tooltip.h"
#include "foundation/messages/message_managers.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

constexpr Vec2 kWarningPlace{0, 84};
// Over the title of a panel that fills the screen's height, and above the rest.
constexpr Vec2 kWarningOverPanels{0, 24};

// Sits on the backdrop of the panels, under which the HUD's top row is hidden anyway.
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

}  // namespace

void AddMessages(Estate& estate) {
  const art::Box& layer = estate.ui.messages;

  WarningTooltipManager& warnings = estate.AddManager<WarningTooltipManager>();
  const art::PopUp warning = art::AddPopUp(layer, art::Notice::kWarning);
  warnings.warningToolAnim =
      AddFading(warning.plate.Named("warning").At(anchor::kTop, kWarningPlace), {0, -16});
  estate.ui.backdrop.Owner().Add<RaisesTheWarning>(*warning.plate);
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
