/*
 * Draws outlines and the UI with screen-space techniques that lean on state left by earlier calls.
 * An outline is made in two steps: the owner's visible models go as silhouettes into a mask
 * holding a copy of the scene's depth, then a screen draw limited to their rectangle puts the line
 * on the scene. The UI is compared with the previous frame's snapshot, and its unchanged start and
 * end are kept as two layers, with the changing middle drawn between them. The backdrop has to be
 * prepared before a UI that shows the blurred scene is drawn, since the blurred picture is read
 * from there.
 */
#include "engine/render/passes/screen_passes.h"

#include <algorithm>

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
// In pixels; the width follows the scene's shape, so a 1920 by 1080 scene is blurred at 222 by
// 125.
constexpr int kBackdropHeight = 125;
// In pixels: what is shown of a UI layer is made of these squares.
constexpr int kLayerCell = 16;
// Layers drawn again within this many frames of the last time count as unsteady, and UiPass::Draw
// then picks smaller ones.
constexpr int kRecentFrames = 60;

// Both ends are rounded before subtracting, so rectangles that share an edge neither overlap nor
// leave a gap: 10.4 to 20.6 becomes 10 to 21, a size of 11. A reversed range becomes empty, as
// glScissor rejects negative sizes.
void Scissor(Vec2 low, Vec2 high) {
  const glm::ivec2 from = glm::round(low);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(high)) - from, 0);
  glScissor(from.x, from.y, size.x, size.y);
}

// The part of the view that the models may cover, from -1 to 1. A figure's own box allows for any pose,
// which close up would fill the screen.
Bounds OnScreen(std::span<const Model> models, const View& view) {
  // Grows to hold the models' projected boxes, cut to the view so that one reaching far outside
  // does not push the rectangle past its edges.
  Bounds covered;
  for (const Model& model : models) {
    const CullBox box =
        model.rig ? CullBox::Of(model.rig->PosedBounds()).Transformed(model.matrix) : model.box;
    const Bounds seen = box.Projected(view.viewProjection);
    // A box without a usable projection could be anywhere on the screen, so the whole view is
    // taken rather than risk cutting the line off.
    if (seen.IsEmpty()) return {Vec3(-1), Vec3(1)};
    covered.Include(glm::clamp(seen.min, -1.0F, 1.0F));
    covered.Include(glm::clamp(seen.max, -1.0F, 1.0F));
  }
  return covered;
}

}  // namespace

// Draw later tests silhouettes against this copy. The mask is bound on the way, so the scene's
// framebuffer is bound again for whoever draws next.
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
  // Leaves before any state is touched, with the same target still bound.
  if (models.empty()) return;

  mask_.Bind(scene.Size());
  glClearColor(0, 0, 0, 0);
  // Colour alone is cleared: the depth has to survive from TakeDepth, or hidden parts would be
  // outlined too.
  glClear(GL_COLOR_BUFFER_BIT);
  // Only where it is the nearest thing; a little nearer still, since it is drawn by another shader.
  glEnable(GL_DEPTH_TEST);
  // Silhouettes test depth without writing it, so the copied depth stays as it was for another
  // outline drawn after the same TakeDepth.
  glDepthMask(GL_FALSE);
  // The same depth range as the scene's solids, without which the silhouettes' depths could not be
  // compared with the copied ones.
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
      // These come straight from the owner rather than from the filtered models, so whether they
      // are live and shown is checked again.
      if (renderer->IsLive() && renderer->kind == DrawAs::kStill && view.Shows(renderer->Owner()))
        renderers.push_back(renderer);
    }
    device_.Use(gl::kSurfaceShader, gl::kSilhouette);
    stills_.DrawWhole(renderers);
  }
  // Undoes the depth state set above; otherwise the offset and the narrowed range would carry over
  // into later draws.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthRangef(0, 1);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);

  const Vec2 size(scene.Size().width, scene.Size().height);
  // At a height of 1080 this is 4.86 pixels. It is divided by each side below, so the line is
  // equally thick across and down.
  const float width = size.y * kOutlineWidth;
  const Bounds covered = OnScreen(models, view);
  scene.Bind(scene.Size());
  const gl::Program& program = device_.Use(gl::kOutlineShader);
  // Premultiplied: the opaque colour's channels, alpha included, are scaled by the outline's own
  // alpha.
  const Vec4 color = Channels(outline.color.WithAlpha(1)) * Channels(outline.color).a;
  glUniform2f(program.Uniform("width"), width / size.x, width / size.y);
  glUniform4fv(program.Uniform("color"), 1, &color.x);
  mask_.BindTexture(gl::kPictureUnit);
  glEnable(GL_SCISSOR_TEST);
  // From -1..1 to pixels, with room for the line outside the mask. At 1920 by 1080, a left edge of
  // -0.5 falls on 480, less 9.72 of margin.
  Scissor((Vec2(covered.min) + 1.0F) * 0.5F * size - width * 2,
          (Vec2(covered.max) + 1.0F) * 0.5F * size + width * 2);
  glEnable(GL_BLEND);
  device_.DrawScreen();
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

