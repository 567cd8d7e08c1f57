#include "engine/render/passes/posed_figures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/animation/rig.h"
#include "engine/render/passes/crew.h"
#include "engine/render/passes/facing.h"

namespace lanista::passes {
namespace {

// What one thread poses at a time: small enough that a helper which wakes late holds nobody up for long.
constexpr size_t kTaskVertices = 1024;
// Sources that share one set of looks, as many as a look's number can tell apart.
constexpr size_t kLookRun = size_t(1) << 16;
constexpr float kMostSteps = 65535;

// A bone from rest to the world, as the rows of its matrix for places and of another for the directions of
// faces, which a scaled model matrix leans as the shader leans them.
struct BoneRows {
  std::array<float, 12> place;
  std::array<float, 9> turn;
};
using BoneSet = std::array<BoneRows, kMaxBones>;

// Places are read in steps, which the place rows turn back into the mesh's space on the way.
void FillBones(BoneSet& bones, std::span<const Mat4> skin, const Mat4& matrix, const Mat4& fromSteps) {
  glm::mat3 facing(matrix);
  for (int column = 0; column < 3; ++column) facing[column] /= glm::dot(facing[column], facing[column]);
  for (size_t bone = 0; bone < bones.size(); ++bone) {
    const Mat4 place = (bone < skin.size() ? matrix * skin[bone] : matrix) * fromSteps;
    const glm::mat3 turn = facing * glm::mat3(bone < skin.size() ? skin[bone] : Mat4(1));
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 4; ++column)
        bones[bone].place[size_t(row) * 4 + size_t(column)] = place[column][row];
      for (int column = 0; column < 3; ++column)
        bones[bone].turn[size_t(row) * 3 + size_t(column)] = turn[column][row];
    }
  }
}

// As PackedDirection, for a direction of about length 1, with no library calls: they would cost more than
// the rest of posing a vertex.
uint32_t Packed(float x, float y, float z) {
  const auto step = [](float axis) {
    return uint32_t(int32_t(axis * 511.0F + (axis < 0 ? -0.5F : 0.5F))) & 0x3FFU;
  };
  return step(x) | step(y) << 10 | step(z) << 20;
}

// Written in place, field by field: a record built aside and then copied would stall on its own stores. The
// normal is read back unscaled, as only its direction counts.
template <class Source, class Look>
void PoseVertex(const Source& source, const Look& look, const BoneSet& bones, gl::PackedVertex& out) {
  const BoneRows* rows = &bones[source.bones[0]];
  BoneRows blended;
  if (source.blend != 0) {
    const float blend = float(source.blend) / 255;
    const BoneRows& other = bones[source.bones[1]];
    for (size_t i = 0; i < rows->place.size(); ++i) {
      blended.place[i] = rows->place[i] + (other.place[i] - rows->place[i]) * blend;
    }
    for (size_t i = 0; i < rows->turn.size(); ++i) {
      blended.turn[i] = rows->turn[i] + (other.turn[i] - rows->turn[i]) * blend;
    }
    rows = &blended;
  }
  const float x = source.steps[0], y = source.steps[1], z = source.steps[2];
  const std::array<float, 12>& p = rows->place;
  out.position.x = p[0] * x + p[1] * y + p[2] * z + p[3];
  out.position.y = p[4] * x + p[5] * y + p[6] * z + p[7];
  out.position.z = p[8] * x + p[9] * y + p[10] * z + p[11];
  const auto axis = [packed = source.normal](int shift) {
    return float(int32_t(packed << (22 - shift)) >> 22);
  };
  const float a = axis(0), b = axis(10), c = axis(20);
  const std::array<float, 9>& t = rows->turn;
  const float nx = t[0] * a + t[1] * b + t[2] * c;
  const float ny = t[3] * a + t[4] * b + t[5] * c;
  const float nz = t[6] * a + t[7] * b + t[8] * c;
  const float squared = nx * nx + ny * ny + nz * nz;
  const float scale = squared > 0 ? 1 / std::sqrt(squared) : 0;
  out.normal = Packed(nx * scale, ny * scale, nz * scale);
  out.color = look.color;
  out.bones = source.bones;
  out.blend = source.blend;
  out.glow = look.glow;
}

}  // namespace

struct PosedFigures::Bones : BoneSet {};

PosedFigures::PosedFigures() : run_([this](size_t task) { RunTask(task); }) {
  // Posing is done on the thread that draws.
  static std::weak_ptr<Tables> shared;
  tables_ = shared.lock();
  if (!tables_) shared = tables_ = std::make_shared<Tables>();
}

PosedFigures::~PosedFigures() { Settle(); }

bool PosedFigures::Pay() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = renderer ? renderer : "";
  return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

