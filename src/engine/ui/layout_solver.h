#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace lanista {

class Widget;

// Lays widgets out along one axis: measures them from the leaves up, then shares out the room from the root
// down. Every flow is treated as a grid: a row has one line of tracks, and a stack a single cell.
class LayoutSolver {
 public:
  static void Solve(Widget& root, Vec2 screen);

 private:
  struct Track {
    Extent extent;
    float grow = 0;
    float most = 0;
    float start = 0;
    float size = 0;
  };

  LayoutSolver(int axis, float screen) : axis_(axis), screen_(screen) {}

  void Measure(Widget& widget) const;
  std::vector<Track> TracksOf(const Widget& widget) const;
  static void Share(std::vector<Track>& tracks, float room);
  void Arrange(Widget& widget) const;
  void Seat(Widget& widget, float start, float room, Align fallback) const;

  int axis_;
  float screen_;
};

}  // namespace lanista
