#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/wire.h"

namespace lanista {

class Collider;
class DisplaySettings;
class InputState;
class Object;
class Rng;
class SceneDirector;
class SettingsStore;
class World;

// A piece of behaviour on an object, made by Object::Add. A constructor cannot reach the object or the
// world yet. While a scene is being built no hook runs; afterwards Add runs OnCreated and OnEnabled at once.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Once, the first time the object is shown.
  virtual void OnCreated() {}
  // Every time it becomes both shown and enabled, or stops being so (destruction included).
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Once, just before its first OnFrame.
  virtual void OnFirstFrame() {}
  // Components step in the order in which they were added to the scene.
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnFixedStep() {}
  // The world transform is changing for the first time since it was read. Only take note: do not read it.
  virtual void OnMoved() {}
  // Sent to the components on both objects, the trigger's and the visitor's.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  Object& Owner() const { return *owner_; }
  World& GetWorld() const { return *world_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, on a shown object, in a scene that has started.
  bool IsLive() const { return live_; }
  // Removes this component at the end of the frame.
  void Destroy();

  SettingsStore& Store() const;
  Rng& Random() const;
  InputState& Input() const;
  DisplaySettings& Display() const;
  SceneDirector& Scenes() const;
  // This frame's length in scaled time.
  float DeltaTime() const;

  // Runs the first step now. Hiding the object stops the routine, and none starts on a hidden one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // Delayed calls count scaled time, and fire on a hidden object too.
  template <class T>
  void CallLater(void (T::*method)(), float seconds) {
    Schedule(static_cast<Method>(method), seconds);
  }
  template <class T>
  void CancelCall(void (T::*method)()) {
    Cancel(static_cast<Method>(method));
  }
  template <class T>
  bool IsCallPending(void (T::*method)()) const {
    return IsPending(static_cast<Method>(method));
  }
  void CallLater(std::function<void()> call, float seconds);
  void CancelAllCalls();

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class Scheduler;
  friend class WireBase;
  friend class World;
  using Method = void (Component::*)();

  void Schedule(Method method, float seconds);
  void Cancel(Method method);
  bool IsPending(Method method) const;
  void RefreshLife();
  void ListUnwired(std::string& report) const;

  Object* owner_ = nullptr;
  World* world_ = nullptr;
  const WireBase* wires_ = nullptr;
  uint64_t order_ = 0;
  uint8_t hooks_ = 0;
  uint8_t listed_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool doomed_ = false;
  bool hasScheduled_ = false;
};

// A component of which a scene has one. `Instance` is set as it is added and dies with the scene.
template <class T>
class Manager : public Component {
 public:
  static inline T* Instance = nullptr;

 protected:
  Manager() { Instance = static_cast<T*>(this); }
  ~Manager() override { Instance = nullptr; }
};

}  // namespace lanista