// Room for more than twice what the last frame needed is given back.
void PosedFigures::NewFrame() {
  Settle();
  std::erase_if(*tables_, [](const auto& entry) { return entry.second.source.expired(); });
  lastFrameVertices_ = vertices_.size();
  poses_.clear();
  posed_ = 0;
  bones_.clear();
  vertices_.clear();
  if (vertices_.capacity() > lastFrameVertices_ * 2) vertices_.shrink_to_fit();
  if (room_ > lastFrameVertices_ * 2) {
    room_ = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
  }
}

const PosedFigures::Table* PosedFigures::TableOf(const Rig& rig) {
  const Mesh* mesh = rig.MergedMesh().get();
  if (!mesh) return nullptr;
  if (const auto found = tables_->find(mesh); found != tables_->end() && !found->second.source.expired())
    return &found->second;
  if (mesh->vertices.empty()) return nullptr;

  Table table;
  Bounds bounds;
  for (const Vertex& vertex : mesh->vertices) bounds.Include(vertex.position);
  const Vec3 step = (bounds.max - bounds.min) / kMostSteps;
  table.fromSteps = Compose(bounds.min, kNoRotation, step);
  const Vec3 perStep = glm::max(bounds.max - bounds.min, 1e-30F) / kMostSteps;
  const auto stepsOf = [&](const Vec3 place, std::array<uint16_t, 3>& steps) {
    for (int axis = 0; axis < 3; ++axis) {
      const float count = (place[axis] - bounds.min[axis]) / perStep[axis];
      steps[size_t(axis)] = uint16_t(std::round(std::clamp(count, 0.0F, kMostSteps)));
    }
  };
  // A face's corners mostly come one after another with one look, which saves most of the searching.
  std::unordered_map<uint64_t, uint16_t> looks;
  std::pair<uint64_t, uint16_t> last{~uint64_t(0), 0};
  const auto lookOf = [&](const Vertex& vertex) {
    if (table.vertices.size() % kLookRun == 0) {
      looks.clear();
      last.first = ~uint64_t(0);
      table.lookRuns.push_back(uint32_t(table.looks.size()));
    }
    uint64_t key = vertex.glow;
    std::memcpy(reinterpret_cast<char*>(&key) + 1, &vertex.color, sizeof(vertex.color));
    if (key == last.first) return last.second;
    const auto [found, fresh] = looks.try_emplace(key, uint16_t(looks.size()));
    if (fresh) table.looks.push_back({vertex.color, vertex.glow});
    last = *found;
    return found->second;
  };
  // The levels of a figure's parts lie among one another, so each level is drawn from its own run, which it
  // reads from end to end. Hardly any vertex serves two levels.
  std::vector<uint32_t> slot(mesh->vertices.size(), kLodCount);
  size_t total = 0;
  for (uint32_t lod = 0; lod < kLodCount; ++lod) {
    for (const uint32_t index : mesh->indices[lod]) total += std::exchange(slot[index], lod) != lod;
  }
  table.vertices.reserve(total);
  for (size_t lod = 0; lod < kLodCount; ++lod) {
    Level& level = table.levels[lod];
    level.first = table.vertices.size();
    std::ranges::fill(slot, ~0U);
    level.corners.reserve(mesh->indices[lod].size());
    for (const uint32_t index : mesh->indices[lod]) {
      if (slot[index] == ~0U) {
        slot[index] = uint32_t(table.vertices.size() - level.first);
        const Vertex& vertex = mesh->vertices[index];
        const uint16_t look = lookOf(vertex);
        // Written in place: a record built aside and then copied would stall on its own stores.
        Source& source = table.vertices.emplace_back();
        stepsOf(vertex.position, source.steps);
        source.look = look;
        source.normal = gl::PackedDirection(vertex.normal);
        source.bones = vertex.bones;
        source.blend = vertex.blend;
      }
      level.corners.push_back(slot[index]);
    }
    level.count = table.vertices.size() - level.first;
  }
  table.looks.shrink_to_fit();

  // A merge of the rig's own may now let go of its vertices; a part worn alone keeps them for its maker.
  rig.LetGoOfVertices();
  const MeshPtr& kept = rig.MergedMesh();
  table.source = kept;
  // What it has let go of was its own.
  if (kept->vertices.empty()) {
    auto& indices = const_cast<Mesh&>(*kept).indices;
    for (size_t lod = 0; lod < kLodCount; ++lod) indices[lod] = std::move(table.levels[lod].corners);
    table.cornersInMesh = true;
  }
  Table& made = (*tables_)[kept.get()];
  made = std::move(table);
  return &made;
}