UiPass::UiPass(gl::Device& device) : device_(device) {
  // A vertex array records the buffer bound when its attributes are described, so each buffer is
  // bound first. With two pairs, showing a layer does not overwrite the corners uploaded for the
  // list.
  for (const auto& [layout, corners] :
       {std::pair(&layout_, &corners_), std::pair(&layerLayout_, &layerCorners_)}) {
    glBindVertexArray(*layout);
    glBindBuffer(GL_ARRAY_BUFFER, *corners);
    DescribeCorners();
  }
}

// The attribute places 0, 1 and 2 have to agree with the UI shader's inputs, and the offsets
// follow the corner's own layout.
void UiPass::DescribeCorners() {
  using Corner = UiDrawList::Corner;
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
  // Passes alternate between blurring across and down, and between the two targets, each reading
  // what the one before wrote. The first two step half a pixel of the small picture, the last two
  // a whole one. The fourth ends in blurred_[1], which is the one DrawRange reads, so the number
  // of passes has to stay even.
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
  // The last frame's snapshot is written over, so that its room is kept rather than allocated anew.
  Drawn& now = next_;
  Snapshot(list, screen, now);
  const size_t count = list.corners.size();
  // The large starting value is cut to the limit in the first frame, so a new pass counts as one
  // whose layers have long been steady.
  sinceLayered_ = std::min(sinceLayered_ + 1, kRecentFrames);
  // The blurred scene behind a panel changes with every frame.
  if (std::ranges::any_of(list.batches, &UiDrawList::Batch::blurredScene)) layered_.reset();
  // The layers may be shown again while the list still begins and ends as they do, whatever
  // happens in the middle. The last condition guards a list that has shrunk: with layers of 120
  // and 150 corners, a list of 240 could match both, yet they would overlap.
  const bool layersHold = layered_ && SameStart(now, *layered_) >= start_ &&
                          SameEnd(now, *layered_) >= end_ && start_ + end_ <= count;
  if (!layersHold) {
    layered_.reset();
    const bool steady = std::ranges::none_of(list.batches, &UiDrawList::Batch::blurredScene);
    size_t start = steady ? SameStart(now, previous_) : 0;
    // Corners already counted at the start are not counted again at the end. A list that has not
    // changed gives its whole length to the first layer and nothing to the second.
    size_t end = steady ? std::min(SameEnd(now, previous_), count - start) : 0;
    // Where the layers have lately had to be drawn again, something else changes now and then too, such as a
    // name over a head; what lies between the two is kept out of the layers, unless that leaves them little.
    if (sinceLayered_ < kRecentFrames && (std::min(start, start_) + std::min(end, end_)) * 2 >= count) {
      // With 900 corners, old layers of 300 and 270 and new matches of 600 and 240, the smaller
      // ones, 300 and 240, still make up more than half, so they are taken.
      start = std::min(start, start_);
      end = std::min(end, end_);
    }
    // What changes with every frame is drawn as it is, and so is a UI with nothing in it yet.
    if (start + end == 0 || (start + end) * 2 < count) {
      // Of 900 corners, 240 and 150 alike come to less than half, so no layers are made. The
      // snapshot is still kept, and the next frame is compared with it.
      DrawRange(list, screen, 0, count);
      std::swap(previous_, now);
      return;
    }
    start_ = start;
    end_ = end;
    DrawLayer(layers_[0], list, screen, 0, start_);
    DrawLayer(layers_[1], list, screen, count - end_, count);
    // A copy, since the snapshot itself is swapped into previous_ below and written over two
    // frames on, while the layers may hold for much longer.
    layered_ = now;
    sinceLayered_ = 0;
  }
  if (start_ > 0) ShowLayer(layers_[0], screen);
  // The middle is measured with this frame's count, so it may grow or shrink while the layers
  // hold. It goes between them to keep the list's order, on which blending depends.
  DrawRange(list, screen, start_, count - end_);
  if (end_ > 0) ShowLayer(layers_[1], screen);
  std::swap(previous_, now);
}

void UiPass::Snapshot(const UiDrawList& list, Resolution screen, Drawn& drawn) {
  drawn.list.corners.assign(list.corners.begin(), list.corners.end());
  drawn.list.batches.assign(list.batches.begin(), list.batches.end());
  // One revision for each batch, at the same index, with 0 standing for no texture; the
  // comparisons rely on the two lists staying in step.
  drawn.revisions.clear();
  for (const UiDrawList::Batch& batch : list.batches)
    drawn.revisions.push_back(batch.texture ? batch.texture->revision : 0);
  drawn.screen = screen;
}

