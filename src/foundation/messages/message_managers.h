#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace lanista {

class Animator;
class Image;
class Label;

// Each of these pop-ups shows while its animator's "on" is set.
class WarningTooltipManager : public Manager<WarningTooltipManager> {
 public:
  void WarningToolOn(std::string_view txt, float duration);
  void WarningToolOf();
  // Takes down a warning raised before this frame: it spoke of what the player has just left.
  void WarningToolOfIfOld();

  Wire<Animator> warningToolAnim{this, "warningToolAnim"};
  Wire<Label> warningTxt{this, "warningTxt"};

 private:
  Routine WarningToolRoutine(float duration);

  RoutineHandle shown_{};
  double raisedAt_ = 0;
};

class ShortTipManager : public Manager<ShortTipManager> {
 public:
  // A tip that comes during another's delay replaces its text.
  void Tip(std::string_view txt, float delay);
  void TipClose();

  Wire<Animator> tipAnim{this, "tipAnim"};
  Wire<Label> tipTxt{this, "tipTxt"};

 private:
  Routine TipRoutine(float delay);
};

// The look-at prompt.
class TooltipManager : public Manager<TooltipManager> {
 public:
  void ShowToolTip(std::string_view tip);
  void CloseToolTip();

  Wire<Label> toolTipTxt{this, "toolTipTxt"};
  Wire<Animator> tooltipAnim{this, "tooltipAnim"};
  // A hint that follows the pointer while it is shown. Closing a panel hides it.
  Wire<Object> pressSpaceTooltip{this, "pressSpaceTooltip"};
};

class CrosshairManager : public Manager<CrosshairManager> {
 public:
  void CrosshairSetNormal();
  void CrosshairSetBig();

  Wire<Image> crosshairImage{this, "crosshairImage"};
  Sprite normalCross;
  Sprite bigCross;
};

}  // namespace lanista
