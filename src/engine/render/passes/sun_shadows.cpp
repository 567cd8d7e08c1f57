#include "engine/render/passes/sun_shadows.h"

#include "engine/render/gl/shaders.h"
#include "engine/render/passes/models.h"

namespace lanista::passes {
namespace {

// How far toward the sun, beyond what a map covers, a caster may stand.
constexpr float kCasterReach = 45;
// How far off a surface its shadow is looked up, in texels.
constexpr float kNormalOffset = 1.3F;

Mat4 ToTexture(const Mat4& viewProjection) {
  return Compose(Vec3(0.5F), kNoRotation, Vec3(0.5F)) * viewProjection;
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
  farMaps_[frontMap_].BindTexture(gl::kFarShadowUnit);
}

bool SunShadows::IsOutOfDate(const Coverage& wanted) const {
  const Coverage& baked = far_->coverage;
  return !stills_.IsCurrent(far_->casters) || baked.size != wanted.size || baked.radius != wanted.radius ||
         Distance(baked.center, wanted.center) > wanted.radius / 6 ||
         Distance(baked.toSun, wanted.toSun) > Radians(0.25F);
}

void SunShadows::AdvanceFar(const View& view, const gl::FrameUniforms& uniforms) {
  const Coverage wanted{view.GroundInSight(), uniforms.toSun, view.quality.farShadowRadius,
                        view.quality.farShadowSize};
  // After a night's sleep or a cut to another camera, the old map is worse than a long frame.
  if (far_ && (Distance(far_->coverage.toSun, wanted.toSun) > Radians(20) ||
               Distance(far_->coverage.center, wanted.center) > wanted.radius * 0.7F)) {
    Invalidate();
  }
  if (!far_ || (baking_ && !stills_.CanDraw(baking_->casters))) baking_.reset();
  if (!baking_) {
    if (far_ && !IsOutOfDate(wanted)) return;
    baking_ = Bake{wanted, stills_.ListCasters(Frustum(wanted.ViewProjection()), wanted.toSun)};
  }

  // A bake done at once goes over the map in use, which nothing shows before it is done; one done in
  // slices goes into the other map, which is kept only while it is being baked.
  const bool whole = !far_;
  Aim(farMaps_[whole ? frontMap_ : 1 - frontMap_], baking_->coverage, uniforms);
  if (baking_->casters.drawn == 0) glClear(GL_DEPTH_BUFFER_BIT);
  if (!stills_.DrawSome(baking_->casters, whole)) return;
  far_ = std::exchange(baking_, std::nullopt);
  if (!whole) frontMap_ = 1 - frontMap_;
  farMaps_[1 - frontMap_].Release();
  // Of the casters, only what tells whether they have changed is needed until the next bake.
  std::vector<uint32_t>().swap(far_->casters.indices);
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
  nearMap_.BindTexture(gl::kNearShadowUnit);
}

void SunShadows::Aim(gl::Target& map, const Coverage& coverage, gl::FrameUniforms uniforms) {
  map.Bind({coverage.size, coverage.size});
  uniforms.viewProjection = coverage.ViewProjection();
  device_.SetUniforms(uniforms);
  device_.Use(gl::kSurfaceShader, gl::kSilhouette);
}

}  // namespace lanista::passes
