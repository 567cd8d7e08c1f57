#include "engine/render/passes/screen_passes.h"

#include "engine/animation/rig.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/outline.h"
#include "engine/render/passes/light_setup.h"
#include "engine/render/passes/models.h"
#include "engine/ui/draw_list.h"

namespace lanista::passes {
namespace {

// As a share of the view's height.
constexpr float kOutlineWidth = 0.0045F;
constexpr int kBackdropHeight = 125;

void Scissor(Vec2 low, Vec2 high) {
  const glm::ivec2 from = glm::round(low);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(high)) - from, 0);
  glScissor(from.x, from.y, size.x, size.y);
}

// The part of the view that the models may cover, from -1 to 1. A figure's own box allows for any pose,
// which close up would fill the screen.
Bounds OnScreen(std::span<const Model> models, const View& view) {
  Bounds covered;
  for (const Model& model : models) {
    const CullBox box =
        model.rig ? CullBox::Of(model.rig->PosedBounds()).Transformed(model.matrix) : model.box;
    const Bounds seen = box.Projected(view.viewProjection);
    if (seen.IsEmpty()) return {Vec3(-1), Vec3(1)};
    covered.Include(glm::clamp(seen.min, -1.0F, 1.0F));
    covered.Include(glm::clamp(seen.max, -1.0F, 1.0F));
  }
  return covered;
}

}  // namespace

void OutlinePass::TakeDepth(const gl::Target& scene) {
  mask_.Bind(scene.Size());
  scene.CopyDepthTo(mask_);
  glBindFramebuffer(GL_FRAMEBUFFER, scene.FramebufferId());
}

void OutlinePass::Draw(const Outline& outline, const View& view, gl::Target& scene) {
  std::vector<Model> models = Models::Under(outline.Owner());
  std::erase_if(models, [&](const Model& model) {
    return !view.Shows(*model.owner) || !view.frustum.Touches(model.box) || model.kind == DrawAs::kWater;
  });
  if (models.empty()) return;

  mask_.Bind(scene.Size());
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // Only where it is the nearest thing; a little nearer still, since it is drawn by another shader.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDepthRangef(solidsDepth_, 1);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -8);
  // Still meshes are drawn from the merged copy, which may be the only one left of them.
  const auto still = std::partition(models.begin(), models.end(),
                                    [](const Model& model) { return model.kind != DrawAs::kStill; });
  models_.DrawAll(gl::kSilhouette, {models.begin(), still});
  if (still != models.end()) {
    std::vector<const MeshRenderer*> renderers;
    for (const MeshRenderer* renderer : outline.Owner().GetInChildren<MeshRenderer>()) {
      if (renderer->IsLive() && renderer->kind == DrawAs::kStill && view.Shows(renderer->Owner()))
        renderers.push_back(renderer);
    }
    device_.Use(gl::kSurfaceShader, gl::kSilhouette);
    stills_.DrawWhole(renderers);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthRangef(0, 1);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);

  const Vec2 size(scene.Size().width, scene.Size().height);
  const float width = size.y * kOutlineWidth;
  const Bounds covered = OnScreen(models, view);
  scene.Bind(scene.Size());
  const gl::Program& program = device_.Use(gl::kOutlineShader);
  const Vec4 color = Channels(outline.color.WithAlpha(1)) * Channels(outline.color).a;
  glUniform2f(program.Uniform("width"), width / size.x, width / size.y);
  glUniform4fv(program.Uniform("color"), 1, &color.x);
  mask_.BindTexture(gl::kPictureUnit);
  glEnable(GL_SCISSOR_TEST);
  Scissor((Vec2(covered.min) + 1.0F) * 0.5F * size - width * 2,
          (Vec2(covered.max) + 1.0F) * 0.5F * size + width * 2);
  glEnable(GL_BLEND);
  device_.DrawScreen();
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

UiPass::UiPass(gl::Device& device) : device_(device) {
  using Corner = UiDrawList::Corner;
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  gl::Attribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

void UiPass::PrepareBackdrop(const UiDrawList& list, const gl::Target& scene) {
  if (std::ranges::none_of(list.batches, &UiDrawList::Batch::blurredScene)) return;
  const Resolution small{std::max(kBackdropHeight * scene.Size().width / scene.Size().height, 1),
                         kBackdropHeight};
  const GLint stride = device_.Use(gl::kBlurShader).Uniform("stride");
  const gl::Target* source = &scene;
  for (size_t pass = 0; pass < 4; ++pass) {
    gl::Target& target = blurred_[pass % 2];
    target.Bind(small);
    source->BindTexture(gl::kPictureUnit);
    const float reach = pass < 2 ? 0.5F : 1;
    glUniform2f(stride, pass % 2 ? 0 : reach / float(small.width),
                pass % 2 ? reach / float(small.height) : 0);
    device_.DrawScreen();
    source = &target;
  }
}

void UiPass::Draw(const UiDrawList& list, Resolution screen) {
  const Vec2 size(screen.width, screen.height);
  glBindVertexArray(layout_);
  gl::Fill(GL_ARRAY_BUFFER, corners_, list.corners);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  for (const UiDrawList::Batch& batch : list.batches) {
    const bool textured = batch.texture || batch.blurredScene;
    const gl::Program& program = device_.Use(gl::kUiShader, textured ? uint32_t{gl::kTextured} : 0);
    glUniform2f(program.Uniform("screen"), size.x, size.y);
    glUniform1i(program.Uniform("showsScene"), batch.blurredScene);
    if (batch.blurredScene) {
      blurred_[1].BindTexture(gl::kPictureUnit);
    } else {
      device_.Bind(batch.texture);
    }
    const Vec2 low = glm::clamp(batch.clip.position, Vec2(0), size);
    const Vec2 high = glm::clamp(batch.clip.End(), Vec2(0), size);
    Scissor({low.x, size.y - high.y}, {high.x, size.y - low.y});
    device_.DrawCorners(batch.firstCorner, batch.cornerCount);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace lanista::passes
