#include "engine/render/passes/first_draws.h"

#include <bit>

#include "engine/render/gl/device.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/target.h"
#include "engine/render/passes/models.h"
#include "engine/render/passes/screen_passes.h"
#include "engine/render/passes/sky_cover.h"
#include "engine/render/passes/spots.h"

namespace lanista::passes {
namespace {

// The driver tells textures apart by format and by whether each side is a power of two, not by size.
Resolution StandIn(int size) {
  const int side = std::has_single_bit(unsigned(size)) ? 16 : 24;
  return {side, side};
}

// The driver draws the UI another way into a target smaller than its tiles of 64 pixels, and would compile
// again for the screen. Its sides are not powers of two, as the screen's seldom are.
constexpr Resolution kUiTarget{72, 72};

void DrawTriangle(gl::Device& device, bool instanced) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{.position = {-1, -1, 0.5F}}, {.position = {-1, 3, 0.5F}}, {.position = {3, -1, 0.5F}}};
  mesh->indices[0] = {0, 1, 2};
  const gl::GpuMesh& copy = device.Bind(mesh);
  const gl::Buffer instances;
  if (instanced) {
    const Models::Instance instance{.rows = {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}};
    gl::Fill(GL_ARRAY_BUFFER, instances, std::span(&instance, 1));
    Models::DescribeInstances(0);
  }
  device.DrawIndexed(copy.firstIndex[0], 3);
}

// A vertex array that has been pointed elsewhere a few times is laid out otherwise by the driver, which
// compiles the vertex stage again for it. Posed figures point theirs at each figure's vertices in turn.
void DrawFromMovedArray(gl::Device& device) {
  constexpr size_t kMoves = 8;
  const gl::VertexArray layout;
  const gl::Buffer vertices;
  const gl::Buffer indices;
  glBindVertexArray(layout);
  std::vector<gl::PackedVertex> corners(kMoves * 3);
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i].position = {i % 3 == 2 ? 3.0F : -1.0F, i % 3 == 1 ? 3.0F : -1.0F, 0.5F};
  }
  gl::Fill(GL_ARRAY_BUFFER, vertices, corners);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::array<uint32_t, 3>{0, 1, 2});
  for (size_t move = 0; move < kMoves; ++move) {
    gl::DescribeVertices(move * 3);
    device.DrawIndexed(0, 3);
  }
}

// One triangle of a pass that feeds the driver corners of its own layout.
template <typename Corner>
void DrawCornerTriangle(gl::Device& device, void (*describe)()) {
  const gl::VertexArray layout;
  const gl::Buffer corners;
  glBindVertexArray(layout);
  const std::array<Corner, 3> triangle{};
  gl::Fill(GL_ARRAY_BUFFER, corners, triangle);
  describe();
  device.DrawCorners(0, 3);
}

void DrawUi(gl::Device& device) {
  glEnable(GL_BLEND);
  device.Use(gl::kUiShader, gl::kTextured);
  DrawCornerTriangle<UiDrawList::Corner>(device, &UiPass::DescribeCorners);
  glDisable(GL_BLEND);
}

// The atlas changes as text is added to it, and so has no smaller levels.
void DrawWithAtlas(gl::Device& device) {
  auto atlas = std::make_shared<Bitmap>(16, 16, kWhite);
  atlas->revision = 1;
  device.Bind(atlas);
  DrawUi(device);
}

// The maps that the lit passes read, bound to their units, and the scene's target.
struct LitScene {
  explicit LitScene(const Quality& quality) {
    farShadow.Bind(StandIn(quality.farShadowSize));
    farShadow.BindTexture(gl::kFarShadowUnit);
    if (quality.nearShadowSize > 0) {
      nearShadow.Bind(StandIn(quality.nearShadowSize));
      nearShadow.BindTexture(gl::kNearShadowUnit);
    }
    cover.Bind(StandIn(SkyCover::kSize));
    cover.BindTexture(gl::kSkyCoverUnit);
    scene.Bind({16, 16}, quality.samples);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
  }

