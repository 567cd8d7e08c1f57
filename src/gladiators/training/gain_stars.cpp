/*
 * Each star runs on its own countdown. Begin staggers the first waits, Offer shows a star whose
 * countdown has run out and starts the next one, and OnFrame hides it when that ends, so a star
 * comes back only while offers keep coming.
 */
#include "gladiators/training/gain_stars.h"

#include "engine/core/object.h"
#include "engine/core/random.h"

namespace lanista {
namespace {

constexpr float kPopSeconds = 0.5F;

// Swells past its size and settles.
float PopScale(float seconds) {
  const float t = Clamp01(seconds / kPopSeconds);
  // Halfway, at 0.25 seconds, this gives 1 + 0.5 = 1.5 times the size.
  return SmoothStep(t * 2) + 0.5F * std::sin(t * kPi);
}

}  // namespace

void GainStars::Begin() {
  Clear();
  for (Timer& timer : timers_) timer.untilDue = Random().Range(5, 10);
}

void GainStars::Clear() {
  for (Object* star : stars) star->Hide();
}

void GainStars::Offer(Star star, float leastSeconds, float mostSeconds) {
  Timer& timer = timers_[size_t(star)];
  if (timer.untilDue > 0) return;
  // This also puts shownFor back to 0, so the pop plays from its start.
  timer = {.untilDue = Random().Range(leastSeconds, mostSeconds)};
  stars[size_t(star)].Show();
}

void GainStars::OnFrame() {
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = timers_[i];
    if (timer.untilDue <= 0) continue;
    timer.untilDue -= DeltaTime();
    if (timer.untilDue <= 0) stars[i].Hide();
    if (!stars[i].IsActive()) continue;
    timer.shownFor += DeltaTime();
    stars[i].SetLocalScale(Vec3(PopScale(timer.shownFor)));
  }
}

}  // namespace lanista