std::vector<PosedFigures::Pose>::iterator PosedFigures::Find(const Rig& rig, Lod lod) {
  const Mesh* mesh = rig.MergedMesh().get();
  return std::ranges::find_if(
      poses_, [&](const Pose& pose) { return pose.rig == &rig && pose.mesh == mesh && pose.lod == lod; });
}

void PosedFigures::Want(const Rig& rig, const Mat4& matrix, Lod lod) {
  if (!rig.MergedMesh() || Find(rig, lod) != poses_.end()) return;
  // A mesh drawn by the GPU before may have let go of its vertices.
  const Table* table = TableOf(rig);
  if (!table) return;
  const Mesh* mesh = rig.MergedMesh().get();
  const Level& level = table->levels[size_t(lod)];
  const std::vector<uint32_t>& corners = table->cornersInMesh ? mesh->indices[size_t(lod)] : level.corners;
  if (corners.empty()) return;
  // The helpers write where the vertices are.
  Settle();
  poses_.push_back({&rig, mesh, lod, table, &level, &corners, vertices_.size()});
  vertices_.resize(vertices_.size() + level.count);
  FillBones(bones_.emplace_back(), rig.SkinMatrices(), matrix, table->fromSteps);
}

void PosedFigures::Start() {
  if (inFlight_ || posed_ == poses_.size()) return;
  tasks_.clear();
  for (size_t pose = posed_; pose < poses_.size(); ++pose) {
    const size_t count = poses_[pose].level->count;
    for (size_t begin = 0; begin < count; begin += kTaskVertices) {
      tasks_.push_back({pose, begin, std::min(count, begin + kTaskVertices)});
    }
  }
  if (!crew_) crew_ = std::make_unique<Crew>(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 2));
  crew_->Begin(tasks_.size(), run_);
  inFlight_ = true;
}

void PosedFigures::Settle() {
  if (!inFlight_) return;
  crew_->Finish();
  inFlight_ = false;
  const size_t first = poses_[posed_].first;
  posed_ = poses_.size();
  bones_.clear();
  Upload(first);
}

void PosedFigures::RunTask(size_t index) {
  const Task& task = tasks_[index];
  const Pose& pose = poses_[task.pose];
  const BoneSet& bones = bones_[task.pose - posed_];
  const Table& table = *pose.table;
  const size_t first = pose.level->first;
  gl::PackedVertex* out = &vertices_[pose.first + task.begin];
  for (size_t at = first + task.begin; at < first + task.end; ++at) {
    const Source& source = table.vertices[at];
    PoseVertex(source, table.looks[table.lookRuns[at / kLookRun] + source.look], bones, *out++);
  }
}

size_t PosedFigures::Bind(const Rig& rig, const Mat4& matrix, Lod lod, bool mirrored,
                          const Mat4& viewProjection) {
  Want(rig, matrix, lod);
  const auto pose = Find(rig, lod);
  if (pose == poses_.end()) return 0;
  if (size_t(pose - poses_.begin()) >= posed_) {
    Start();
    Settle();
  }
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl::DescribeVertices(pose->first);
  if (glIsEnabled(GL_CULL_FACE)) {
    KeepFacing(*pose, mirrored, ViewerOf(viewProjection));
  } else {
    facing_ = *pose->corners;
  }
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, facingIndices_, facing_);
  return facing_.size();
}

// A mirrored figure's posed triangles are wound the other way round.
void PosedFigures::KeepFacing(const Pose& pose, bool mirrored, Vec4 viewer) {
  const std::vector<uint32_t>& corners = *pose.corners;
  const gl::PackedVertex* posed = &vertices_[pose.first];
  const float side = mirrored ? -1.0F : 1.0F;
  facing_.resize(corners.size());
  size_t kept = 0;
  for (size_t i = 0; i < corners.size(); i += 3) {
    if (TurnedAway(posed[corners[i]].position, posed[corners[i + 1]].position, posed[corners[i + 2]].position,
                   viewer, side))
      continue;
    facing_[kept] = corners[i];
    facing_[kept + 1] = corners[i + 1];
    facing_[kept + 2] = corners[i + 2];
    kept += 3;
  }
  facing_.resize(kept);
}

// A buffer that must grow takes the whole frame so far, since what was drawn from the old one stays there.
void PosedFigures::Upload(size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  constexpr size_t kSize = sizeof(gl::PackedVertex);
  if (vertices_.size() > room_) {
    room_ = std::max(vertices_.size(), lastFrameVertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(room_ * kSize), nullptr, GL_STREAM_DRAW);
    first = 0;
  }
  glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * kSize), GLsizeiptr((vertices_.size() - first) * kSize),
                  &vertices_[first]);
}

}  // namespace lanista::passes