  gl::Target farShadow{gl::Target::kShadow};
  gl::Target nearShadow{gl::Target::kShadow};
  gl::Target cover{gl::Target::kMask};
  gl::Target scene{gl::Target::kColorAndDepth};
};

// The depth test is part of what the driver compiles for. Figures come first in a frame, with the usual one;
// the still geometry after them is drawn with a strict one but for the ground.
gl::WarmUp::Job Surface(const Quality& quality, uint32_t features) {
  return {&gl::kSurfaceShader, features, [quality, features](gl::Device& device) {
            const LitScene scene(quality);
            device.Use(gl::kSurfaceShader, features);
            const bool instanced = (features & gl::kInstanced) != 0;
            DrawTriangle(device, instanced);
            if (!instanced) {
              glDepthFunc(GL_LESS);
              DrawTriangle(device, false);
              glDepthFunc(GL_LEQUAL);
              DrawFromMovedArray(device);
              // The game's context links the program after a helper has, and so reads it from the driver's
              // cache; for a program read from there the driver compiles the strict depth test afresh.
              gl::Device relinked;
              relinked.Use(gl::kSurfaceShader, features);
              glDepthFunc(GL_LESS);
              DrawTriangle(relinked, false);
              glDepthFunc(GL_LEQUAL);
            }
          }};
}

}  // namespace

