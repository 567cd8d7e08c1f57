/*
 * Speeds up the world until the clock strikes a chosen hour or a limit in real time runs out. The
 * button stays disabled until SleepTimer is called.
 */
#include "foundation/time/timer_panel.h"

#include "engine/core/number_text.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/text/text.h"
#include "foundation/time/game_timer.h"

namespace lanista {
namespace {

constexpr float kSkipTimeScale = 15;
constexpr float kLongestSkip = 15;

}  // namespace

void TimerPanel::TimerButton() {
  timerOn = true;
  timerButton->SetInteractable(false);
  // Drops the minutes and wraps at midnight: 22.4 plus 5 hours is 27.4, which becomes 27 and then
  // 3.
  targetClock = Truncate(GameTimer::Instance->game_Time + timerSlider->Value()) % 24;
  timer_ = 0;
  GetWorld().SetTimeScale(kSkipTimeScale);
  watchEffect->Show();
}

void TimerPanel::SleepTimer() {
  timerButton->SetInteractable(true);
  targetClock = 0;
  timer_ = 0;
}

void TimerPanel::OnFrame() {
  timerTxt->SetText(Hours(Plain(timerSlider->Value())));
  if (!timerOn) return;
  // Real time, because the world's own runs fifteen times faster here. The limit ends a skip whose
  // target hour is never met.
  timer_ += GetWorld().RealDeltaTime();
  // The clock is exactly whole in the one frame in which it strikes.
  if (GameTimer::Instance->game_Time == float(targetClock) || timer_ >= kLongestSkip) Stop();
}

void TimerPanel::Stop() {
  GetWorld().SetTimeScale(1);
  timerOn = false;
  watchEffect->Hide();
  timer_ = 0;
}

}  // namespace lanista
