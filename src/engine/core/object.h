#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

// One of 32 layers, which rays and cameras select by mask. The game may number its own from kFirstFree.
enum class Layer : uint8_t { kDefault, kIgnoreRaycast, kFirstFree };
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << int(layer); }

// A node of the scene's tree: a name, a tag, a transform and components. Widgets are objects too.
class Object : public Tracked {
 public:
  ~Object();

  World& GetWorld() const { return world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }
  // The names from the root down, joined by slashes.
  std::string Path() const;

  Object& AddChild(std::string name = {});
  Object& AddChild(std::string name, Vec3 localPosition, float localYaw = 0);
  Object& AddChild(std::string name, Placement local) {
    return AddChild(std::move(name), local.position, local.yaw);
  }
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  // Makes this the last child of `parent`, where it stays put in the world.
  void SetParent(Object& parent);
  // The first descendant of that name, shown or not.
  Object* FindChild(std::string_view name) const;
  bool IsInside(const Object& ancestor) const;
  // Removes it and all under it at the end of the frame.
  void Destroy();

  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActive() const { return active_; }
  // It and all its parents are active.
  bool IsShown() const { return shown_; }

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point);

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, HooksOf<T>());
    return *component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // On this object or the nearest parent that has one.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }

  // On this object and all under it, shown or not, in tree order.
  template <class T>
  std::vector<T*> GetInChildren() const {
    std::vector<T*> matches;
    Visit([&](const Object& object) {
      for (const auto& component : object.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    });
    return matches;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // This object and all under it, shown or not, in tree order.
  void Visit(const std::function<void(Object&)>& visit) const;

 private:
  friend class Component;
  friend class World;

  enum Hook : uint8_t { kFirstFrame = 1, kFrame = 2, kLateFrame = 4, kFixedStep = 8, kMoved = 16 };
  using Inherited = void (Component::*)();

  // Only the hooks that a class overrides are ever called.
  template <class T>
  static constexpr uint8_t HooksOf() {
    // clang-format off
    return (requires { { &T::OnFirstFrame } -> std::same_as<Inherited>; } ? 0 : kFirstFrame) |
           (requires { { &T::OnFrame } -> std::same_as<Inherited>; } ? 0 : kFrame) |
           (requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } ? 0 : kLateFrame) |
           (requires { { &T::OnFixedStep } -> std::same_as<Inherited>; } ? 0 : kFixedStep) |
           (requires { { &T::OnMoved } -> std::same_as<Inherited>; } ? 0 : kMoved);
    // clang-format on
  }

  Object(World& world, Object* parent, std::string name);
  void Adopt(Component* component, uint8_t hooks);
  std::unique_ptr<Object> Detach();
  void RefreshShown();
  void MarkShown();
  void RefreshLife();
  void MarkMoved();

  World& world_;
  Object* parent_;
  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable Mat4 matrix_{1};
  mutable Quat rotation_ = kNoRotation;
  mutable bool moved_ = true;
  Layer layer_ = Layer::kDefault;
  bool active_ = true;
  bool shown_;
};

// What game code instances at run time. The scene supplies the function that fills a new object.
using Template = std::function<void(Object&)>;

}  // namespace lanista
