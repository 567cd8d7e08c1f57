#pragma once

#include "engine/ui/widget.h"

namespace lanista {

struct WorldAnchorStyle {
  // At this distance the widgets have their laid-out size; nearer they grow and further they shrink.
  float fullSizeDistance = 5;
  float minScale = 0.5F;
  float maxScale = 1.5F;
  // They fade out towards this distance.
  float maxDistance = 40;
  // Fades out while a collider other than a character's is in the way.
  bool hiddenByWalls = false;
};

// A container drawn over its object's place in the 3D world, beneath the rest of the UI. It takes no pointer.
//   Object& bar = fighter.AddChild("healthBar", {0, 2.1F, 0});
//   bar.Add<WorldAnchor>();
//   bar.AddChild().Add<Slider>(gauge, Layout{.size = {70, 8}});
class WorldAnchor : public Widget {
 public:
  explicit WorldAnchor(const WorldAnchorStyle& style = {}, const Layout& layout = {});

  // From the live camera; infinite without one.
  float CameraDistance() const;

  void OnEnabled() override;
  void OnLateFrame() override;

 protected:
  std::optional<UiTransform> Place(const UiTransform& parent) const override;
  ContentLook LookOfContent() const override;

 private:
  bool IsInSight() const;

  WorldAnchorStyle style_;
  float exposure_ = 1;
};

}  // namespace lanista
