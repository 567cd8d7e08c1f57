#pragma once

#include <array>
#include <vector>

#include "art/kit/pen.h"

namespace lanista::art {

// A height that changes on the way round a form, alike on both sides unless it is tilted.
struct Edge {
  Edge(float level) { heights.fill(level); }
  Edge(float front, float side, float back);
  Edge(std::array<float, 7> frontToBack) : heights(frontToBack) {}

  // Raises the right side and lowers the left.
  Edge Tilted(float by) const;
  float At(float angle) const;

  std::array<float, 7> heights;
  float tilt = 0;
};

// A stretch of a form's surface. Angles run from 0 at the front through 90 on the right.
struct Wrap {
  // A hem this deep closes the opening.
  static constexpr float kClosed = 1;

  Edge from;
  Edge to;
  // How far it stands off the surface, and how much further at its lower edge.
  float puff = 0;
  float flare = 0;
  Vec2 arc{0, 360};
  // The lower edge is turned in by this much, to show a thickness. The upper one likewise.
  float hem = 0;
  float collar = 0;
  // Every other facet is shaded by this, for folds and strips.
  float pleat = 1;
  Detail detail = Detail::kAlways;
  // Seen from within, as the hollow of a curved board is.
  bool inward = false;
};

// An upright shape given by its cross-sections: a trunk, a limb, a head, a skirt. Skin and all that is worn
// over it are wraps of the same form, so they nest at every level of detail and on every build.
class Form {
 public:
  struct Section {
    float y;
    float halfWidth;
    float front;
    float back;
    float x = 0;
    // The coarser levels keep only some sections, the first and last among them.
    Detail detail = Detail::kNearOnly;
  };

  // Sections run from the bottom up. Squareness goes from 0, an ellipse, to 1, a box.
  Form(const std::vector<Section>& sections, std::array<int, kLodCount> sides, float squareness = 0.15F);

  void Draw(const Pen& pen, const Wrap& wrap) const;
  // Paints a convex patch whose corners are (angle, height), at the near level only.
  void Paint(const Pen& pen, const std::vector<Vec2>& corners, float lift = 0.002F) const;
  Vec3 Point(float angle, float y, float puff = 0) const { return PointAt(0, angle, y, puff); }
  // A pen on the surface with +Z pointing out of it.
  Pen On(const Pen& pen, float angle, float y, float puff = 0) const;

 private:
  Vec3 PointAt(size_t level, float angle, float y, float puff) const;
  void DrawLevel(const Pen& pen, const Wrap& wrap, size_t level) const;

  std::array<std::vector<Section>, kLodCount> sections_;
  std::array<int, kLodCount> sides_;
  float squareness_;
};

}  // namespace lanista::art
