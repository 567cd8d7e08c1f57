/*
 * Works out scale, height and opacity from the marker's age alone, which starts again at each
 * showing.
 */
#include "arena/stage/fight_marker.h"

#include "engine/core/object.h"
#include "engine/ui/widget.h"

namespace lanista {
namespace {

constexpr float kPopSeconds = 0.15F;
constexpr float kFadeSeconds = 0.35F;
constexpr float kLifeSeconds = 1.3F;
constexpr float kRise = 14;

}  // namespace

void FightMarker::OnLateFrame() {
  age_ += DeltaTime();
  if (age_ >= kLifeSeconds) return Owner().Hide();
  Owner().SetLocalScale(Vec3(Lerp(1.5F, 1.0F, age_ / kPopSeconds)));
  Owner().SetLocalPosition({0, -kRise * age_ / kLifeSeconds, 0});
  // Above 1 until 0.95 seconds, then falling: at 1.125 seconds it is 0.5.
  Owner().Get<Widget>()->SetOpacity((kLifeSeconds - age_) / kFadeSeconds);
}

}  // namespace lanista
