/*
 * Turns the frame's live meshes, rigs and sprites into one list of models, still meshes left out,
 * and draws picks from it in batches. Update rebuilds the list, and Admit settles each model's
 * distance, level of detail and visibility before FitWithin coarsens what exceeds the triangle
 * budget. Drawing sorts pointers in chosen_ so that models with equal keys lie side by side and
 * share a call. Those pointers, and the ones each model holds to its owner and mesh, are borrowed,
 * so the list must not change while they are in use. With posesOnCpu set, figures and the crowd
 * take their vertices from posed_ and crowd_ instead.
 */
#include "engine/render/passes/models.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/passes/light_setup.h"
#include "engine/render/world_sprite.h"

namespace lanista::passes {
namespace {

// How far a pose, a fall included, may take a figure from its bounds at rest.
constexpr float kPoseReach = 1.6F;
// A figure has many more triangles for its size than a building, so it turns coarse sooner.
constexpr float kFigureDetailBias = 1.6F;

// However crowded the view, nothing nearer than this loses detail, and twice this for the coarsest.
constexpr float kAlwaysFineWithin = 1.8F;

// GLM stores columns, hence the transpose. The fourth row of a placement is always 0, 0, 0, 1, so
// it is dropped.
std::array<Vec4, 3> RowsOf(const Mat4& matrix) {
  const Mat4 rows = glm::transpose(matrix);
  return {rows[0], rows[1], rows[2]};
}

// Two faces back to back, the second wound the other way, so that culling leaves one of them from
// either side.
MeshPtr MakeSpriteQuad() {
  Mesh quad;
  for (const float side : {1.0F, -1.0F}) {
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(side, -side), Vec2(1, 1), Vec2(-side, side)}) {
      quad.vertices.push_back({.position = Vec3(corner * 0.5F, 0), .normal = kForward * side});
      quad.bounds.Include(quad.vertices.back().position);
    }
  }
  // Every level gets the same triangles, or a distant sprite would find its level empty.
  quad.indices.fill({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
  return std::make_shared<Mesh>(std::move(quad));
}

Model ModelOf(const MeshRenderer& renderer) {
  const Object& owner = renderer.Owner();
  const bool solid = renderer.kind == DrawAs::kMoving;
  Model model{&owner,        &renderer.mesh, owner.WorldMatrix(),
              renderer.tint, renderer.kind,  renderer.castsShadow && solid};
  model.box = CullBox::Of(renderer.mesh->bounds).Transformed(model.matrix);
  return model;
}

Model ModelOf(const Rig& rig) {
  Model model{&rig.Owner(), &rig.MergedMesh(), rig.Owner().WorldMatrix(), kWhite, DrawAs::kMoving, true,
              &rig};
  model.box = CullBox::Of(rig.MergedMesh()->bounds).Transformed(model.matrix);
  // The box at rest is widened for culling only. Admit takes the same reach off again before it
  // measures distance and detail.
  model.box.half += kPoseReach;
  return model;
}

// A sprite that faces the view takes the camera's rotation, half turned to look back at it, and
// ignores its object's own. The size is applied first, in the quad's plane.
Model ModelOf(const WorldSprite& sprite, const MeshPtr& quad, const View& view) {
  const Object& owner = sprite.Owner();
  const Mat4 place =
      sprite.facesView ? Compose(owner.Position(), view.rotation * Yaw(180)) : owner.WorldMatrix();
  Model model{&owner,
              &quad,
              place * Compose(Vec3(0), kNoRotation, Vec3(sprite.size, 1)),
              sprite.tint,
              DrawAs::kTranslucent,
              false,
              nullptr,
              &sprite.picture};
  model.box = CullBox::Of(quad->bounds).Transformed(model.matrix);
  return model;
}

int TrianglesOf(const Model& model) { return int((*model.mesh)->indices[size_t(model.detail)].size() / 3); }

// A negative determinant means an odd number of flipped axes, which reverses the winding of every
// triangle.
bool IsMirrored(const Model& model) { return glm::determinant(glm::mat3(model.matrix)) < 0; }

// Models with equal keys can be drawn in one call. What is translucent must go from far to near.
auto GroupKey(const Model& model, Lod lod) {
  // Keys sort upward, so the negated distance puts a sprite 12 m away (-12) before one at 3 m
  // (-3). Figures go from near to far, and the rig in the key keeps each in a group of its own, as
  // bones are set per call. Mirroring is part of the key because the winding is also set per call.
  return std::tuple(model.kind, model.kind == DrawAs::kTranslucent ? -model.distance : 0,
                    model.rig != nullptr, model.rig ? model.distance : 0, model.rig, model.mesh->get(), lod,
                    model.picture, IsMirrored(model));
}

uint32_t FeaturesOf(const Model& model) {
  uint32_t features = gl::kInstanced;
  if (model.rig) features |= gl::kSkinned;
  if (model.picture) features |= gl::kTextured;
  if (model.kind == DrawAs::kCrowd) features |= gl::kCrowd;
  if (model.kind == DrawAs::kWater) features |= gl::kWater;
  return features;
}

// The array holds kMaxBones, so a rig must have no more. Each bone's three rows are sent as three
// columns of four.
void SetBones(const gl::Program& program, const Rig& rig) {
  std::array<std::array<Vec4, 3>, kMaxBones> bones;
  const std::span<const Mat4> skin = rig.SkinMatrices();
  std::ranges::transform(skin, bones.begin(), RowsOf);
  glUniformMatrix3x4fv(program.Uniform("bones"), GLsizei(skin.size()), GL_FALSE, &bones[0][0].x);
}

// First-person hands would float in the air for any other camera.
bool HangsOnIdleCamera(const Object& object) {
  const Camera* camera = object.GetInParents<Camera>();
  return camera && !camera->IsLive();
}

}  // namespace

// Tighter than the model's own box for a figure, since it follows the present pose instead of
// allowing for any.
CullBox PosedBox(const Model& model) {
  return model.rig ? CullBox::Of(model.rig->PosedBounds()).Transformed(model.matrix) : model.box;
}

Models::Models(gl::Device& device) : device_(device), spriteQuad_(MakeSpriteQuad()) {}

void Models::Update(World& world, const View& view, int triangles) {
  RenderScene& scene = world.GetSystem<RenderScene>();
  const std::span overlays = scene.Live<Overlay>();
  // A frame left half drawn may have the crowd still being posed from the models about to go.
  crowd_.Settle();
  models_.clear();
  posed_.NewFrame();
  for (const MeshRenderer* renderer : scene.Live<MeshRenderer>()) {
    if (renderer->mesh && renderer->kind != DrawAs::kStill) Admit(ModelOf(*renderer), view, overlays);
  }
  for (const Rig* rig : Rig::AllIn(world)) {
    if (!rig->MergedMesh()) continue;
    if (posesOnCpu) posed_.Prepare(*rig);
    Admit(ModelOf(*rig), view, overlays);
  }
  for (const WorldSprite* sprite : scene.Live<WorldSprite>()) {
    if (sprite->picture && !sprite->glows) Admit(ModelOf(*sprite, spriteQuad_, view), view, overlays);
  }
  FitWithin(triangles);
  // The figures and the crowd in view are posed while the frame draws what comes before them. A figure that
  // the budget coarsened may cast its shadow at the level it had.
  if (!posesOnCpu) return;
  const bool nearShadows = view.quality.nearShadowSize > 0;
  // Pointers into models_ are taken only now, after the list has stopped growing and FitWithin has
  // sorted it.
  chosen_.clear();
  for (const Model& model : models_) {
    if (model.kind == DrawAs::kCrowd && model.seen) chosen_.push_back(&model);
    // Overlays are never marked as seen, so they are asked for by name.
    if (!model.rig || !(model.seen || model.overlay)) continue;
    posed_.Want(*model.rig, model.matrix, model.detail);
    if (nearShadows && model.castsShadow && model.shadowDetail != model.detail)
      posed_.Want(*model.rig, model.matrix, model.shadowDetail);
  }
  posed_.Start();
  if (!chosen_.empty()) crowd_.Start(chosen_, ShaderTime(world), view.viewProjection, true);
}

// A model out of view is still listed, as its shadow may fall into view. One that is hidden, has
// no triangles at any level or gets no level of detail is left out.
void Models::Admit(Model model, const View& view, std::span<Overlay* const> overlays) {
  if (!view.Shows(*model.owner) || std::ranges::all_of((*model.mesh)->indices, &std::vector<uint32_t>::empty))
    return;
  CullBox body = model.box;
  if (model.rig) body.half -= kPoseReach;
  model.distance = body.DistanceTo(view.eye);
  // The bias affects only the choice of level: a figure 10 m away is judged as if at 16 m, but
  // keeps 10 m as its distance.
  const std::optional<Lod> detail = view.DetailOf(body, model.distance * (model.rig ? kFigureDetailBias : 1));
  if (!detail) return;
  model.detail = *detail;
  model.shadowDetail = *detail;
  model.overlay = std::ranges::any_of(overlays, [&](const Overlay* overlay) {
    return model.owner == &overlay->Owner() || model.owner->IsInside(overlay->Owner());
  });
  if (model.overlay && HangsOnIdleCamera(*model.owner)) return;
  model.castsShadow &= !model.overlay;
  // A figure's own box allows for any pose, so one beside or behind the eye passes for seen. Its pose, which
  // drawing it needs anyway, tells for sure.
  model.seen = !model.overlay && view.Sees(model.box) && (!model.rig || view.Sees(PosedBox(model)));
  models_.push_back(model);
}

// What remains of the budget is tracked as a balance. With 10000 allowed and 12000 seen it starts
// at -2000; a model going from 3000 triangles to 800 brings it to 200, and the work stops. The
// farthest give way first, all to the middle level before any to the coarsest. The balance may
// stay negative if too little can be coarsened.
void Models::FitWithin(int triangles) {
  for (const Model& model : models_) triangles -= model.seen ? TrianglesOf(model) : 0;
  if (triangles >= 0) return;
  std::ranges::sort(models_, std::greater(), &Model::distance);
  for (const Lod coarser : {Lod::kMiddle, Lod::kFar}) {
    for (Model& model : models_) {
      // The list runs from far to near, so once one model is too near, so are the rest.
      if (triangles >= 0 || model.distance < kAlwaysFineWithin * float(coarser)) break;
      // A mesh without triangles at the coarser level keeps its present one, or it would vanish.
      if (!model.seen || model.detail >= coarser || (*model.mesh)->indices[size_t(coarser)].empty()) continue;
      triangles += TrianglesOf(model);
      model.detail = coarser;
      triangles -= TrianglesOf(model);
    }
  }
}

// These models skip Admit, so they are neither culled nor given a distance or level here. Still
// meshes are included, unlike in Update.
std::vector<Model> Models::Under(const Object& object) {
  std::vector<Model> models;
  for (const MeshRenderer* renderer : object.GetInChildren<MeshRenderer>()) {
    if (renderer->IsLive() && renderer->mesh) models.push_back(ModelOf(*renderer));
  }
  for (const Rig* rig : object.GetInChildren<Rig>()) {
    if (rig->IsLive() && rig->MergedMesh()) models.push_back(ModelOf(*rig));
  }
  return models;
}

// Replaces whatever chosen_ held, so a selection made earlier must be drawn before this is called.
void Models::DrawAll(uint32_t features, std::span<const Model> models) {
  chosen_.clear();
  for (const Model& model : models) chosen_.push_back(&model);
  DrawChosen(features);
}

void Models::DrawChosen(uint32_t features) {
  if (chosen_.empty()) return;
  const bool shadow = (features & gl::kSilhouette) != 0;
  const auto levelOf = [shadow](const Model& model) { return shadow ? model.shadowDetail : model.detail; };
  const auto keyOf = [&](const Model* model) { return GroupKey(*model, levelOf(*model)); };
  // Sorting comes before the instances are filled in, because instance i has to describe
  // chosen_[i].
  std::ranges::sort(chosen_, {}, keyOf);
  if (posesOnCpu) {
    for (const Model* model : chosen_) {
      // A figure that only casts a shadow from out of view was not asked for in Update, so it is
      // asked for here.
      if (model->rig) posed_.Want(*model->rig, model->matrix, levelOf(*model));
    }
  }
  instances_.clear();
  for (const Model* model : chosen_) {
    const bool blended = model->kind == DrawAs::kTranslucent;
    // Only translucent models pass on the alpha of their tint; the others are forced to be opaque.
    instances_.push_back({RowsOf(model->matrix), blended ? model->tint : model->tint.WithAlpha(1)});
  }
  gl::Fill(GL_ARRAY_BUFFER, instanceBuffer_, instances_);
  for (size_t first = 0, end = 0; first < chosen_.size(); first = end) {
    const auto key = keyOf(chosen_[first]);
    // The kind comes first in the key, so the whole crowd is together.
    if (posesOnCpu && chosen_[first]->kind == DrawAs::kCrowd) {
      for (++end; end < chosen_.size() && chosen_[end]->kind == DrawAs::kCrowd;) ++end;
      DrawCrowd(features, first, end);
      continue;
    }
    // Keys A, A, B give a group of two starting at 0, then a group of one starting at 2.
    for (++end; end < chosen_.size() && keyOf(chosen_[end]) == key;) ++end;
    DrawGroup(features, first, end - first, levelOf(*chosen_[first]));
  }
  // A mirrored group may have come last, and its winding must not carry over into later draws.
  glFrontFace(GL_CW);
}

// Takes the instance buffer from GL_ARRAY_BUFFER, so that must be bound first. Attributes 4 to 6
// are the matrix rows and 7 is the tint, 48 bytes in. Starting the offsets at the group's first
// instance lets all groups share one buffer.
void Models::DescribeInstances(size_t first) {
  for (GLuint column = 0; column < 4; ++column) {
    gl::Attribute(4 + column, 4, column < 3 ? GL_FLOAT : GL_UNSIGNED_BYTE, sizeof(Instance),
                  first * sizeof(Instance) + column * sizeof(Vec4));
    glVertexAttribDivisor(4 + column, 1);
  }
}

// The first model speaks for the whole group, as equal keys mean the same mesh, level, picture and
// winding.
void Models::DrawGroup(uint32_t features, size_t first, size_t count, Lod level) {
  const Model& model = *chosen_[first];
  const auto lod = size_t(level);
  // Vertices posed on the CPU are drawn without instancing, so the instance buffer and the count
  // play no part.
  if (model.rig && posesOnCpu) {
    device_.Use(gl::kSurfaceShader, features);
    glFrontFace(IsMirrored(model) ? GL_CCW : GL_CW);
    device_.DrawIndexed(
        0, posed_.Bind(*model.rig, model.matrix, level, IsMirrored(model), device_.viewProjection));
    return;
  }
  const gl::Program& program = device_.Use(gl::kSurfaceShader, features | FeaturesOf(model));
  if (model.rig) SetBones(program, *model.rig);
  if (model.picture) device_.Bind(*model.picture);
  glFrontFace(IsMirrored(model) ? GL_CCW : GL_CW);

  const gl::GpuMesh& mesh = device_.Bind(*model.mesh);
  if (model.rig) model.rig->LetGoOfVertices();
  // Binding the mesh may have left another array buffer bound, and the instance attributes would
  // then read from that.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  DescribeInstances(first);
  device_.DrawIndexed(mesh.firstIndex[lod], (*model.mesh)->indices[lod].size(), count);
}

// The whole crowd goes out as one plain indexed draw, whatever meshes its members use. The winding
// is set again since the group before may have been mirrored.
void Models::DrawCrowd(uint32_t features, size_t first, size_t end) {
  device_.Use(gl::kSurfaceShader, features);
  glFrontFace(GL_CW);
  const std::span crowd(chosen_.begin() + ptrdiff_t(first), chosen_.begin() + ptrdiff_t(end));
  device_.DrawIndexed(0, crowd_.Bind(crowd, device_.time, device_.viewProjection));
}

}  // namespace lanista::passes
