/*
 * Pins a widget to an object's position in the world, scales it by distance, and fades its content
 * near the end of its range or, if the style asks for it, behind walls. OnLateFrame moves
 * exposure_ by what IsInSight finds, Place works out the screen position, and LookOfContent turns
 * distance and exposure_ into alpha.
 */
#include "engine/ui/world_anchor.h"

#include <algorithm>

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace lanista {
namespace {

// The last part of the range, over which it fades.
constexpr float kFadeShare = 0.15F;
constexpr float kFadeSeconds = 0.15F;

Layout Unattached(Layout layout) {
  layout.floating = true;
  layout.anchor = anchor::kCenter;
  return layout;
}

}  // namespace

WorldAnchor::WorldAnchor(const WorldAnchorStyle& style, const Layout& layout)
    : Widget(Unattached(layout)), style_(style) {
  SetPointerMode(PointerMode::kIgnore);
}

float WorldAnchor::CameraDistance() const {
  const Camera* camera = Camera::Main(GetWorld());
  // Without a camera this is out of range, so IsInSight and Place return before they use the
  // result of Camera::Main.
  return camera ? Distance(camera->Owner().Position(), Owner().Position()) : INFINITY;
}

void WorldAnchor::OnEnabled() {
  Widget::OnEnabled();
  exposure_ = style_.hiddenByWalls ? 0 : 1;
}

void WorldAnchor::OnLateFrame() {
  if (style_.hiddenByWalls)
    exposure_ = MoveTowards(exposure_, IsInSight() ? 1 : 0, GetWorld().RealDeltaTime() / kFadeSeconds);
}

bool WorldAnchor::IsInSight() const {
  float reach = CameraDistance();
  if (reach >= style_.maxDistance) return false;
  Vec3 from = Camera::Main(GetWorld())->Owner().Position();
  const Vec3 direction = Normalized(Owner().Position() - from);
  while (reach > 0) {
    const std::optional<RayHit> hit = Raycast(GetWorld(), from, direction, reach);
    if (!hit) break;
    if (hit->collider->Role() != ColliderRole::kCharacter) return false;
    // From just inside the figure, the next cast passes out of it.
    const float step = hit->distance + 0.05F;
    // Both change by the same step, so the ray still ends at the anchor, and the added 0.05 keeps
    // the loop moving even from a hit at distance 0.
    from += direction * step;
    reach -= step;
  }
  return true;
}

std::optional<UiTransform> WorldAnchor::Place(const UiTransform& /*parent*/) const {
  const float distance = CameraDistance();
  if (distance >= style_.maxDistance) return {};
  const std::optional<Vec3> point = Camera::Main(GetWorld())->WorldToScreen(Owner().Position());
  if (!point) return {};
  // With a fullSizeDistance of 10, an anchor 20 away gets 0.5 before the limits apply.
  const float scale = std::clamp(style_.fullSizeDistance / distance, style_.minScale, style_.maxScale);
  return UiTransform::Scaling(scale * Ui().PixelsPerUnit(), Vec2(*point))
      .Moved(GetLayout().offset - Size() * GetLayout().pivot);
}

Widget::ContentLook WorldAnchor::LookOfContent() const {
  // At 0.925 of the range 0.075 is left, and 0.075 / 0.15 gives half the alpha; up to 0.85
  // distance takes nothing off.
  return {.tint = kWhite.WithAlpha(exposure_ *
                                   Clamp01((1 - CameraDistance() / style_.maxDistance) / kFadeShare))};
}

}  // namespace lanista
