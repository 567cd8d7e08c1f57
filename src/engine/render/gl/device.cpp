/*
 * Keeps what drawing needs on the GPU and issues the draw calls, counting them in stats. Programs
 * are cached by source and feature bits, meshes and bitmaps by address, each with a weak pointer
 * that tells whether the original still lives. A draw relies on state bound before it: Use picks
 * the program, Bind the mesh's vertex array or the texture, SetUniforms the frame's block, and
 * then one of the Draw methods runs. Sweep drops the copies whose originals are gone.
 */
#include "engine/render/gl/device.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/render/gl/warm_up.h"

namespace lanista::gl {
namespace {

// In the order of Feature.
constexpr const char* kMacros[] = {"INSTANCED", "SKINNED",    "CROWD",       "WATER",
                                   "TEXTURED",  "SILHOUETTE", "NEAR_SHADOW", "SOFT_SHADOW",
                                   "STARS",     "LAMPS 4",    "LAMPS 8",     "PIXEL_LAMPS 1"};

// Must match FrameUniforms field for field. Under std140 a vec3 starts on 16 bytes, and the float
// after it fills the fourth slot, so the C++ struct needs no padding.
constexpr const char* kFrameBlock = R"(
layout(std140) uniform Frame {
  mat4 viewProjection, toFarShadow, toNearShadow;
  vec3 eye; float time;
  vec3 toSun; float hazeDistance;
  vec3 sunLight; float farTexel;
  vec3 skyLight; float nearTexel;
  vec3 groundLight; float nearStep;
  vec3 zenith; float stars;
  vec3 horizon; float clouds;
  vec3 cloudColor; float lampStrength;
  vec4 coverPlace;
  vec4 lampPlaces[8], lampLights[8];
};
)";

// Each round takes the lowest set bit and then clears it. Features 17, bits 0 and 4, define
// INSTANCED and TEXTURED.
std::string Prelude(uint32_t features) {
  std::string prelude;
  for (; features != 0; features &= features - 1) {
    prelude += std::string("#define ") + kMacros[std::countr_zero(features)] + "\n";
  }
  return prelude + kFrameBlock;
}

// A band of rows at a time, so that a page of the atlas needs no second copy to be premultiplied. A fresh
// texture gets its storage first; a changed one keeps it.
void Upload(const Bitmap& picture, bool fresh) {
  constexpr int kBandRows = 16;
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  std::vector<Color> band;
  // The last band may be shorter: 40 rows go up as 16, 16 and 8.
  for (int top = 0; top < picture.height; top += kBandRows) {
    const int rows = std::min(kBandRows, picture.height - top);
    const auto first = picture.pixels.begin() + ptrdiff_t(top) * picture.width;
    band.assign(first, first + ptrdiff_t(rows) * picture.width);
    for (Color& pixel : band) {
      // Adding 127 rounds to the nearest step: 255 at alpha 128 gives 32767 / 255, which is 128.
      const auto scaled = [alpha = pixel.a](int channel) { return uint8_t((channel * alpha + 127) / 255); };
      pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, picture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
  // A picture that keeps changing is an atlas, which is drawn at its own size.
  const bool mayShrink = picture.revision == 0;
  // Without mipmaps the filter must not ask for them, or the texture would be incomplete and
  // sample as black. They are made last, from the finished picture.
  SetSampling(mayShrink ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (mayShrink) glGenerateMipmap(GL_TEXTURE_2D);
}

// The copy's vertex array must be bound already, as it records both the index buffer and the
// attributes set here. All levels of detail share one index buffer: with 300 indices in the first
// and 120 in the second, they start at 0 and 300.
void Upload(const Mesh& mesh, GpuMesh& copy) {
  std::vector<uint32_t> indices;
  for (size_t lod = 0; lod < kLodCount; ++lod) {
    copy.firstIndex[lod] = indices.size();
    indices.insert(indices.end(), mesh.indices[lod].begin(), mesh.indices[lod].end());
  }
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_STATIC_DRAW);
  std::vector<PackedVertex> vertices(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, vertices.begin(), Packed);
  Fill(GL_ARRAY_BUFFER, copy.vertices, vertices, GL_STATIC_DRAW);
  DescribeVertices();
}

}  // namespace

// Signed, in the low thirty bits.
uint32_t PackedDirection(Vec3 direction) {
  // Rounded to whole steps from -511 to 511. The mask keeps ten bits of two's complement, so -1 is
  // stored as 513.
  const glm::ivec3 steps = glm::round(glm::clamp(direction, -1.0F, 1.0F) * 511.0F);
  return (uint32_t(steps.x) & 0x3FF) | (uint32_t(steps.y) & 0x3FF) << 10 | (uint32_t(steps.z) & 0x3FF) << 20;
}

Vec3 UnpackedDirection(uint32_t packed) {
  // The left shift drops the axes above and puts this one's sign in the top bit; the right shift
  // then spreads the sign. 513 comes back as -511, which is -1.
  const auto axis = [packed](int shift) { return float(int32_t(packed << (22 - shift)) >> 22) / 511.0F; };
  // Ten bits can also hold -512, which would fall just below -1.
  return glm::max(Vec3(axis(0), axis(10), axis(20)), -1.0F);
}

PackedVertex Packed(const Vertex& vertex) {
  return {vertex.position, PackedDirection(vertex.normal), vertex.color, vertex.bones, vertex.blend,
          vertex.glow};
}

void DescribeVertices(size_t first) {
  const size_t start = first * sizeof(PackedVertex);
  Attribute(0, 3, GL_FLOAT, sizeof(PackedVertex), start + offsetof(PackedVertex, position));
  Attribute(1, 4, GL_INT_2_10_10_10_REV, sizeof(PackedVertex), start + offsetof(PackedVertex, normal));
  Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), start + offsetof(PackedVertex, color));
  // Four bytes read from bones onwards take in blend and glow too, so those three fields must stay
  // next to each other and in this order.
  Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), start + offsetof(PackedVertex, bones));
}

