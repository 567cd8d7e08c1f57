/*
 * Solves the whole tree for widths and then for heights, so that a height may depend on a width
 * already settled. For each axis, Measure goes from the leaves up and stores in each widget the
 * extent it needs. Seat and Arrange then call each other from the root down and turn those extents
 * into rects. Both passes build their tracks with TracksOf, and a child finds its track by its
 * index among the children in the flow, so floating children must be skipped in the same way
 * everywhere.
 */
#include "engine/ui/layout_solver.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace lanista {
namespace {

constexpr float kLeastScrollHeight = 40;

// Whether children follow one another along this axis, rather than all spanning it.
bool RunsAlong(const Layout& layout, int axis) {
  return layout.flow == Flow::kGrid || layout.flow == (axis == 0 ? Flow::kRow : Flow::kColumn);
}

// A grid fills line by line: with 3 columns, child 4 lands in column 1 and row 1. Across its
// direction, a row or column has the single track 0.
size_t TrackOf(const Layout& layout, size_t child, int axis) {
  if (layout.flow != Flow::kGrid) return RunsAlong(layout, axis) ? child : 0;
  const size_t columns = std::max(layout.columns, 1);
  return axis == 0 ? child % columns : child / columns;
}

Align ContentAlign(const Layout& layout, int axis) {
  if (layout.content[axis] != Align::kAuto) return layout.content[axis];
  if (layout.flow == Flow::kRow) return anchor::kLeft[axis];
  return layout.flow == Flow::kStack || axis == 0 ? Align::kStretch : Align::kStart;
}

// A fixed size beats both limits, and the minimum is applied last: 200 with a maximum of 100 and a
// minimum of 120 gives 120.
float Limited(float size, const Layout& layout, int axis) {
  if (layout.size[axis] > 0) return layout.size[axis];
  if (layout.maxSize[axis] > 0) size = std::min(size, layout.maxSize[axis]);
  return std::max(size, layout.minSize[axis]);
}

float Gaps(const Layout& layout, size_t tracks) { return tracks > 1 ? layout.gap * float(tracks - 1) : 0; }

}  // namespace

void LayoutSolver::Solve(Widget& root, Vec2 screen) {
  for (const int axis : {0, 1}) {
    const LayoutSolver solver(axis, screen[axis]);
    solver.Measure(root);
    solver.Seat(root, 0, screen[axis], Align::kStretch);
  }
}

std::vector<LayoutSolver::Track> LayoutSolver::TracksOf(const Widget& widget) const {
  const Layout& layout = widget.layout_;
  const bool even = ContentAlign(layout, axis_) == Align::kStretch;
  std::vector<Track> tracks;
  size_t inFlow = 0;
  for (const Widget* child : widget.children_) {
    if (child->layout_.floating) continue;
    const size_t index = TrackOf(layout, inFlow++, axis_);
    // Indexes never skip ahead, so an unknown one is always the next to append.
    if (index == tracks.size()) tracks.push_back({.grow = even ? 1.0F : 0});
    Track& track = tracks[index];
    track.extent.least = std::max(track.extent.least, child->extent_.least);
    track.extent.wanted = std::max(track.extent.wanted, child->extent_.wanted);
    track.grow = std::max(track.grow, child->layout_.grow);
    // Limited turns infinity into the child's fixed size, its maximum, or no bound at all. The
    // least restricted child decides for the track.
    track.most = std::max(track.most, even ? INFINITY : Limited(INFINITY, child->layout_, axis_));
  }
  // A grid keeps its columns while it has too few children to fill a line.
  if (layout.flow == Flow::kGrid && axis_ == 0 && even && !tracks.empty())
    tracks.resize(std::max(layout.columns, 1), {.grow = 1, .most = INFINITY});
  return tracks;
}

