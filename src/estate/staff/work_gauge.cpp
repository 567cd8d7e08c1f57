/*
 * Fills a slider by elapsed time and reports when the job is done; at 5 points a second that takes
 * 20 seconds.
 */
#include "estate/staff/work_gauge.h"

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/text/text.h"

namespace lanista {

void WorkGauge::Start() {
  // A finished job leaves the slider full.
  slider->SetValue(0);
  Owner().Show();
}

bool WorkGauge::Advance(float pointsPerSecond) {
  slider->SetValue(slider->Value() + DeltaTime() * pointsPerSecond);
  percentTxt->SetText(PercentFirst(Whole(slider->Value())));
  if (slider->Value() < kDone) return false;
  Owner().Hide();
  return true;
}

}  // namespace lanista