namespace {

using Corner = UiDrawList::Corner;
using Batch = UiDrawList::Batch;

bool SameCorner(const Corner& one, const Corner& other) {
  return one.position == other.position && one.uv == other.uv && one.color == other.color;
}

// The revision is compared besides the texture, since the same texture object may have been given
// new contents, which a layer would then show out of date.
bool SameState(const Batch& one, uint32_t revision, const Batch& other, uint32_t otherRevision) {
  return one.texture == other.texture && one.blurredScene == other.blurredScene && one.clip == other.clip &&
         revision == otherRevision;
}

// A whole number of triangles.
size_t Triangles(size_t corners) { return corners - corners % 3; }

}  // namespace

// Walks the batches from the front until something differs. If a batch starting at corner 120
// first differs at its 41st corner, 160 corners are alike, which is cut to 159 so that no triangle
// is split. Another screen size gives 0, as a layer is as large as the screen it was drawn for.
size_t UiPass::SameStart(const Drawn& one, const Drawn& other) {
  if (one.screen != other.screen) return 0;
  const std::vector<Batch>& batches = one.list.batches;
  const std::vector<Batch>& others = other.list.batches;
  size_t same = 0;
  for (size_t i = 0; i < std::min(batches.size(), others.size()); ++i) {
    const Batch& batch = batches[i];
    const Batch& twin = others[i];
    if (batch.firstCorner != twin.firstCorner ||
        !SameState(batch, one.revisions[i], twin, other.revisions[i]))
      break;
    const size_t shared = std::min(batch.cornerCount, twin.cornerCount);
    const auto mine = std::span(one.list.corners).subspan(batch.firstCorner, shared);
    const auto theirs = std::span(other.list.corners).subspan(twin.firstCorner, shared);
    const auto [at, _] = std::ranges::mismatch(mine, theirs, SameCorner);
    same = batch.firstCorner + size_t(at - mine.begin());
    // Goes on to the next batch only if this one matched to its end and is as long in both lists.
    if (same < batch.firstCorner + batch.cornerCount || batch.cornerCount != twin.cornerCount) break;
  }
  return Triangles(same);
}

// The mirror of SameStart, measured from the end because earlier changes shift the indices. If a
// list grows from 900 to 906 corners before its last batch of 90, that batch starts at 816 instead
// of 810, yet has nothing after it in either list, so its 90 corners can match.
size_t UiPass::SameEnd(const Drawn& one, const Drawn& other) {
  if (one.screen != other.screen) return 0;
  const std::vector<Batch>& batches = one.list.batches;
  const std::vector<Batch>& others = other.list.batches;
  const size_t size = one.list.corners.size();
  const size_t otherSize = other.list.corners.size();
  size_t same = 0;
  for (size_t i = 1; i <= std::min(batches.size(), others.size()); ++i) {
    const Batch& batch = batches[batches.size() - i];
    const Batch& twin = others[others.size() - i];
    const size_t after = size - batch.firstCorner - batch.cornerCount;
    if (after != otherSize - twin.firstCorner - twin.cornerCount ||
        !SameState(batch, one.revisions[batches.size() - i], twin, other.revisions[others.size() - i]))
      break;
    // Batches of different lengths are lined up at their ends, and their shared tails are compared
    // backwards.
    const size_t shared = std::min(batch.cornerCount, twin.cornerCount);
    const auto mine =
        std::span(one.list.corners).subspan(batch.firstCorner + batch.cornerCount - shared, shared);
    const auto theirs =
        std::span(other.list.corners).subspan(twin.firstCorner + twin.cornerCount - shared, shared);
    const auto [at, _] = std::mismatch(mine.rbegin(), mine.rend(), theirs.rbegin(), SameCorner);
    same = after + size_t(at - mine.rbegin());
    if (same < size - batch.firstCorner || batch.cornerCount != twin.cornerCount) break;
  }
  return Triangles(same);
}

