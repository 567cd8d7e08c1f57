#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_listener.h"
#include "foundation/text/text.h"

namespace lanista {

class Label;
class Widget;

// The tooltip that follows the pointer.
class HoverTooltipManager : public Manager<HoverTooltipManager> {
 public:
  // `offSet` is how far above the pointer it floats.
  void OpenHoverTooltip(std::string_view txt, float offSet, float xOffSet);
  void CloseHoverTooltip();

  void OnFrame() override;

  Wire<Label> hovertipTxt{this, "hovertipTxt"};
  Wire<Widget> tooltip{this, "tooltip"};
  Wire<Widget> pressSpaceTooltip{this, "pressSpaceTooltip"};
  float yHoverOffSet = 0;
  float xHoverOffSet = 0;
};

// On a widget: explains it while the pointer, or a finger, rests on it.
class HoverTooltip : public Component, public PointerListener {
 public:
  static constexpr float kUsualHeight = 57;

  explicit HoverTooltip(Text message) : tooltipMessage(message) {}

  void OnPointerEnter() override;
  void OnPointerExit() override;

  Text tooltipMessage;
  float yOffSet = kUsualHeight;
  float xOffSet = 0;
};

}  // namespace lanista