Device::Device() {
  // Upload writes to whichever texture is bound, so the white one is bound first.
  glBindTexture(GL_TEXTURE_2D, white_);
  Upload(Bitmap(1, 1, kWhite), true);
  SetUniforms({});
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  // The source factor is one because colours are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

const Program& Device::Use(const ShaderSource& source, uint32_t features) {
  // The key is the source's address, not its text, so a ShaderSource must stay where it is for as
  // long as the device is used.
  auto found = programs_.find({&source, features});
  if (found == programs_.end()) {
    if (warmUp) warmUp->Claim(source, features);
    found = programs_.try_emplace({&source, features}, source, Prelude(features)).first;
  }
  found->second.Use();
  return found->second;
}

// The matrix and time are kept here as well, so that passes can read them without going back to
// the uniform buffer.
void Device::SetUniforms(const FrameUniforms& uniforms) {
  viewProjection = uniforms.viewProjection;
  time = uniforms.time;
  Fill(GL_UNIFORM_BUFFER, uniforms_, std::span(&uniforms, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_);
}

// An entry whose source has expired is new, or was left by a dead mesh at the same address.
const GpuMesh& Device::Bind(const MeshPtr& mesh) {
  CachedMesh& copy = meshes_[mesh.get()];
  // Bound before the upload, which writes into this vertex array and would otherwise change that
  // of another mesh.
  glBindVertexArray(copy.layout);
  if (copy.source.expired()) {
    copy.source = mesh;
    Upload(*mesh, copy);
  }
  return copy;
}

void Device::Bind(const BitmapPtr& picture) {
  if (!picture) return glBindTexture(GL_TEXTURE_2D, white_);
  CachedTexture& copy = textures_[picture.get()];
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  const bool fresh = copy.source.expired();
  // Either a new picture or a new revision brings an upload. A changed picture has to keep its
  // size, since only a fresh one is given storage.
  if (fresh || copy.revision != picture->revision) {
    copy.source = picture;
    copy.revision = picture->revision;
    Upload(*picture, fresh);
  }
}

// Erasing an entry deletes its OpenGL objects, so the context must be current.
void Device::Sweep() {
  const auto orphaned = [](const auto& entry) { return entry.second.source.expired(); };
  std::erase_if(meshes_, orphaned);
  std::erase_if(textures_, orphaned);
}

void Device::DrawIndexed(size_t firstIndex, size_t indexCount, size_t instances) {
  if (indexCount == 0) return;
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                          Offset(firstIndex * sizeof(uint32_t)), GLsizei(instances));
  ++stats.drawCalls;
  // A box of 36 indices drawn 10 times counts as one call and 120 triangles.
  stats.triangles += int(indexCount / 3 * instances);
}

void Device::DrawCorners(size_t first, size_t count) {
  if (count == 0) return;
  glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
  ++stats.drawCalls;
  stats.triangles += int(count / 3);
}

void Device::DrawScreen() {
  // An empty vertex array keeps the last mesh's attributes out of this draw.
  glBindVertexArray(noVertices_);
  DrawCorners(0, 3);
}

}  // namespace lanista::gl
