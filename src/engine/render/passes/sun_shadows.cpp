#include "engine/render/passes/sun_shadows.h"

#include "engine/render/gl/shaders.h"
#include "engine/render/passes/models.h"
#include "engine/render/passes/still_geometry.h"

namespace lanista::passes {
namespace {

constexpr size_t kSliceIndices = 3 * 1500;
// How far toward the sun, beyond what a map covers, a caster may stand.
constexpr float kCasterReach = 45;
// How far off a surface its shadow is looked up, in texels.
constexpr float kNormalOffset = 1.3F;

Mat4 ToTexture(const Mat4& viewProjection) {
  return Compose(Vec3(0.5F), kNoRotation, Vec3(0.5F)) * viewProjection;
}

// A camera high above the ground looks at things that are not beneath it.
Vec3 FarCenter(const View& view) {
  return Flat(view.eye + view.rotation * kForward * std::clamp(view.eye.y * 1.5F, 0.0F, 150.0F));
}

void BindMap(gl::TextureUnit unit, const gl::Target& map) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, map.TextureId());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

// The map moves in whole texels, or the edges of shadows would crawl as the camera does.
Mat4 SunShadows::Coverage::ViewProjection() const {
  const Quat toLight = Inverse(LookRotation(-toSun, std::abs(toSun.y) > 0.99F ? kForward : kUp));
  const Vec3 middle = glm::round(toLight * center / Texel()) * Texel();
  return Compose(Vec3(0), kNoRotation, 1.0F / Vec3(radius, radius, radius * 2 + kCasterReach)) *
         Compose(-middle, toLight);
}

void SunShadows::Draw(const View& view, gl::FrameUniforms& uniforms) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5F, 3);
  AdvanceFar(view, uniforms);
  if (view.quality.nearShadowSize > 0) {
    DrawNear(view, uniforms);
  } else {
    nearMap_.Release();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);

  uniforms.toFarShadow = ToTexture(far_->coverage.ViewProjection());
  uniforms.farTexel = far_->coverage.Texel() * kNormalOffset;
  BindMap(gl::kFarShadowUnit, farMaps_[frontMap_]);
}

bool SunShadows::IsOutOfDate(const Coverage& wanted) const {
  const Coverage& baked = far_->coverage;
  return far_->signature != stills_.CasterSignature() || far_->generation != stills_.Generation() ||
         baked.size != wanted.size || baked.radius != wanted.radius ||
         Distance(baked.center, wanted.center) > wanted.radius / 6 ||
         Distance(baked.toSun, wanted.toSun) > Radians(0.25F);
}

void SunShadows::AdvanceFar(const View& view, const gl::FrameUniforms& uniforms) {
  const Coverage wanted{FarCenter(view), uniforms.toSun, view.quality.farShadowRadius,
                        view.quality.farShadowSize};
  // After a night's sleep or a cut to another camera, the old map is worse than a long frame.
  if (far_ && (Distance(far_->coverage.toSun, wanted.toSun) > Radians(20) ||
               Distance(far_->coverage.center, wanted.center) > wanted.radius * 0.7F)) {
    Invalidate();
  }
  if (!far_ || (baking_ && baking_->generation != stills_.Generation())) baking_.reset();
  if (!baking_) {
    if (far_ && !IsOutOfDate(wanted)) return;
    baking_ = Bake{wanted, stills_.CasterSignature(), stills_.Generation(),
                   stills_.AllCasters(Frustum(wanted.ViewProjection()), wanted.toSun)};
  }

  Aim(farMaps_[1 - frontMap_], baking_->coverage, uniforms);
  if (baking_->drawn == 0) glClear(GL_DEPTH_BUFFER_BIT);
  const size_t left = baking_->indices.size() - baking_->drawn;
  const size_t slice = far_ ? std::min(left, kSliceIndices) : left;
  stills_.Draw(std::span(baking_->indices).subspan(baking_->drawn, slice));
  baking_->drawn += slice;
  if (slice < left) return;
  baking_->indices = {};
  far_ = std::exchange(baking_, std::nullopt);
  frontMap_ = 1 - frontMap_;
}

// It shares the far map's sun, so the two agree where they meet and neither shimmers as the day passes.
void SunShadows::DrawNear(const View& view, gl::FrameUniforms& uniforms) {
  const float radius = view.quality.nearShadowRadius;
  const Coverage coverage{view.eye + view.rotation * kForward * (radius * 0.7F), far_->coverage.toSun, radius,
                          view.quality.nearShadowSize};
  const Frustum light(coverage.ViewProjection());
  Aim(nearMap_, coverage, uniforms);
  glClear(GL_DEPTH_BUFFER_BIT);
  stills_.DrawCasters(light, coverage.toSun);
  models_.Draw(gl::kSilhouette,
               [&](const Model& model) { return model.castsShadow && light.Touches(model.box); });

  uniforms.toNearShadow = ToTexture(coverage.ViewProjection());
  uniforms.nearTexel = coverage.Texel() * kNormalOffset * (view.quality.softShadows ? 1.6F : 1);
  uniforms.nearStep = 1 / float(coverage.size);
  BindMap(gl::kNearShadowUnit, nearMap_);
}

void SunShadows::Aim(gl::Target& map, const Coverage& coverage, gl::FrameUniforms uniforms) {
  map.Bind({coverage.size, coverage.size});
  uniforms.viewProjection = coverage.ViewProjection();
  device_.SetUniforms(uniforms);
  device_.Use(gl::kSurfaceShader, gl::kSilhouette);
}

}  // namespace lanista::passes
