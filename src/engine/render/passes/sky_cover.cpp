#include "engine/render/passes/sky_cover.h"

#include "engine/render/gl/shaders.h"

namespace lanista::passes {
namespace {

constexpr float kRadius = 96;
// The map's middle moves in steps of whole texels, so that a new bake matches the old.
constexpr float kStep = kRadius / 8;

Mat4 FromAbove(Vec3 center) {
  const Quat toMap = Inverse(LookRotation(-kUp, kForward));
  return Compose(Vec3(0), kNoRotation, Vec3(1 / kRadius)) * Compose(toMap * -center, toMap);
}

}  // namespace

void SkyCover::Draw(const View& view, gl::FrameUniforms& uniforms) {
  Advance(glm::round(view.GroundInSight() / kStep) * kStep, uniforms);
  uniforms.coverPlace =
      Vec4(0.5F, 0.5F, 0, 0) + Vec4(-baked_->center.x, -baked_->center.z, 1, 0) / (2 * kRadius);
  map_.BindTexture(gl::kSkyCoverUnit);
}

void SkyCover::Advance(Vec3 center, gl::FrameUniforms uniforms) {
  if (!baked_ || (baking_ && !stills_.CanDraw(baking_->casters))) baking_.reset();
  if (!baking_) {
    if (baked_ && stills_.IsCurrent(baked_->casters) && Distance(baked_->center, center) < kRadius / 3)
      return;
    baking_ = Bake{center, stills_.ListCasters(Frustum(FromAbove(center)), Vec3(0, 1, 0))};
  }

  heights_.Bind({kSize, kSize});
  glClearColor(0, 0, 0, 0);
  if (baking_->casters.drawn == 0) glClear(GL_COLOR_BUFFER_BIT);
  uniforms.viewProjection = FromAbove(baking_->center);
  device_.SetUniforms(uniforms);
  device_.Use(gl::kHeightShader);
  glEnable(GL_BLEND);
  glBlendEquation(GL_MAX);
  const bool finished = stills_.DrawSome(baking_->casters, !baked_);
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);
  if (!finished) return;
  Blur();
  baked_ = std::exchange(baking_, std::nullopt);
  // Only what tells whether the casters changed is needed until the next bake.
  std::vector<uint32_t>().swap(baked_->casters.indices);
}

void SkyCover::Blur() {
  const GLint stride = device_.Use(gl::kBlurShader).Uniform("stride");
  const auto pass = [&](const gl::Target& from, gl::Target& to, Vec2 direction) {
    to.Bind({kSize, kSize});
    from.BindTexture(gl::kPictureUnit);
    glUniform2f(stride, direction.x / kSize, direction.y / kSize);
    device_.DrawScreen();
  };
  pass(heights_, halfBlurred_, {1, 0});
  pass(halfBlurred_, map_, {0, 1});
  // Only the blurred map is read until the next bake.
  heights_.Release();
  halfBlurred_.Release();
}

}  // namespace lanista::passes
