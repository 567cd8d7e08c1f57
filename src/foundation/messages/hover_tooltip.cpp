#include "foundation/messages/hover_tooltip.h"

#include "engine/core/object.h"
#include "engine/input/input_state.h"
#include "engine/ui/label.h"

namespace lanista {

void HoverTooltipManager::OpenHoverTooltip(std::string_view txt, float offSet, float xOffSet) {
  hovertipTxt->SetText(txt);
  tooltip->Owner().Show();
  yHoverOffSet = offSet;
  xHoverOffSet = xOffSet;
}

void HoverTooltipManager::CloseHoverTooltip() { tooltip->Owner().Hide(); }

void HoverTooltipManager::OnFrame() {
  if (tooltip->Owner().IsShown()) {
    tooltip->PlaceAt(Input().PointerPosition(), {xHoverOffSet, -yHoverOffSet});
    if (Input().KeyDown(Key::kEscape)) CloseHoverTooltip();
  }
  if (pressSpaceTooltip->Owner().IsShown()) {
    pressSpaceTooltip->PlaceAt(Input().PointerPosition(), {0, -HoverTooltip::kUsualHeight});
  }
}

void HoverTooltip::OnPointerEnter() {
  HoverTooltipManager::Instance->OpenHoverTooltip(Tr(tooltipMessage), yOffSet, xOffSet);
}

void HoverTooltip::OnPointerExit() { HoverTooltipManager::Instance->CloseHoverTooltip(); }

}  // namespace lanista