void UiPass::DrawRange(const UiDrawList& list, Resolution screen, size_t first, size_t end) {
  if (first >= end) return;
  const Vec2 size(screen.width, screen.height);
  glBindVertexArray(layout_);
  // Just the range is uploaded, so places in the buffer count from first. For the range 300 to
  // 660, a batch of 120 corners from 240 is cut to 300 to 360 and drawn from place 0.
  gl::Fill(GL_ARRAY_BUFFER, corners_, std::span(list.corners).subspan(first, end - first));
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  for (const UiDrawList::Batch& batch : list.batches) {
    const size_t from = std::max<size_t>(batch.firstCorner, first);
    const size_t to = std::min<size_t>(batch.firstCorner + batch.cornerCount, end);
    if (from >= to) continue;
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
    // The clip is measured from the top and the scissor from the bottom: at a height of 1080, a
    // clip from 100 to 300 becomes 780 to 980. One wholly off the screen is clamped to nothing.
    Scissor({low.x, size.y - high.y}, {high.x, size.y - low.y});
    device_.DrawCorners(from - first, to - from);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// Colours are premultiplied, so drawing over a clear layer and then the layer over the scene comes to the
// same as drawing over the scene.
void UiPass::DrawLayer(Layer& layer, const UiDrawList& list, Resolution screen, size_t first, size_t end) {
  // Emptied first, so that a layer without corners also shows nothing.
  layer.shown.clear();
  // A screen's worth of pixels is not kept for nothing.
  if (first >= end) {
    layer.target.Release();
    return;
  }
  GLint output = 0;
  // Remembered because the layer's target takes its place, and Draw has to leave the caller's
  // target bound.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &output);
  layer.target.Bind(screen);
  constexpr std::array<GLfloat, 4> kClear{};
  // The scissor test has to be off here, as it would limit the clear and leave old pixels in the
  // layer.
  glClearBufferfv(GL_COLOR, 0, kClear.data());
  DrawRange(list, screen, first, end);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(output));
  // Binding a framebuffer does not bring its viewport back, so it is set here, taking the caller's
  // target to be the size of the screen.
  glViewport(0, 0, screen.width, screen.height);

  // Showing the whole layer would cost as much as the triangles, since most of the screen is clear.
  const glm::ivec2 cells = (glm::ivec2(screen.width, screen.height) + kLayerCell - 1) / kLayerCell;
  // One flag for each cell, with partial cells at the right and bottom counted: 1920 by 1080 gives
  // 120 by 68.
  std::vector<uint8_t> covered(size_t(cells.x) * size_t(cells.y));
  const auto cell = [&](int x, int y) -> uint8_t& {
    return covered[size_t(y) * size_t(cells.x) + size_t(x)];
  };
  for (size_t i = first; i + 2 < end; i += 3) {
    Vec2 low = list.corners[i].position;
    Vec2 high = low;
    for (size_t k = i + 1; k < i + 3; ++k) {
      low = glm::min(low, list.corners[k].position);
      high = glm::max(high, list.corners[k].position);
    }
    // Marks the cells under the triangle's bounding box, which may be more than it covers; the
    // extra ones are clear and add nothing. A box from 30 to 50 across marks cells 1 to 3.
    // Clamping keeps the indices within the flags for triangles that reach off the screen.
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(low)) / kLayerCell, glm::ivec2(0), cells - 1);
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(high)) / kLayerCell, glm::ivec2(0), cells - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) cell(x, y) = 1;
    }
  }
  const Vec2 size(screen.width, screen.height);
  // The layer's rows run from the bottom up, the screen's from the top down.
  const auto at = [&](int x, int y) {
    // The last row or column may stick out past the screen, so its corners are pulled back to the
    // edge, which also keeps the texture coordinates within 0 to 1.
    const Vec2 place = glm::min(Vec2(x, y) * float(kLayerCell), size);
    return Corner{place, Vec2(place.x / size.x, 1 - place.y / size.y), kWhite};
  };
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x;) {
      if (!cell(x, y)) {
        ++x;
        continue;
      }
      // Neighbouring marked cells in a row become one quad of two triangles: cells 3 to 6 give a
      // quad from 48 to 112 pixels across.
      const int start = x;
      while (x < cells.x && cell(x, y)) ++x;
      layer.shown.insert(layer.shown.end(), {at(start, y), at(x, y), at(x, y + 1), at(start, y), at(x, y + 1),
                                             at(start, y + 1)});
    }
  }
}

// Draws the layer's picture through the UI shader as a textured batch would be, with white corners
// that leave its colours alone. No scissor is needed, since clipping was done when the layer was
// drawn.
void UiPass::ShowLayer(const Layer& layer, Resolution screen) {
  if (layer.shown.empty()) return;
  glBindVertexArray(layerLayout_);
  gl::Fill(GL_ARRAY_BUFFER, layerCorners_, layer.shown);
  const gl::Program& program = device_.Use(gl::kUiShader, gl::kTextured);
  glUniform2f(program.Uniform("screen"), float(screen.width), float(screen.height));
  glUniform1i(program.Uniform("showsScene"), 0);
  layer.target.BindTexture(gl::kPictureUnit);
  glEnable(GL_BLEND);
  device_.DrawCorners(0, layer.shown.size());
  glDisable(GL_BLEND);
}

}  // namespace lanista::passes
