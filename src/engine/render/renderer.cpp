#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/camera.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/outline.h"
#include "engine/render/passes/first_draws.h"
#include "engine/render/passes/light_setup.h"
#include "engine/render/passes/models.h"
#include "engine/render/passes/posed_figures.h"
#include "engine/render/passes/screen_passes.h"
#include "engine/render/passes/sky.h"
#include "engine/render/passes/sky_cover.h"
#include "engine/render/passes/spots.h"
#include "engine/render/passes/still_geometry.h"
#include "engine/render/passes/sun_shadows.h"

namespace lanista {
namespace {

using namespace passes;

// Overlays get the front of the depth range to themselves, so nothing else can come before them.
constexpr float kOverlayDepth = 0.05F;
constexpr float kOverlayNearPlane = 0.02F;

// The chosen size, but never more pixels than the screen can show.
Resolution ViewSize(const DisplaySettings& display) {
  if (display.viewSize.width <= 0 || display.viewSize.height <= 0) return display.screen;
  return {std::min(display.viewSize.width, display.screen.width),
          std::min(display.viewSize.height, display.screen.height)};
}

uint32_t ShadowFeatures(const Quality& quality) {
  if (quality.nearShadowSize == 0) return 0;
  return quality.softShadows ? gl::kNearShadow | gl::kSoftShadow : gl::kNearShadow;
}

}  // namespace

class Renderer::Pipeline {
 public:
  Pipeline(Output output, std::vector<HelperContext> helpers) : output_(output) {
    // A first launch shows the lowest quality until the player picks another.
    if (!helpers.empty())
      warmUp_.emplace(std::move(helpers),
                      FirstDraws(Quality::Level(0), output == Output::kWindow, PosedFigures::Pay()));
    device.warmUp = warmUp_ ? &*warmUp_ : nullptr;
  }

  void Draw(World& world, const UiDrawList& list) {
    const DisplaySettings& display = world.GetServices().display;
    if (warmUp_ && warmUp_->Finished()) {
      device.warmUp = nullptr;
      warmUp_.reset();
    }
    device.stats = {};
    const uint32_t merged = stills.Generation();
    NoticeScene(world);
    device.Sweep();
    if (const Camera* camera = Camera::Main(world)) {
      DrawScene(world, *camera, display);
    } else {
      scene_.Bind(ViewSize(display));
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    ui_.PrepareBackdrop(list, scene_);
    Present(display.screen);
    ui_.Draw(list, display.screen);
#ifdef __GLIBC__
    // Merging the still geometry and building the figures first seen leave the heap full of holes.
    if (stills.Generation() != merged) malloc_trim(0);
#endif
  }

  void CatchUp() {
    shadows_.Invalidate();
    cover_.Invalidate();
  }

  gl::Device device;
  StillGeometry stills{device};
  Models models{device};

  gl::Target memory;

 private:
  void NoticeScene(World& world) {
    RenderScene& scene = world.GetSystem<RenderScene>();
    if (lastScene_ == &scene) return;
    lastScene_ = &scene;
    stills.Clear(world.Root().GetInChildren<MeshRenderer>());
    CatchUp();
  }

  void DrawScene(World& world, const Camera& camera, const DisplaySettings& display) {
    View view(camera, Quality::Level(display.quality));
    stills.Update(lastScene_->Live<MeshRenderer>(), view);
    stills.AddOccluders(view);
    // The budget settles every level before the figures and the crowd are posed.
    models.Update(world, view, view.quality.triangles - int(stills.GatherVisible(view)));
    gl::FrameUniforms uniforms = DescribeFrame(world, view);
    const uint32_t features = ChooseLamps(world, view, uniforms) | ShadowFeatures(view.quality);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    cover_.Draw(view, uniforms);
    shadows_.Draw(view, uniforms);

    const Resolution size = ViewSize(display);
    const int samples = view.quality.samples;
    if (samples == 0) smoothed_.Release();
    (samples > 0 ? smoothed_ : scene_).Bind(size, samples);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    DrawOverlays(camera, uniforms, features);
    device.SetUniforms(uniforms);
    glDepthRangef(kOverlayDepth, 1);
    DrawSolids(features);
    sky_.Draw(view, uniforms);
    DrawBlended(world, view, features);
    const std::vector<Outline*>& outlined = lastScene_->Live<Outline>();
    if (!outlined.empty()) outlines_.TakeDepth(samples > 0 ? smoothed_ : scene_);
    glDepthRangef(0, 1);
    glDisable(GL_DEPTH_TEST);
    constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);

    if (samples > 0) {
      scene_.Bind(size);
      smoothed_.CopyTo(scene_.FramebufferId(), size);
    }
    for (const Outline* outline : outlined) outlines_.Draw(*outline, view, scene_);
  }

