/*
 * Shows and hides the pop-ups by setting an animator's "on". For warnings and tips that flag is
 * also the lock, as a new one is dropped while it is set. These two close themselves after a time,
 * while the look-at prompt waits for CloseToolTip and the crosshair merely changes its sprite.
 */
#include "foundation/messages/message_managers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"

namespace lanista {

void WarningTooltipManager::WarningToolOn(std::string_view txt, float duration) {
  if (warningToolAnim->GetBool("on")) return;
  warningTxt->SetText(txt);
  // One taken down early must not end this one when its time is up.
  StopRoutine(shown_);
  raisedAt_ = GetWorld().Time();
  shown_ = StartRoutine(WarningToolRoutine(duration));
}

void WarningTooltipManager::WarningToolOf() { warningToolAnim->SetBool("on", false); }

void WarningTooltipManager::WarningToolOfIfOld() {
  // The comparison is strict, so a warning raised in this very frame, with an equal time, stays
  // up.
  if (raisedAt_ < GetWorld().Time()) WarningToolOf();
}

Routine WarningTooltipManager::WarningToolRoutine(float duration) {
  warningToolAnim->SetBool("on", true);
  if (Random().Value() > 0.5F) {
    PlaySfx(Clips().warningInfo1, 0.5F);
  } else {
    PlaySfx(Clips().warningInfo2, 0.3F);
  }
  co_await Seconds(duration);
  WarningToolOf();
}

void ShortTipManager::Tip(std::string_view txt, float delay) {
  if (tipAnim->GetBool("on")) return;
  tipTxt->SetText(txt);
  StartRoutine(TipRoutine(delay));
}

void ShortTipManager::TipClose() { tipAnim->SetBool("on", false); }

Routine ShortTipManager::TipRoutine(float delay) {
  co_await Seconds(delay);
  tipAnim->SetBool("on", true);
  // Counted from the moment the tip appears: with a delay of 2 it closes 5 seconds after Tip was
  // called.
  CallLater(&ShortTipManager::TipClose, 3);
}

void TooltipManager::ShowToolTip(std::string_view tip) {
  toolTipTxt->SetText(tip);
  tooltipAnim->SetBool("on", true);
}

void TooltipManager::CloseToolTip() { tooltipAnim->SetBool("on", false); }

void CrosshairManager::CrosshairSetNormal() { crosshairImage->SetSprite(normalCross); }

void CrosshairManager::CrosshairSetBig() { crosshairImage->SetSprite(bigCross); }

}  // namespace lanista
