#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/bitmap.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"

namespace lanista::gl {

class WarmUp;

constexpr int kMaxLamps = 8;

// The switches of a shader, which it sees as macros.
enum Feature : uint32_t {
  kInstanced = 1 << 0,
  kSkinned = 1 << 1,
  kCrowd = 1 << 2,
  kWater = 1 << 3,
  kTextured = 1 << 4,
  kSilhouette = 1 << 5,
  kNearShadow = 1 << 6,
  kSoftShadow = 1 << 7,
  kStars = 1 << 8,
  kFewLamps = 1 << 9,
  kManyLamps = 1 << 10,
  kOnePixelLamp = 1 << 11,
};

// What every shader can read, laid out as the Frame block is. Light is linear, sky colours are sRGB.
struct FrameUniforms {
  Mat4 viewProjection{1};
  Mat4 toFarShadow{1};
  Mat4 toNearShadow{1};
  Vec3 eye{0};
  float time = 0;
  Vec3 toSun{0};
  float hazeDistance = 1;
  Vec3 sunLight{0};
  float farTexel = 0;
  Vec3 skyLight{0};
  float nearTexel = 0;
  Vec3 groundLight{0};
  float nearStep = 0;
  Vec3 zenith{0};
  float stars = 0;
  Vec3 horizon{0};
  float clouds = 0;
  Vec3 cloudColor{0};
  float lampStrength = 0;
  // The sky cover is read at XY plus Z times a place on the ground.
  Vec4 coverPlace{0};
  // A place, and one over the squared range.
  std::array<Vec4, kMaxLamps> lampPlaces{};
  std::array<Vec4, kMaxLamps> lampLights{};
};

struct GpuMesh {
  VertexArray layout;
  Buffer vertices;
  Buffer indices;
  std::array<size_t, kLodCount> firstIndex{};
};

// A Vertex as the GPU holds it, a quarter smaller: ten bits an axis are plenty for the normal of a flat face.
struct PackedVertex {
  Vec3 position;
  uint32_t normal;
  Color color;
  std::array<uint8_t, 2> bones;
  uint8_t blend;
  uint8_t glow;
};

PackedVertex Packed(const Vertex& vertex);
// A direction of length 1 in ten bits an axis, read back as the GPU reads it, and off by at most
// kPackingError.
uint32_t PackedDirection(Vec3 direction);
Vec3 UnpackedDirection(uint32_t packed);
constexpr float kPackingError = 0.002F;
// Points the bound vertex array at the PackedVertex records in the bound array buffer, from the given one on.
void DescribeVertices(size_t first = 0);

// What the passes share: shaders, the copies of meshes and bitmaps on the GPU, and the count of what is
// drawn.
class Device {
 public:
  Device();

  // Each combination is compiled when first used.
  const Program& Use(const ShaderSource& source, uint32_t features = 0);
  void SetUniforms(const FrameUniforms& uniforms);

  const GpuMesh& Bind(const MeshPtr& mesh);
  // Textures hold premultiplied alpha. None is plain white.
  void Bind(const BitmapPtr& picture);
  // Frees the copies of meshes and bitmaps that no longer exist.
  void Sweep();
  size_t ResidentCount() const { return meshes_.size() + textures_.size(); }

  void DrawIndexed(size_t firstIndex, size_t indexCount, size_t instances = 1);
  void DrawCorners(size_t first, size_t count);
  // One triangle over the whole target, for shaders that place it by gl_VertexID.
  void DrawScreen();

  FrameStats stats;
  // What the last uniforms set project with, and their time.
  Mat4 viewProjection{1};
  float time = 0;
  // Where the first draws may already be under way on other threads.
  WarmUp* warmUp = nullptr;

 private:
  struct CachedMesh : GpuMesh {
    std::weak_ptr<const Mesh> source;
  };
  struct CachedTexture {
    Texture texture;
    std::weak_ptr<const Bitmap> source;
    uint32_t revision = 0;
  };

  std::map<std::pair<const ShaderSource*, uint32_t>, Program> programs_;
  std::unordered_map<const Mesh*, CachedMesh> meshes_;
  std::unordered_map<const Bitmap*, CachedTexture> textures_;
  Texture white_;
  Buffer uniforms_;
  VertexArray noVertices_;
};

}  // namespace lanista::gl