std::vector<gl::WarmUp::Job> FirstDraws(const Quality& quality, bool toWindow, bool figuresPosedOnCpu) {
  const uint32_t shadows = quality.nearShadowSize == 0
                               ? 0
                               : (quality.softShadows ? gl::kNearShadow | gl::kSoftShadow : gl::kNearShadow);
  const uint32_t lamps = gl::kFewLamps | (quality.farLampsAtCorners ? uint32_t(gl::kOnePixelLamp) : 0);
  // The slowest to compile come first, and then the rest in the order the frame draws them: the game's thread
  // compiles for itself what no helper has begun when it gets there, and those are best the quick ones that
  // it meets first.
  std::vector<gl::WarmUp::Job> jobs;
  // The menu's hall is lit by lamps.
  for (const uint32_t kind : {gl::kInstanced | gl::kSkinned, 0U, uint32_t(gl::kInstanced)}) {
    if (kind & gl::kSkinned && figuresPosedOnCpu) continue;
    jobs.push_back(Surface(quality, kind | lamps | shadows));
  }
  // The sky's cover is baked as heights, then blurred.
  jobs.push_back({&gl::kHeightShader, 0, [](gl::Device& device) {
                    gl::Target heights(gl::Target::kMask);
                    heights.Bind(StandIn(SkyCover::kSize));
                    glEnable(GL_BLEND);
                    glBlendEquation(GL_MAX);
                    device.Use(gl::kHeightShader);
                    DrawTriangle(device, false);
                    glBlendEquation(GL_FUNC_ADD);
                    glDisable(GL_BLEND);
                  }});
  jobs.push_back({&gl::kBlurShader, 0, [](gl::Device& device) {
                    gl::Target from(gl::Target::kMask);
                    gl::Target to(gl::Target::kMask);
                    from.Bind(StandIn(SkyCover::kSize));
                    to.Bind(StandIn(SkyCover::kSize));
                    from.BindTexture(gl::kPictureUnit);
                    device.Use(gl::kBlurShader);
                    device.DrawScreen();
                  }});
  jobs.push_back({&gl::kSurfaceShader, gl::kSilhouette, [quality](gl::Device& device) {
                    gl::Target map(gl::Target::kShadow);
                    map.Bind(StandIn(quality.farShadowSize));
                    glEnable(GL_DEPTH_TEST);
                    glEnable(GL_CULL_FACE);
                    glEnable(GL_POLYGON_OFFSET_FILL);
                    device.Use(gl::kSurfaceShader, gl::kSilhouette);
                    DrawTriangle(device, false);
                    glDisable(GL_POLYGON_OFFSET_FILL);
                  }});
  jobs.push_back({&gl::kSkyShader, 0, [quality](gl::Device& device) {
                    const LitScene scene(quality);
                    device.Use(gl::kSkyShader);
                    device.DrawScreen();
                  }});
  jobs.push_back({&gl::kCloudShader, 0, [quality](gl::Device& device) {
                    const LitScene scene(quality);
                    device.Use(gl::kCloudShader);
                    DrawTriangle(device, false);
                  }});
  jobs.push_back({&gl::kSpotShader, 0, [quality](gl::Device& device) {
                    const LitScene scene(quality);
                    glEnable(GL_BLEND);
                    glDepthMask(GL_FALSE);
                    glDisable(GL_CULL_FACE);
                    device.Use(gl::kSpotShader);
                    DrawCornerTriangle<Spots::Corner>(device, &Spots::DescribeCorners);
                    glDepthMask(GL_TRUE);
                    glDisable(GL_BLEND);
                  }});
  // The first frame draws the UI with the atlas straight over the picture; later ones draw it on layers, and
  // the layers over the picture. A window's colours are laid out otherwise than a layer's.
  const auto drawOutput = [toWindow](gl::Target& output) {
    if (toWindow) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
      output.Bind(kUiTarget);
    }
  };
  jobs.push_back({&gl::kUiShader, gl::kTextured, [drawOutput](gl::Device& device) {
                    gl::Target output;
                    drawOutput(output);
                    DrawWithAtlas(device);
                  }});
  jobs.push_back({&gl::kUiShader, gl::kTextured, [drawOutput](gl::Device& device) {
                    gl::Target layer;
                    gl::Target output;
                    layer.Bind(kUiTarget);
                    layer.BindTexture(gl::kPictureUnit);
                    drawOutput(output);
                    DrawUi(device);
                  }});
  if (toWindow) {
    jobs.push_back({&gl::kUiShader, gl::kTextured, [](gl::Device& device) {
                      gl::Target layer;
                      layer.Bind(kUiTarget);
                      DrawWithAtlas(device);
                    }});
  }
  // The estate first shows by day.
  for (const uint32_t kind :
       {gl::kInstanced | gl::kSkinned, gl::kInstanced | gl::kWater, 0U, uint32_t(gl::kInstanced)}) {
    if (kind & gl::kSkinned && figuresPosedOnCpu) continue;
    jobs.push_back(Surface(quality, kind | shadows));
  }
  // A panel's backdrop is the picture, shrunk and blurred.
  jobs.push_back({&gl::kBlurShader, 0, [](gl::Device& device) {
                    gl::Target from;
                    gl::Target to;
                    from.Bind(kUiTarget);
                    to.Bind(kUiTarget);
                    from.BindTexture(gl::kPictureUnit);
                    device.Use(gl::kBlurShader);
                    device.DrawScreen();
                  }});
  // Other pictures do not change, and are drawn smaller too. Neither the menu nor the estate shows one at
  // first. Their levels are made here as the driver would make them, since its way of making them is compiled
  // afresh in every context.
  jobs.push_back({&gl::kUiShader, gl::kTextured, [](gl::Device& device) {
                    gl::Target layer;
                    layer.Bind(kUiTarget);
                    const gl::Texture picture;
                    glBindTexture(GL_TEXTURE_2D, picture);
                    for (int level = 0, side = 16; side > 0; ++level, side /= 2) {
                      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                                   nullptr);
                    }
                    gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST);
                    DrawUi(device);
                  }});
  // Lamps in sight light the sea as well.
  jobs.push_back(Surface(quality, gl::kInstanced | gl::kWater | lamps | shadows));
  return jobs;
}

}  // namespace lanista::passes
