#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_events.h"

namespace lanista {

class ScrollArea;
class UiSystem;
class Widget;
struct Pointer;

// Turns the mouse and the fingers into enters, exits and presses on the widgets under them.
class PointerRouter {
 public:
  PointerRouter(UiSystem& ui, const Services& services) : ui_(ui), services_(services) {}

  void Dispatch();
  // Ends the hovers and presses of what is no longer shown.
  void DropHidden();

 private:
  using Listeners = std::vector<Ref<Component>>;

  struct Track {
    int64_t id = 0;
    Vec2 position{0};
    Vec2 pressedAt{0};
    Listeners pressed;
    // The control that has the drag to itself, or else the area that a drag would scroll.
    Ref<Widget> keeper;
    Ref<ScrollArea> area;
    bool scrolling = false;
  };

  void Handle(const PointerEvent& event);
  void Press(Track& track);
  void Move(Track& track, Vec2 to);
  void Release(Track& track, bool counts);
  void Remove(int64_t id);
  void UpdateHover();
  void TurnWheel();
  Pointer Describe(const Track& track, const Component& listener, Vec2 pixelsMoved);
  Track* Find(int64_t id);

  UiSystem& ui_;
  const Services& services_;
  std::vector<Track> tracks_;
  Listeners hovered_;
};

}  // namespace lanista
