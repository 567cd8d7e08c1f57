#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace lanista {

class AudioDevice;
class Scheduler;

// What outlives a scene.
struct Services {
  SettingsStore& store;
  Rng& random;
  InputState& input;
  DisplaySettings& display;
  SceneDirector& scenes;
  // None when the game plays silently.
  AudioDevice* audio = nullptr;
};

// Within each stage of a frame, the systems run in this order.
enum class SystemSlot : uint8_t { kUi, kNavigation, kAnimation, kPhysics, kAudio, kRender, kCount };

// An engine module's share of one scene. It is made on first use and outlives the scene's objects.
// A system has a constructor taking the World, and a `static constexpr SystemSlot kSlot`.
class System {
 public:
  virtual ~System() = default;

  virtual void BeginFrame() {}
  // After the components' OnFixedStep.
  virtual void FixedStep() {}
  // After OnFrame, routines and delayed calls; before OnLateFrame.
  virtual void Advance() {}
  // After OnLateFrame and the frame's destructions.
  virtual void EndFrame() {}
};

// One running scene: its objects, its time and its systems.
class World {
 public:
  static constexpr float kFixedStep = 0.02F;
  static constexpr float kLongestFrame = 0.1F;
  static constexpr float kMaxTimeScale = 15;

  explicit World(const Services& services);
  ~World();

  // Ends the building of the scene: checks the wiring (throws, naming what is unset) and runs the first
  // hooks.
  void Start();
  bool HasStarted() const { return started_; }
  void Step(float realSeconds);

  const Services& GetServices() const { return services_; }
  Object& Root() const { return *root_; }
  // The new object is filled before any of its hooks run.
  Object& Instantiate(const Template& fill, Vec3 position, Quat rotation = kNoRotation);

  // Searches return shown objects, in tree order.
  Object* Find(std::string_view name) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all = root_->GetInChildren<T>();
    std::erase_if(all, [](const T* component) { return !component->Owner().IsShown(); });
    return all;
  }

  float DeltaTime() const { return deltaTime_; }
  float RealDeltaTime() const { return realDeltaTime_; }
  // Seconds since the scene started, scaled and not.
  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  uint64_t FrameNumber() const { return frame_; }
  // How far this frame lies past the last fixed step, 0 to 1.
  float FixedStepFraction() const { return float(unstepped_ / kFixedStep); }
  float TimeScale() const { return timeScale_; }
  // Takes effect with the next frame.
  void SetTimeScale(float scale);

  template <class T>
  T& GetSystem() {
    std::unique_ptr<System>& system = systems_[size_t(T::kSlot)];
    if (!system) system = std::make_unique<T>(*this);
    return static_cast<T&>(*system);
  }

 private:
  friend class Component;
  friend class Object;

  // The live components that have one hook, in the order in which they were added.
  struct HookList {
    uint8_t hook;
    std::vector<Component*> members{};
    std::vector<Component*> joining{};
  };

  void Enlist(Component& component);
  static void Settle(HookList& list);
  static void RunHook(HookList& list, void (Component::*hook)());
  void RunFirstFrames();
  void RunSystems(void (System::*stage)());
  void DestroyDoomed();
  void Forget(Component& component);

  Services services_;
  std::array<std::unique_ptr<System>, size_t(SystemSlot::kCount)> systems_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Object> root_;
  HookList firstFrame_{Object::kFirstFrame};
  HookList everyFrame_{Object::kFrame};
  HookList lateFrame_{Object::kLateFrame};
  HookList fixedStep_{Object::kFixedStep};
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  uint64_t nextOrder_ = 0;
  uint64_t frame_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  double unstepped_ = 0;
  float deltaTime_ = 0;
  float realDeltaTime_ = 0;
  float timeScale_ = 1;
  bool started_ = false;
};

}  // namespace lanista
