/*
 * Paints a mesh into a small picture on the processor, without perspective. Portrait turns and
 * scales the vertices, fills the triangles into an enlarged bitmap with a depth for each sample,
 * outlines the figure and averages blocks of samples into pixels. The outline has to come before
 * the averaging, so that its edge is smoothed as well.
 */
#include "art/items/portrait.h"

#include <algorithm>
#include <array>

namespace lanista::art {
namespace {

// Samples along each side of a pixel.
constexpr int kSamples = 3;
// The share of the picture left free on each side.
constexpr float kMargin = 0.06F;
constexpr Color kOutline = Rgb(0x1A110C);

// A warm key light from the upper left, a cool fill from the right and a glint where the key reflects.
Color Lit(const Vertex& vertex, Vec3 normal) {
  // Directions point towards the lights, and -Z is towards the viewer.
  const Vec3 key = Normalized({-0.45F, 0.65F, -0.62F});
  const float sun = std::max(0.F, glm::dot(normal, key));
  const float fill = std::max(0.F, glm::dot(normal, Normalized({0.8F, -0.1F, -0.3F})));
  // Compares the normal with the direction halfway between key and viewer. The high power keeps
  // the glint small.
  const float glint = std::pow(std::max(0.F, glm::dot(normal, Normalized(key - kForward))), 24.F);
  const Vec3 light =
      Vec3(0.56F, 0.54F, 0.6F) + sun * Vec3(0.62F, 0.6F, 0.5F) + fill * Vec3(0.1F, 0.12F, 0.16F);
  // Glow blends from the lit shade at 0 to an even 1.1 at 255, where the lights no longer matter.
  const Vec3 lit = Vec3(vertex.color.r, vertex.color.g, vertex.color.b) *
                       Lerp(light, Vec3(1.1F), float(vertex.glow) / 255) +
                   glint * 16;
  return {Color::Byte(lit.r), Color::Byte(lit.g), Color::Byte(lit.b)};
}

// Screen positions, Y down and Z away, with the drawn vertices centred and as large as the margin allows.
std::vector<Vec3> Project(const Mesh& mesh, const std::vector<uint32_t>& indices, Quat turn, float size) {
  // Every vertex is projected, so that the indices still fit, but only those in use set the size.
  std::vector<Vec3> points;
  for (const Vertex& vertex : mesh.vertices) points.push_back(turn * vertex.position * Vec3(1, -1, 1));
  Bounds bounds;
  for (uint32_t index : indices) bounds.Include(points[index]);
  // One scale for all axes keeps the proportions. In 384 samples a model 2 across gets 169 samples
  // a unit. The tiny minimum avoids dividing by zero.
  const float scale = size * (1 - 2 * kMargin) / std::max({bounds.Size().x, bounds.Size().y, 1e-4F});
  for (Vec3& point : points) point = (point - bounds.Center()) * scale + Vec3(size / 2, size / 2, 0);
  return points;
}

// Twice the signed area, positive when the corners run clockwise on screen, as Y points down.
float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void Fill(Bitmap& picture, std::vector<float>& depths, std::array<Vec3, 3> corners, Color color) {
  const auto [a, b, c] = corners;
  const float area = Area(a, b, c);
  // Drops triangles that face away or are seen edge on, and keeps the division below from meeting
  // zero.
  if (area <= 0) return;
  const Vec3 low = glm::min(a, glm::min(b, c));
  const Vec3 high = glm::max(a, glm::max(b, c));
  for (int y = int(low.y); y <= int(high.y); ++y) {
    for (int x = int(low.x); x <= int(high.x); ++x) {
      const Vec2 sample(float(x) + 0.5F, float(y) + 0.5F);
      // Each weight is the area opposite its corner, and together they make up the whole, so
      // dividing by it blends the depths. Zero counts as inside, which leaves no gaps along shared
      // edges.
      const Vec3 weights(Area(b, c, sample), Area(c, a, sample), Area(a, b, sample));
      if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
      const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z)) / area;
      float& nearest = depths[size_t(y) * picture.width + x];
      // At equal depth the triangle drawn first stays.
      if (depth >= nearest) continue;
      nearest = depth;
      picture.At(x, y) = color;
    }
  }
}

// Stamps a disc behind every sample on the silhouette. The margin keeps the discs within the picture.
Bitmap Outlined(const Bitmap& picture) {
  // A 128 pixel picture has 384 samples a side, which gives 6, the cap, or two finished pixels. At
  // 32 pixels it is 1.
  const int radius = std::clamp(picture.width / 64, 1, 2 * kSamples);
  // Tests read the untouched picture and discs go into the copy, or the outline would grow from
  // itself.
  Bitmap outlined = picture;
  for (int y = radius; y < picture.height - radius; ++y) {
    for (int x = radius; x < picture.width - radius; ++x) {
      const bool inside = picture.At(x - 1, y).a && picture.At(x + 1, y).a && picture.At(x, y - 1).a &&
                          picture.At(x, y + 1).a;
      if (!picture.At(x, y).a || inside) continue;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          Color& sample = outlined.At(x + dx, y + dy);
          if (!sample.a && dx * dx + dy * dy <= radius * radius + 1) sample = kOutline;
        }
      }
    }
  }
  return outlined;
}

// Clear pixels take the outline's colour, so that filtering leaves no pale fringe.
Color Average(const Bitmap& samples, int left, int top) {
  Vec4 sum(0);
  for (int y = top; y < top + kSamples; ++y) {
    for (int x = left; x < left + kSamples; ++x) {
      const Color sample = samples.At(x, y);
      if (sample.a) sum += Vec4(sample.r, sample.g, sample.b, 1);
    }
  }
  if (sum.w == 0) return kOutline.WithAlpha(0);
  // Only filled samples count towards the colour, and their share becomes the opacity: three of
  // nine give a third.
  const Color mean{Color::Byte(sum.r / sum.w), Color::Byte(sum.g / sum.w), Color::Byte(sum.b / sum.w)};
  return mean.WithAlpha(sum.w / (kSamples * kSamples));
}

}  // namespace

Bitmap Portrait(const Mesh& mesh, PortraitView view, int size, Lod lod) {
  const std::vector<uint32_t>& indices = mesh.indices[size_t(lod)];
  // Applied from right to left: yaw, pitch, then roll in the picture plane. The 180 turns the
  // model's +Z front to the viewer.
  const Quat turn = Euler(0, 0, -view.roll) * Euler(-view.pitch, 0, 0) * Yaw(180 + view.yaw);
  Bitmap samples(size * kSamples, size * kSamples);
  std::vector<float> depths(samples.pixels.size(), INFINITY);
  const std::vector<Vec3> points = Project(mesh, indices, turn, float(samples.width));
  for (size_t i = 0; i < indices.size(); i += 3) {
    // The whole triangle takes the shade of its first corner. The normal is turned with the model,
    // so the lights stay fixed to the picture.
    const Vertex& first = mesh.vertices[indices[i]];
    Fill(samples, depths, {points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]},
         Lit(first, turn * first.normal));
  }
  samples = Outlined(samples);

  Bitmap picture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) picture.At(x, y) = Average(samples, x * kSamples, y * kSamples);
  }
  return picture;
}

}  // namespace lanista::art
