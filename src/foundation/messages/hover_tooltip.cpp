#include "foundation/messages/hover_tooltip.h"

#include "engine/core/object.h"
#include "engine/input/input_state.h"
#include "engine/ui/label.h"

namespace lanista {
namespace {

constexpr Vec2 kHeldHintOffset{0, 34};

}  // namespace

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
  // Under the held item: above it, it would hide the panels' titles and the gear that the item is carried up
  // to.
  if (pressSpaceTooltip->Owner().IsShown()) {
    pressSpaceTooltip->PlaceAt(Input().PointerPosition(), kHeldHintOffset, anchor::kTop);
  }
}

void HoverTooltip::OnPointerEnter() {
  HoverTooltipManager::Instance->OpenHoverTooltip(Tr(tooltipMessage), yOffSet, xOffSet);
}

void HoverTooltip::OnPointerExit() { HoverTooltipManager::Instance->CloseHoverTooltip(); }

}  // namespace lanista