  void DrawOverlays(const Camera& camera, gl::FrameUniforms uniforms, uint32_t features) {
    uniforms.viewProjection = camera.ProjectionMatrix(kOverlayNearPlane) * camera.ViewMatrix();
    device.SetUniforms(uniforms);
    glDepthRangef(0, kOverlayDepth);
    // Hands held low are out of sight.
    const Frustum sight(uniforms.viewProjection);
    models.Draw(features,
                [&](const Model& model) { return model.overlay && sight.Touches(PosedBox(model)); });
  }

  // Figures and moving things come first: they stand in front of walls and ground far more often than behind
  // them, and what they hide then costs no shading. The sea and the crowd are mostly behind the rest.
  void DrawSolids(uint32_t features) {
    models.Draw(features, [&](const Model& model) { return model.kind == DrawAs::kMoving && model.seen; });
    device.Use(gl::kSurfaceShader, features);
    stills.DrawVisible();
    models.Draw(features, [&](const Model& model) {
      return model.kind != DrawAs::kMoving && model.kind != DrawAs::kTranslucent && model.seen;
    });
  }

  void DrawBlended(World& world, const View& view, uint32_t features) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    models.Draw(features,
                [&](const Model& model) { return model.kind == DrawAs::kTranslucent && model.seen; });
    glDisable(GL_CULL_FACE);
    spots_.Draw(world, view, models.All());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // Copies the 3D view to the output, and leaves that bound.
  void Present(Resolution screen) {
    if (output_ == Output::kMemory) memory.Bind(screen);
    const GLuint framebuffer = output_ == Output::kMemory ? memory.FramebufferId() : 0;
    scene_.CopyTo(framebuffer, screen);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, screen.width, screen.height);
  }

  Output output_;
  std::optional<gl::WarmUp> warmUp_;
  Ref<RenderScene> lastScene_;
  SunShadows shadows_{device, stills, models};
  SkyCover cover_{device, stills};
  Sky sky_{device};
  Spots spots_{device};
  OutlinePass outlines_{device, models, stills, kOverlayDepth};
  UiPass ui_{device};
  gl::Target smoothed_{gl::Target::kColorAndDepth};
  gl::Target scene_{gl::Target::kColorAndDepth};
};

Renderer::Renderer(Output output, std::vector<HelperContext> helpers)
    : pipeline_(std::make_unique<Pipeline>(output, std::move(helpers))) {}

Renderer::~Renderer() = default;

// A core is left to the game's own thread. Past three, the slowest compile bounds the wait anyway, and
// each more helper holds a compiler's memory.
int Renderer::HelperCount() { return std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 3); }

FrameStats Renderer::Draw(World& world, const UiDrawList& ui) {
  pipeline_->Draw(world, ui);
  return pipeline_->device.stats;
}

void Renderer::CatchUp() { pipeline_->CatchUp(); }

void Renderer::PoseFiguresOnCpu(bool onCpu) { pipeline_->models.posesOnCpu = onCpu; }

void Renderer::WaitUntilDrawn() { glFinish(); }

Bitmap Renderer::Picture() const {
  const Resolution size = pipeline_->memory.Size();
  Bitmap picture(size.width, size.height);
  if (picture.pixels.empty()) return picture;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pipeline_->memory.FramebufferId());
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; y < size.height / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.width, &picture.At(0, size.height - 1 - y));
  }
  for (Color& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

size_t Renderer::ResidentCount() const {
  return pipeline_->device.ResidentCount() + pipeline_->stills.PieceCount();
}

}  // namespace lanista
