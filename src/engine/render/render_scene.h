#pragma once

#include <tuple>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/lighting.h"

namespace lanista {

class Camera;
class MeshRenderer;
class Outline;
class Overlay;
class ParticleEmitter;
class PointLight;
class WorldSprite;

// Lists the live components that the renderer looks at. It does no work of its own in a frame.
class RenderScene : public System, public Tracked {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::kRender;

  explicit RenderScene(World& /*world*/) {}

  template <class T>
  std::vector<T*>& Live() {
    return std::get<std::vector<T*>>(lists_);
  }

  Lighting lighting;

 private:
  template <class... T>
  using Lists = std::tuple<std::vector<T*>...>;

  Lists<Camera, MeshRenderer, Outline, Overlay, ParticleEmitter, PointLight, WorldSprite> lists_;
};

// A component that is on its RenderScene list while it is live.
template <class T>
class Rendered : public Component {
 public:
  void OnEnabled() override {
    slot_ = List().size();
    seed_ = uint32_t(slot_);
    List().push_back(static_cast<T*>(this));
  }
  void OnDisabled() override {
    std::vector<T*>& list = List();
    list.back()->slot_ = slot_;
    list[slot_] = list.back();
    list.pop_back();
  }

  // Keeps flames from wavering in step.
  uint32_t Seed() const { return seed_; }

 private:
  std::vector<T*>& List() const { return GetWorld().template GetSystem<RenderScene>().template Live<T>(); }

  size_t slot_ = 0;
  uint32_t seed_ = 0;
};

}  // namespace lanista
