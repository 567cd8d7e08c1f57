/*
 * Turns changes of state into life-cycle hooks, and hands other requests to the world's services
 * and scheduler. Object::Adopt fills in the owner and the world, so most calls need a component
 * that has been added. Adopting, enabling and showing all lead to RefreshLife, which compares the
 * state due with the last one to choose the hook.
 */
#include "engine/core/component.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace lanista {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before it is added there is no world, so only the flag changes, and the refresh in Adopt reads
  // it.
  if (world_) RefreshLife();
}

void Component::Destroy() { world_->doomedComponents_.emplace_back(this); }

SettingsStore& Component::Store() const { return world_->services_.store; }
Rng& Component::Random() const { return world_->services_.random; }
InputState& Component::Input() const { return world_->services_.input; }
DisplaySettings& Component::Display() const { return world_->services_.display; }
SceneDirector& Component::Scenes() const { return world_->services_.scenes; }
float Component::DeltaTime() const { return world_->DeltaTime(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->IsShown()) return {};
  // Never cleared again. A component that has not scheduled anything skips the scheduler when all
  // is stopped or cancelled.
  hasScheduled_ = true;
  return world_->scheduler_->Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world_->scheduler_->Stop(handle); }

void Component::StopAllRoutines() {
  if (hasScheduled_) world_->scheduler_->StopAll(*this);
}

bool Component::IsRunning(RoutineHandle handle) const { return world_->scheduler_->IsRunning(handle); }

void Component::CallLater(std::function<void()> call, float seconds) {
  hasScheduled_ = true;
  world_->scheduler_->Schedule(*this, nullptr, std::move(call), seconds);
}

void Component::CancelAllCalls() {
  if (hasScheduled_) world_->scheduler_->CancelAll(*this);
}

void Component::Schedule(Method method, float seconds) {
  hasScheduled_ = true;
  world_->scheduler_->Schedule(
      *this, method, [this, method] { (this->*method)(); }, seconds);
}

void Component::Cancel(Method method) { world_->scheduler_->Cancel(*this, method); }

bool Component::IsPending(Method method) const { return world_->scheduler_->IsPending(*this, method); }

// Each hook may show, hide or disable again, so the state is read afresh after every one.
void Component::RefreshLife() {
  if (!world_->HasStarted()) return;
  if (!owner_->IsShown()) StopAllRoutines();
  if (owner_->IsShown() && !created_) {
    created_ = true;
    OnCreated();
  }
  const bool live = enabled_ && !doomed_ && owner_->IsShown();
  if (live == live_) return;
  // Stored before the hook runs, because the hook may come back here. If OnEnabled disables its
  // own component, the inner call sees a live one and runs OnDisabled once.
  live_ = live;
  if (live) {
    world_->Enlist(*this);
    OnEnabled();
  } else {
    OnDisabled();
  }
}

void Component::ListUnwired(std::string& report) const {
  for (const WireBase* wire = wires_; wire; wire = wire->next_) {
    if (!wire->connected_)
      report += (report.empty() ? "" : ", ") + std::string(wire->name_) + " of " + owner_->Path();
  }
}

}  // namespace lanista
