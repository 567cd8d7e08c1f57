/*
 * Gathers blended squares in one list of corners, six to a square, and draws them in batches that
 * share a picture. Shade and particles need no picture and go in first, so they leave with the
 * first flush, along with any glows without a picture that head the list. Flush uploads the
 * corners, draws them and empties the list, so it has to run before the picture changes and once
 * more at the end.
 */
#include "engine/render/passes/spots.h"

#include "engine/animation/rig.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/passes/light_setup.h"
#include "engine/render/passes/models.h"
#include "engine/render/passes/particle_paths.h"
#include "engine/render/world_sprite.h"

namespace lanista::passes {

Spots::Spots(gl::Device& device) : device_(device) {
  // Attribute pointers record the array buffer bound at the time, so both bindings must come
  // before DescribeCorners.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  DescribeCorners();
}

void Spots::DescribeCorners() {
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
  gl::Attribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
}

void Spots::Draw(World& world, const View& view, std::span<const Model> models) {
  RenderScene& scene = world.GetSystem<RenderScene>();
  for (const Model& model : models) {
    if (model.rig && model.seen) AddShade(model, view);
  }
  for (const ParticleEmitter* emitter : scene.Live<ParticleEmitter>()) {
    if (view.Shows(emitter->Owner())) AddParticles(*emitter, view);
  }

  // Light adds up in any order, so glows that follow each other with one picture share a call.
  BitmapPtr picture;
  for (const WorldSprite* sprite : scene.Live<WorldSprite>()) {
    // A picture that does not glow is passed over, while a sprite without a picture is taken
    // either way.
    if ((sprite->picture && !sprite->glows) || !view.Shows(sprite->Owner())) continue;
    if (!view.Sees({sprite->Owner().Position(), Vec3(glm::length(sprite->size))})) continue;
    if (sprite->picture != picture) Flush(std::exchange(picture, sprite->picture));
    AddGlow(*sprite, view);
  }
  Flush(picture);
}

// It stands in for the figure's shadow where there is none, and sets the feet on the ground where there is.
void Spots::AddShade(const Model& figure, const View& view) {
  // Measured by the bones, since the mesh may hold a long spear.
  Bounds joints;
  for (const Skeleton::Bone& bone : figure.rig->GetSkeleton().bones) joints.Include(bone.rest);
  const Vec3 size = joints.Size();
  // Sideways the patch follows bone 0, but its height comes from the figure's origin, so it does
  // not rise and fall with the bone.
  const Vec3 feet = Flat(figure.rig->BonePosition(0)) + kUp * (figure.matrix[3].y + 0.04F);
  // These are half extents: joints 1.8 high give 0.576 to each side, and the length is never less.
  const float width = size.y * 0.32F;
  const float length = std::max(width, size.z * 0.65F);
  const float darkness = figure.distance < view.quality.nearShadowRadius * 1.4F ? 0.2F : 0.45F;
  AddSquare(feet, Flat(figure.matrix[0]) * width, Flat(figure.matrix[2]) * length,
            Vec4(0.06F, 0.05F, 0.16F, 1) * darkness, 1.7F);
}

void Spots::AddParticles(const ParticleEmitter& emitter, const View& view) {
  const Lighting& lighting = LightingOf(emitter.GetWorld());
  // The square root brings the summed linear light roughly back to display brightness, and the cap
  // keeps it from brightening a particle's own colour.
  const Vec3 daylight = glm::min(
      glm::sqrt(Linear(lighting.skyAmbient) + Linear(lighting.sunColor) * lighting.sunStrength * 0.7F), 1.0F);
  const Vec3 right = view.rotation * kRight;
  const Vec3 up = view.rotation * kUp;
  TraceParticles(emitter, view, [&](const Particle& particle) {
    const Vec4 color = Channels(particle.color) * Channels(emitter.tint);
    const Vec3 lit = Vec3(color) * (particle.glow > 0 ? Vec3(1) : daylight);
    // A glow of 0.5 at an opacity of 0.8 leaves an alpha of 0.4, so the particle partly covers and
    // partly adds.
    AddSquare(particle.position, right * particle.size.x, up * particle.size.y,
              Vec4(lit, 1 - particle.glow) * color.a, particle.sharpness);
  });
}

void Spots::AddGlow(const WorldSprite& sprite, const View& view) {
  const Mat4& matrix = sprite.Owner().WorldMatrix();
  // Facing the view drops the owner's rotation but keeps its scale, the length of its matrix axes.
  const Vec3 right = sprite.facesView ? view.rotation * kRight * Length(matrix[0]) : -Vec3(matrix[0]);
  const Vec3 up = sprite.facesView ? view.rotation * kUp * Length(matrix[1]) : Vec3(matrix[1]);
  const Vec4 color = Channels(sprite.tint);
  AddSquare(matrix[3], right * sprite.size.x * 0.5F, up * sprite.size.y * 0.5F,
            Vec4(Vec3(color), sprite.glows ? 0 : 1) * color.a, 1);
}

void Spots::AddSquare(Vec3 center, Vec3 right, Vec3 up, Vec4 color, float sharpness) {
  // Two triangles meet along one diagonal, and each corner's place from -1 to 1 goes into its
  // shape too, which tells the shader how far a pixel lies from the middle.
  for (const Vec2 at : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
    corners_.push_back({center + right * at.x + up * at.y, Vec3(at, sharpness), color});
  }
}

void Spots::Flush(const BitmapPtr& picture) {
  if (corners_.empty()) return;
  device_.Use(gl::kSpotShader, picture ? uint32_t{gl::kTextured} : 0);
  device_.Bind(picture);
  glBindVertexArray(layout_);
  gl::Fill(GL_ARRAY_BUFFER, buffer_, corners_);
  device_.DrawCorners(0, corners_.size());
  corners_.clear();
}

}  // namespace lanista::passes
