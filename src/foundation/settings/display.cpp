/*
 * Two components each set display values once on their first frame; a third turns its object every
 * frame.
 */
#include "foundation/settings/display.h"

#include "engine/core/display_settings.h"
#include "engine/core/object.h"

namespace lanista {

void CameraQuality::OnFirstFrame() {
  Display().viewSize = {800, 500};
  Display().fullScreen = true;
}

void CursorChanger::OnFirstFrame() { Display().pointerImage = cursor; }

void RotateBar::OnFrame() {
  // Wraps at a full turn: 359.5 plus 1 becomes 0.5.
  angle_ = std::fmod(angle_ + speed * DeltaTime(), 360.0F);
  Owner().SetLocalRotation(AngleAxis(angle_, kForward));
}

}  // namespace lanista
