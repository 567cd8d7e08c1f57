/*
 * Drives a widget's opacity and offset together from one animator value.
 */
#include "scenes/common/fading.h"

#include "art/motion/graphs.h"
#include "engine/core/object.h"
#include "engine/ui/widget.h"

namespace lanista::scenes {

Animator& AddFading(Widget& widget, Vec2 away, float seconds, std::string boolean) {
  Animator& animator = widget.Owner().AddChild().Add<Animator>(art::FadeGraph(std::move(boolean), seconds));
  // With away at 20 units, an amount of 0.25 gives a quarter of full opacity and an offset of 15.
  const auto show = [&widget, away](float amount) {
    widget.SetOpacity(amount);
    widget.Owner().SetLocalPosition(Vec3(away * (1 - amount), 0));
  };
  show(0);
  animator.OnValue(show);
  animator.UseRealTime();
  return animator;
}

}  // namespace lanista::scenes
