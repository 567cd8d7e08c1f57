/*
 * Turns queued input events into calls on the PointerListener components under each pointer.
 * Dispatch passes events to Handle, which keeps one track per pointer and runs Move, Press or
 * Release on it; the wheel and the hovers follow once the events are done. A press lives in its
 * track, while the hovers of all tracks share one list. Before ups and exits are sent, their
 * listeners are taken out of the list that held them, because a handler may change it.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/core/display_settings.h"
#include "engine/input/input_state.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui_system.h"

namespace lanista {
namespace {

// In units.
constexpr float kDragThreshold = 8;
constexpr float kWheelStep = 48;

// The cast throws on a component that is no listener, so pass only what CollectListeners has
// picked.
PointerListener& AsListener(Component* component) { return dynamic_cast<PointerListener&>(*component); }

bool Holds(const std::vector<Ref<Component>>& list, const Component* component) {
  return std::ranges::find(list, component, &Ref<Component>::Get) != list.end();
}

// Adds the listeners of a widget and of those it lies in, innermost first.
void CollectListeners(const Widget* widget, bool stopAtControl, std::vector<Ref<Component>>& listeners) {
  for (const Object* object = widget ? &widget->Owner() : nullptr; object; object = object->Parent()) {
    // An object without a widget is skipped, but the walk goes on to its parents.
    if (!object->Get<Widget>()) continue;
    for (const auto& component : object->Components()) {
      // The list may already hold finds from another track: two fingers on one widget must give
      // one enter.
      if (component->IsLive() && dynamic_cast<PointerListener*>(component.get()) &&
          !Holds(listeners, component.get()))
        listeners.emplace_back(component.get());
    }
    // Tested after the control's own listeners are added, so the control hears the press and its
    // parents do not.
    if (stopAtControl && object->Get<Control>()) return;
  }
}

ScrollArea* ScrollableAround(const Widget* widget) {
  for (const Object* object = widget ? &widget->Owner() : nullptr; object; object = object->Parent()) {
    // An area whose content fits is passed over, so the wheel or drag goes to a scrollable one
    // further out.
    if (ScrollArea* area = object->Get<ScrollArea>(); area && area->MaxOffset() > 0) return area;
  }
  return nullptr;
}

// Moves the listeners for which `leaves` holds out of the list, so that their handlers may change it.
std::vector<Ref<Component>> Extract(std::vector<Ref<Component>>& list, auto leaves) {
  std::vector<Ref<Component>> left;
  std::erase_if(list, [&](const Ref<Component>& listener) {
    // An empty Ref is dropped from the list without being returned, as there is nobody left to
    // tell.
    if (listener && !leaves(*listener)) return false;
    if (listener) left.push_back(listener);
    return true;
  });
  return left;
}

}  // namespace

// The result points into tracks_, so it holds only until a track is added or erased.
PointerRouter::Track* PointerRouter::Find(int64_t id) {
  const auto found = std::ranges::find(tracks_, id, &Track::id);
  return found == tracks_.end() ? nullptr : &*found;
}

void PointerRouter::Dispatch() {
  // A free mouse belongs to the UI, and a captured one to the game.
  const bool captured = services_.display.pointerCaptured;
  if (!captured) services_.input.ConsumeKey(Key::kMouseLeft);
  // Capture ends the mouse's press and hovers at once; its events are then skipped below until it
  // is free again.
  if (captured) Remove(PointerEvent::kMouse);

  for (const PointerEvent& event : services_.input.PointerEvents()) {
    if (event.pointer != PointerEvent::kMouse || !captured) Handle(event);
  }
  TurnWheel();
  // Runs even without events, since widgets may have moved or appeared under a resting pointer.
  UpdateHover();
}

void PointerRouter::Handle(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  const bool mouse = event.pointer == PointerEvent::kMouse;
  Track* track = Find(event.pointer);
  // A finger is followed from its down, so its stray moves and ups are dropped. The mouse gets a
  // track at its first event, because it hovers without pressing.
  if (!track && !mouse && event.kind != Kind::kDown) return;
  if (!track) track = &tracks_.emplace_back(Track{event.pointer, event.position});

  if (event.kind == Kind::kCancel) return Remove(event.pointer);
  // Comes before Press and Release, so that both work at the event's own position. A new track
  // already starts there and sees no motion.
  Move(*track, event.position);
  if (event.kind == Kind::kDown) Press(*track);
  if (event.kind == Kind::kUp) Release(*track, true);
  // A lifted finger hovers over nothing, while the mouse stays where it is.
  if (event.kind == Kind::kUp && !mouse) Remove(event.pointer);
}

Pointer PointerRouter::Describe(const Track& track, const Component& listener, Vec2 pixelsMoved) {
  Pointer pointer{.id = track.id, .motion = pixelsMoved / ui_.PixelsPerUnit(), .over = false};
  // A listener whose widget has no place on screen gets position zero and `over` false.
  const std::optional<PlacedWidget> placed = ui_.Find(*listener.Owner().Get<Widget>());
  if (!placed) return pointer;
  pointer.position = placed->transform.Inverse(track.position);
  const Widget* top = ui_.WidgetAt(track.position);
  // Being over something inside the listener's object counts as being over the listener.
  pointer.over = top && (&top->Owner() == &listener.Owner() || top->Owner().IsInside(listener.Owner()));
  return pointer;
}

void PointerRouter::Press(Track& track) {
  // A down on a track that is still pressed first ends the old press, with an up that does not
  // count.
  Release(track, false);
  // Sends the enters before the downs, also for a finger that has only just appeared.
  UpdateHover();
  Widget* target = ui_.WidgetAt(track.position);
  Control* control = target ? target->Owner().GetInParents<Control>() : nullptr;
  // A press anywhere but on the focused field takes its focus away, even a press on nothing.
  if (InputField* field = ui_.Focused(); field && field != control) field->Unfocus();

  track.pressedAt = track.position;
  // Keeper and area exclude each other: dragging a slider's handle inside a scroll area does not
  // scroll the area.
  track.keeper = control && control->KeepsDrag() ? control : nullptr;
  track.area = track.keeper ? nullptr : ScrollableAround(target);
  CollectListeners(target, true, track.pressed);
  for (Component* listener : track.pressed) {
    if (listener->IsLive()) AsListener(listener).OnPointerDown(Describe(track, *listener, Vec2(0)));
  }
}

void PointerRouter::Move(Track& track, Vec2 to) {
  // The new position is stored first, because Describe reads it from the track.
  const Vec2 moved = to - std::exchange(track.position, to);
  if (moved == Vec2(0)) return;

  const float unit = ui_.PixelsPerUnit();
  // Measured from where the press began, and only up or down. At 2 pixels per unit, the drag must
  // pass 16 pixels before it scrolls.
  if (const Ref<ScrollArea> area = track.area;
      area && std::abs(to.y - track.pressedAt.y) > kDragThreshold * unit && !track.scrolling) {
    // The listeners get an up with `over` false, so the press does not count. Release also clears
    // the area and the flag, hence the local copy and the two lines that set them again.
    Release(track, false);
    track.area = area;
    track.scrolling = true;
  }
  // Content follows the pointer: moving up makes `moved.y` negative, which raises the offset.
  if (track.scrolling && track.area) track.area->ScrollTo(track.area->Offset() - moved.y / unit);
  for (Component* listener : track.pressed) {
    if (listener && listener->IsLive()) AsListener(listener).OnPointerDrag(Describe(track, *listener, moved));
  }
}

// With `counts` false the up reports `over` as false, wherever the pointer is.
void PointerRouter::Release(Track& track, bool counts) {
  track.keeper = nullptr;
  track.area = nullptr;
  track.scrolling = false;
  // The list is emptied before any handler runs. A listener that is no longer live is still told,
  // as it is owed its up.
  for (Component* listener : std::exchange(track.pressed, {})) {
    if (!listener) continue;
    Pointer pointer = Describe(track, *listener, Vec2(0));
    pointer.over &= counts;
    AsListener(listener).OnPointerUp(pointer);
  }
}

void PointerRouter::Remove(int64_t id) {
  Track* track = Find(id);
  if (!track) return;
  Release(*track, false);
  std::erase_if(tracks_, [id](const Track& other) { return other.id == id; });
  // With the track gone, whatever only it was hovering gets its exit.
  UpdateHover();
}

void PointerRouter::UpdateHover() {
  Listeners under;
  for (const Track& track : tracks_) {
    // A scrolling pointer hovers over nothing, and one held by a keeper hovers over the keeper
    // even when it has slid off it.
    if (!track.scrolling)
      CollectListeners(track.keeper ? track.keeper.Get() : ui_.WidgetAt(track.position), false, under);
  }
  for (Component* listener : Extract(hovered_, [&](Component& old) { return !Holds(under, &old); }))
    AsListener(listener).OnPointerExit();
  for (const Ref<Component>& listener : under) {
    // The earlier exits and enters may have hidden this one, so it is checked again.
    if (Holds(hovered_, listener) || !listener->IsLive()) continue;
    // Recorded before the handler runs, so that DropHidden can find it if the handler hides it.
    hovered_.push_back(listener);
    AsListener(listener).OnPointerEnter();
  }
}

void PointerRouter::TurnWheel() {
  const Track* mouse = Find(PointerEvent::kMouse);
  const float notches = services_.input.Wheel();
  if (!mouse || notches == 0) return;
  // A positive notch scrolls towards the top: from offset 100, one notch leads to 52.
  if (ScrollArea* area = ScrollableAround(ui_.WidgetAt(mouse->position)))
    area->ScrollTo(area->Offset() - notches * kWheelStep);
}

void PointerRouter::DropHidden() {
  const auto hidden = [](const Component& listener) { return !listener.IsLive(); };
  for (Track& track : tracks_) {
    // The widget is not shown any more, so position and motion are left at zero.
    for (Component* listener : Extract(track.pressed, hidden))
      AsListener(listener).OnPointerUp({.id = track.id, .over = false});
    // Without its keeper the track hovers over whatever lies under it at the next UpdateHover.
    if (track.keeper && hidden(*track.keeper)) track.keeper = nullptr;
  }
  for (Component* listener : Extract(hovered_, hidden)) AsListener(listener).OnPointerExit();
}

}  // namespace lanista
