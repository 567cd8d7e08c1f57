/*
 * Owns the object tree and drives it frame by frame. Start refuses a scene with unset wires, then
 * lets components come alive. Step advances the clocks and runs first frames, fixed steps, frame
 * hooks, due routines and late hooks in that order, with the systems' stages between them.
 * Components wait in a list's joining part until Settle merges them, and destruction waits until
 * the late hooks are done, so hooks can change the scene while a list is being walked.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scheduler.h"

namespace lanista {
namespace {

// Stops as soon as `visit` answers true.
template <class Visitor>
bool VisitShown(const Object& parent, const Visitor& visit) {
  // A hidden child cuts off its whole branch. The walk is depth first, each parent before its
  // children.
  return std::any_of(parent.Children().begin(), parent.Children().end(), [&](const auto& child) {
    return child->IsShown() && (visit(*child) || VisitShown(*child, visit));
  });
}

}  // namespace

World::World(const Services& services)
    : services_(services),
      scheduler_(std::make_unique<Scheduler>(*this)),
      root_(new Object(*this, nullptr, {})) {}

World::~World() {
  root_->Hide();
  // Freed here rather than with the members, so the scheduler and lists still exist while the
  // objects go.
  root_.reset();
}

void World::Start() {
  std::string unwired;
  root_->Visit([&](const Object& object) {
    for (const auto& component : object.Components()) component->ListUnwired(unwired);
  });
  // All components are asked before throwing, so one error names every unset wire.
  if (!unwired.empty()) throw std::logic_error("The scene is not fully wired: " + unwired);

  started_ = true;
  root_->RefreshLife();
}

void World::Step(float realSeconds) {
  // A long stall counts as kLongestFrame, which also limits how many fixed steps one frame must
  // catch up on.
  realDeltaTime_ = realSeconds > 0 ? std::min(realSeconds, kLongestFrame) : 0;
  deltaTime_ = realDeltaTime_ * timeScale_;
  realTime_ += realDeltaTime_;
  time_ += deltaTime_;
  ++frame_;

  RunFirstFrames();
  RunSystems(&System::BeginFrame);
  // What is left below one step carries over: if the step were 0.02, then 0.05 would run two and
  // keep 0.01.
  for (unstepped_ += deltaTime_; unstepped_ >= kFixedStep; unstepped_ -= kFixedStep) {
    RunHook(fixedStep_, &Component::OnFixedStep);
    RunSystems(&System::FixedStep);
  }
  // Components that came alive in the fixed steps get their first frame before OnFrame.
  RunFirstFrames();
  RunHook(everyFrame_, &Component::OnFrame);
  scheduler_->RunDue();
  RunSystems(&System::Advance);
  RunHook(lateFrame_, &Component::OnLateFrame);
  DestroyDoomed();
  RunSystems(&System::EndFrame);
}

Object& World::Instantiate(const Template& fill, Vec3 position, Quat rotation) {
  Object& object = root_->AddChild();
  // Hidden while it is placed and filled, so its components come alive only once the object is
  // complete.
  object.Hide();
  object.SetPosition(position);
  object.SetRotation(rotation);
  fill(object);
  object.Show();
  return object;
}

Object* World::Find(std::string_view name) const {
  Object* found = nullptr;
  VisitShown(*root_, [&](Object& object) {
    if (object.Name() == name) found = &object;
    return found != nullptr;
  });
  return found;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  VisitShown(*root_, [&](Object& object) {
    if (object.Tag() == tag) found.push_back(&object);
    return false;
  });
  return found;
}

void World::SetTimeScale(float scale) { timeScale_ = scale > 0 ? std::min(scale, kMaxTimeScale) : 0; }

void World::Enlist(Component& component) {
  for (HookList* list : {&firstFrame_, &everyFrame_, &lateFrame_, &fixedStep_}) {
    // The listed_ bit stays set while a component is in either part of the list, so showing it
    // again cannot enter it twice.
    if (!(component.hooks_ & list->hook) || (component.listed_ & list->hook)) continue;
    component.listed_ |= list->hook;
    list->joining.push_back(&component);
  }
}

// Lists change only here, between passes, so a hook may show or hide anything.
void World::Settle(HookList& list) {
  if (!list.joining.empty()) {
    const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    std::sort(list.joining.begin(), list.joining.end(), byOrder);
    const auto joined = list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
    // Members are already in order, so only the newcomers need sorting: 1, 4, 7 joined by 5, 2
    // becomes 1, 2, 4, 5, 7.
    std::inplace_merge(list.members.begin(), joined, list.members.end(), byOrder);
    list.joining.clear();
  }
  // One hidden and shown again since the last pass is live here and simply keeps its place.
  std::erase_if(list.members, [&](Component* component) {
    const bool leaves = !component->live_ || !(component->hooks_ & list.hook);
    if (leaves) component->listed_ &= ~list.hook;
    return leaves;
  });
}

void World::RunHook(HookList& list, void (Component::*hook)()) {
  Settle(list);
  for (Component* component : list.members) {
    const bool awaitsFirstFrame = component->hooks_ & Object::kFirstFrame;
    // Tested at each call, since an earlier hook in this pass may have hidden the component. One
    // still awaiting its first frame is passed over.
    if (component->live_ && !awaitsFirstFrame) (component->*hook)();
  }
}

void World::RunFirstFrames() {
  // Repeats because OnFirstFrame may bring further components alive, which then get theirs in the
  // same frame.
  while (!firstFrame_.joining.empty()) {
    Settle(firstFrame_);
    for (Component* component : firstFrame_.members) {
      if (!component->live_) continue;
      // Cleared before the call, so it runs once per component. One that is not live keeps the bit
      // and can be enlisted again later.
      component->hooks_ &= ~Object::kFirstFrame;
      component->OnFirstFrame();
    }
    Settle(firstFrame_);
  }
}

void World::RunSystems(void (System::*stage)()) {
  for (const auto& system : systems_) {
    if (system) (*system.*stage)();
  }
}

void World::DestroyDoomed() {
  // Destroying may doom more, which the next round takes. Each list is emptied before it is
  // walked, and a Ref whose target has already gone reads as none.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      component->doomed_ = true;
      component->RefreshLife();
      Forget(*component);
      auto& siblings = component->owner_->components_;
      const auto place =
          std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == component; });
      // Taken out of the vector first, so the component is destroyed at the end of this round,
      // when its siblings are in order again.
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
      if (!object) continue;
      object->Hide();
      for (Component* component : object->GetInChildren<Component>()) Forget(*component);
      // The returned owner is dropped at once, which frees the object and all under it.
      object->Detach();
    }
  }
}

// The scheduler and hook lists hold plain pointers, so each must let go before the component is
// freed.
void World::Forget(Component& component) {
  component.StopAllRoutines();
  component.CancelAllCalls();
  for (HookList* list : {&firstFrame_, &everyFrame_, &lateFrame_, &fixedStep_}) {
    if (!(component.listed_ & list->hook)) continue;
    std::erase(list->members, &component);
    std::erase(list->joining, &component);
  }
}

}  // namespace lanista
