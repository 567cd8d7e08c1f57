#pragma once

#include "engine/ui/widget.h"

namespace lanista {

// A container that scrolls up and down, by drag and wheel, when it is given less height than its children
// need. The thumb is drawn along the right edge, so leave some padding there.
class ScrollArea : public Widget {
 public:
  explicit ScrollArea(const Layout& layout = {.flow = Flow::kColumn}, Color thumb = {255, 255, 255, 110})
      : Widget(layout), thumb_(thumb) {}

  // In units from the top.
  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);
  // Scrolls just far enough to show a widget inside it.
  void Reveal(const Widget& widget);

 protected:
  void Paint(Painter& painter) override;
  ContentLook LookOfContent() const override { return {.shift = {0, -Offset()}, .clipped = true}; }
  bool TakesPointer() const override { return true; }
  bool Scrolls() const override { return true; }

 private:
  Color thumb_;
  float offset_ = 0;
};

}  // namespace lanista