void LayoutSolver::Measure(Widget& widget) const {
  for (Widget* child : widget.children_) Measure(*child);

  const Layout& layout = widget.layout_;
  const std::vector<Track> tracks = TracksOf(widget);
  Extent children{Gaps(layout, tracks.size()), Gaps(layout, tracks.size())};
  for (const Track& track : tracks) {
    children.least += track.extent.least;
    children.wanted += track.extent.wanted;
  }
  const float padding = layout.padding.Total()[axis_];
  if (axis_ == 1) widget.contentHeight_ = children.wanted + padding;
  // A scrolling widget may be squeezed below its content, but contentHeight_ has already kept the
  // full height for Arrange.
  if (axis_ == 1 && widget.Scrolls()) children.least = std::min(children.least, kLeastScrollHeight);

  const Extent own = widget.MeasureContent(axis_);
  widget.extent_ = {Limited(std::max(own.least, children.least) + padding, layout, axis_),
                    Limited(std::max(own.wanted, children.wanted) + padding, layout, axis_)};
}

// Like water finding its level: spare room raises the smallest growing tracks, and a lack lowers the largest.
void LayoutSolver::Share(std::vector<Track>& tracks, float room) {
  // Searches for one common level. With room for 100, tracks that want 80 and 30 and may shrink
  // freely end at 70 and 30; with room for 300 and a grow of 1 each, tracks that want 200 and 50
  // end at 200 and 100.
  float wanted = 0;
  for (const Track& track : tracks) wanted += track.extent.wanted;
  const auto fillTo = [&](float level) {
    float total = 0;
    for (Track& track : tracks) {
      const Extent& extent = track.extent;
      track.size = wanted > room ? std::max(extent.least, std::min(level, extent.wanted))
                                 : std::max(extent.wanted, std::min(level * track.grow, track.most));
      total += track.size;
    }
    return total;
  };

  float low = 0;
  // The level is multiplied by grow, so it may have to exceed the room: at 16 times, a lone track
  // with a grow of 1/16 can still fill it.
  float high = std::max(room, 0.0F) * 16;
  if (fillTo(high) <= room) return;
  for (int step = 0; step < 24; ++step) {
    const float level = (low + high) / 2;
    (fillTo(level) > room ? high : low) = level;
  }
  // The last level tried may have been too high, so the sizes are set again from the low end.
  fillTo(low);
}

void LayoutSolver::Arrange(Widget& widget) const {
  const Layout& layout = widget.layout_;
  const Align content = ContentAlign(layout, axis_);
  const float outer = widget.rect_.size[axis_];
  const bool scrolls = axis_ == 1 && widget.Scrolls();
  std::vector<Track> tracks = TracksOf(widget);
  // The children of a scrolling widget are laid out over the full content height, even when its
  // own rect is shorter.
  const float room = std::max(outer, scrolls ? widget.contentHeight_ : 0) - layout.padding.Total()[axis_] -
                     Gaps(layout, tracks.size());

  const bool runs = RunsAlong(layout, axis_);
  if (runs) Share(tracks, room);
  float spare = room;
  for (Track& track : tracks) {
    if (!runs) track.size = std::max(room, 0.0F);
    spare -= track.size;
  }
  // When the tracks overflow, spare is negative and they start at the padding. Across the
  // direction the one track has taken all the room, so Seat does the aligning instead.
  float pen = layout.padding.before[axis_] + std::max(spare, 0.0F) * Fraction(content);
  for (Track& track : tracks) {
    track.start = pen;
    pen += track.size + layout.gap;
  }

  size_t inFlow = 0;
  for (Widget* child : widget.children_) {
    if (child->layout_.floating) {
      Seat(*child, 0, outer, Align::kStretch);
    } else {
      const Track& track = tracks[TrackOf(layout, inFlow++, axis_)];
      Seat(*child, track.start, track.size, runs ? Align::kStretch : content);
    }
  }
}

void LayoutSolver::Seat(Widget& widget, float start, float room, Align fallback) const {
  const Layout& layout = widget.layout_;
  const Align align = layout.anchor[axis_] == Align::kAuto ? fallback : layout.anchor[axis_];
  // A floating widget may outgrow its parent, up to the screen; others stop at their track.
  const float natural = std::min(widget.extent_.wanted, layout.floating ? screen_ : room);
  const float size = Limited(align == Align::kStretch ? room : natural, layout, axis_);
  widget.rect_.size[axis_] = size;
  // kStretch has a fraction of one half, so a widget that a maximum holds at 120 in a room of 200
  // sits 40 from each side.
  widget.rect_.position[axis_] = start + (room - size) * Fraction(align) + layout.offset[axis_];
  if (!widget.children_.empty()) Arrange(widget);
}

}  // namespace lanista
