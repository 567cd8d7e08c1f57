/*
 * Builds a ring of faceted clouds once, in the constructor, as a single mesh around the origin,
 * and remembers each cloud's box and range of indices. Each frame that has clouds draws them
 * first, turned slowly about the vertical, and then a full-screen pass paints the sky. The boxes
 * and the shader must get the same turn, or clouds would be culled while still in sight.
 */
#include "engine/render/passes/sky.h"

#include "engine/core/random.h"
#include "engine/render/gl/shaders.h"

namespace lanista::passes {
namespace {

constexpr int kCloudCount = 15;
constexpr float kDriftDegreesPerSecond = 0.12F;

void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c) {
  for (const Vec3 corner : {a, b, c}) {
    mesh.indices[0].push_back(uint32_t(mesh.vertices.size()));
    // Triangles share no corners, so each face keeps one flat normal, and the order of a, b and c
    // decides which way it points.
    mesh.vertices.push_back({corner, glm::normalize(glm::cross(b - a, c - a))});
    mesh.bounds.Include(corner);
  }
}

// A faceted dome with a shallow underside.
void AddPuff(Mesh& mesh, const Mat4& place, Rng& random) {
  constexpr int kSides = 6;
  const float turn = random.Range(0, 60);
  // A step is a sixth of a turn, so shoulders at half steps sit 30 degrees past a base corner, and
  // a radius of 0 gives the tip.
  const auto ring = [&](float step, float radius, float height) {
    return TransformPoint(place, Yaw(turn + step * 360 / kSides) * Vec3(0, height, radius));
  };
  for (float side = 0; side < kSides; ++side) {
    const Vec3 shoulder = ring(side + 0.5F, 0.72F, 0.66F);
    const Vec3 nextShoulder = ring(side + 1.5F, 0.72F, 0.66F);
    AddTriangle(mesh, ring(side, 1, 0), ring(side + 1, 1, 0), shoulder);
    AddTriangle(mesh, shoulder, ring(side + 1, 1, 0), nextShoulder);
    AddTriangle(mesh, shoulder, nextShoulder, ring(0, 0, 1));
    AddTriangle(mesh, ring(side + 1, 1, 0), ring(side, 1, 0), ring(0, 0, -0.2F));
  }
}

// Clouds are modelled about one unit from the eye.
void AddCloud(Mesh& mesh, float heading, float elevation, Rng& random) {
  const float size = random.Range(0.03F, 0.045F) + elevation * 0.0009F;
  const Mat4 cloud = Compose(Euler(-elevation, heading, 0) * kForward, Yaw(heading), Vec3(size));
  for (const float along : {-1.45F, -0.45F, 0.55F, 1.5F}) {
    const float bulk = (1.25F - 0.36F * std::abs(along)) * random.Range(0.8F, 1.2F);
    const Vec3 offset{along, random.Range(0, 0.08F), random.Range(-0.4F, 0.4F)};
    AddPuff(mesh, cloud * Compose(offset, kNoRotation, Vec3(1.1F, 0.8F, 0.8F) * bulk), random);
  }
}

}  // namespace

Sky::Sky(gl::Device& device) : device_(device) {
  Rng random(11);
  Mesh mesh;
  for (int i = 0; i < kCloudCount; ++i) {
    const size_t first = mesh.indices[0].size();
    mesh.bounds = {};
    // Clouds stand 24 degrees apart, give or take 7.2 each, so neighbouring headings stay at least
    // 9.6 apart.
    const float heading = (float(i) + random.Range(-0.3F, 0.3F)) * 360 / kCloudCount;
    AddCloud(mesh, heading, 9 + float(i * 2 % 3) * 9 + random.Range(0, 7), random);
    clouds_.push_back({CullBox::Of(mesh.bounds), first, mesh.indices[0].size() - first});
  }
  mesh_ = std::make_shared<Mesh>(std::move(mesh));
}

void Sky::Draw(const View& view, const gl::FrameUniforms& uniforms) {
  if (uniforms.clouds > 0) DrawClouds(view, uniforms.time);
  const gl::Program& program = device_.Use(gl::kSkyShader, uniforms.stars > 0 ? uint32_t{gl::kStars} : 0);
  // Undoes the projection's scale, then turns with the view: if projection[1][1] is 2, the top
  // edge's 1 becomes 0.5 before the turn.
  const glm::mat3 screenToRay(
      Compose(Vec3(0), view.rotation, {1 / view.projection[0][0], 1 / view.projection[1][1], 1}));
  glUniformMatrix3fv(program.Uniform("screenToRay"), 1, GL_FALSE, &screenToRay[0].x);
  device_.DrawScreen();
}

void Sky::DrawClouds(const View& view, float time) {
  const Quat drift = Yaw(time * kDriftDegreesPerSecond);
  const glm::mat3 turn(Compose(Vec3(0), drift));
  glUniformMatrix3fv(device_.Use(gl::kCloudShader).Uniform("drift"), 1, GL_FALSE, &turn[0].x);
  device_.Bind(mesh_);
  // Growing the boxes tenfold about the eye leaves their directions from it unchanged.
  const Mat4 aroundEye = Compose(view.eye, drift, Vec3(10));
  for (const Cloud& cloud : clouds_) {
    if (view.frustum.Touches(cloud.box.Transformed(aroundEye))) {
      device_.DrawIndexed(cloud.firstIndex, cloud.indexCount);
    }
  }
}

}  // namespace lanista::passes
