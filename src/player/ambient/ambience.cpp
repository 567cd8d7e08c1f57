/*
 * The first frame sets the wanted volume outright, and later frames only move towards it.
 */
#include "player/ambient/ambience.h"

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "foundation/time/game_timer.h"

namespace lanista {
namespace {

constexpr float kDawn = 6;
constexpr float kDusk = 20;
constexpr float kFadeSeconds = 12;

}  // namespace

void Ambience::OnFirstFrame() { source->settings.volume = Wanted(); }

void Ambience::OnFrame() {
  // A full fade takes 12 seconds whatever the gap: between 0.2 and 0.8 it moves 0.05 a second.
  const float step = std::abs(byDay_ - byNight_) * DeltaTime() / kFadeSeconds;
  source->settings.volume = MoveTowards(source->settings.volume, Wanted(), step);
}

float Ambience::Wanted() const {
  const float time = GameTimer::Instance->game_Time;
  // Dawn belongs to the day and dusk to the night.
  return time >= kDawn && time < kDusk ? byDay_ : byNight_;
}

}  // namespace lanista
