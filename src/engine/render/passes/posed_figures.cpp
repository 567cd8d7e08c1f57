#include "engine/render/passes/posed_figures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>

#include "engine/animation/rig.h"
#include "engine/render/passes/crew.h"
#include "engine/render/passes/facing.h"

namespace lanista::passes {
namespace {

// What one thread poses at a time: small enough that a helper which wakes late holds nobody up for long.
constexpr size_t kTaskVertices = 1024;
// A bone from rest to the world, as the rows of its matrix for places and of another for the directions of
// faces, which a scaled model matrix leans as the shader leans them.
struct BoneRows {
  std::array<float, 12> place;
  std::array<float, 9> turn;
};
using BoneSet = std::array<BoneRows, kMaxBones>;

void FillBones(BoneSet& bones, std::span<const Mat4> skin, const Mat4& matrix) {
  glm::mat3 facing(matrix);
  for (int column = 0; column < 3; ++column) facing[column] /= glm::dot(facing[column], facing[column]);
  for (size_t bone = 0; bone < bones.size(); ++bone) {
    const Mat4 place = bone < skin.size() ? matrix * skin[bone] : matrix;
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

// Written in place, field by field: a record built aside and then copied would stall on its own stores.
void PoseVertex(const Vertex& vertex, const BoneSet& bones, gl::PackedVertex& out) {
  const BoneRows* rows = &bones[vertex.bones[0]];
  BoneRows blended;
  if (vertex.blend != 0) {
    const float blend = float(vertex.blend) / 255;
    const BoneRows& other = bones[vertex.bones[1]];
    for (size_t i = 0; i < rows->place.size(); ++i) {
      blended.place[i] = rows->place[i] + (other.place[i] - rows->place[i]) * blend;
    }
    for (size_t i = 0; i < rows->turn.size(); ++i) {
      blended.turn[i] = rows->turn[i] + (other.turn[i] - rows->turn[i]) * blend;
    }
    rows = &blended;
  }
  const float x = vertex.position.x, y = vertex.position.y, z = vertex.position.z;
  const std::array<float, 12>& p = rows->place;
  out.position.x = p[0] * x + p[1] * y + p[2] * z + p[3];
  out.position.y = p[4] * x + p[5] * y + p[6] * z + p[7];
  out.position.z = p[8] * x + p[9] * y + p[10] * z + p[11];
  const float a = vertex.normal.x, b = vertex.normal.y, c = vertex.normal.z;
  const std::array<float, 9>& t = rows->turn;
  const float nx = t[0] * a + t[1] * b + t[2] * c;
  const float ny = t[3] * a + t[4] * b + t[5] * c;
  const float nz = t[6] * a + t[7] * b + t[8] * c;
  const float squared = nx * nx + ny * ny + nz * nz;
  const float scale = squared > 0 ? 1 / std::sqrt(squared) : 0;
  out.normal = Packed(nx * scale, ny * scale, nz * scale);
  static_assert(offsetof(Vertex, glow) - offsetof(Vertex, color) ==
                offsetof(gl::PackedVertex, glow) - offsetof(gl::PackedVertex, color));
  std::memcpy(&out.color, &vertex.color, offsetof(Vertex, glow) + 1 - offsetof(Vertex, color));
}

}  // namespace

struct PosedFigures::Bones : BoneSet {};

PosedFigures::PosedFigures() : run_([this](size_t task) { RunTask(task); }) {}

PosedFigures::~PosedFigures() { Settle(); }

bool PosedFigures::Pay() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = renderer ? renderer : "";
  return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

// Room for more than twice what the last frame needed is given back.
void PosedFigures::NewFrame() {
  Settle();
  std::erase_if(tables_, [](const auto& entry) { return entry.second.source.expired(); });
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

PosedFigures::Level& PosedFigures::LevelOf(const MeshPtr& mesh, Lod lod) {
  Table& table = tables_[mesh.get()];
  if (table.source.expired()) {
    table.source = mesh;
    for (Level& level : table.levels) {
      level.used.clear();
      level.corners.clear();
      level.ready = false;
    }
  }
  Level& level = table.levels[size_t(lod)];
  if (level.ready) return level;
  // The levels of a figure's parts lie among one another, so each level is drawn from its own vertices.
  const std::vector<uint32_t>& indices = mesh->indices[size_t(lod)];
  std::vector<uint32_t> slot(mesh->vertices.size(), ~0U);
  level.corners.clear();
  level.corners.reserve(indices.size());
  for (const uint32_t index : indices) {
    if (slot[index] == ~0U) {
      slot[index] = uint32_t(level.used.size());
      level.used.push_back(index);
    }
    level.corners.push_back(slot[index]);
  }
  level.used.shrink_to_fit();
  level.ready = true;
  return level;
}

std::vector<PosedFigures::Pose>::iterator PosedFigures::Find(const Rig& rig, Lod lod) {
  const Mesh* mesh = rig.MergedMesh().get();
  return std::ranges::find_if(
      poses_, [&](const Pose& pose) { return pose.rig == &rig && pose.mesh == mesh && pose.lod == lod; });
}

void PosedFigures::Want(const Rig& rig, const Mat4& matrix, Lod lod) {
  const MeshPtr& mesh = rig.MergedMesh();
  // A mesh drawn by the GPU before may have let go of its vertices.
  if (!mesh || mesh->vertices.empty() || Find(rig, lod) != poses_.end()) return;
  const Level& level = LevelOf(mesh, lod);
  if (level.corners.empty()) return;
  // The helpers write where the vertices are.
  Settle();
  poses_.push_back({&rig, mesh.get(), lod, &level, vertices_.size()});
  vertices_.resize(vertices_.size() + level.used.size());
  FillBones(bones_.emplace_back(), rig.SkinMatrices(), matrix);
}

void PosedFigures::Start() {
  if (inFlight_ || posed_ == poses_.size()) return;
  tasks_.clear();
  for (size_t pose = posed_; pose < poses_.size(); ++pose) {
    const size_t count = poses_[pose].level->used.size();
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
  const std::vector<Vertex>& from = pose.mesh->vertices;
  const std::vector<uint32_t>& used = pose.level->used;
  gl::PackedVertex* out = &vertices_[pose.first + task.begin];
  for (size_t vertex = task.begin; vertex < task.end; ++vertex) PoseVertex(from[used[vertex]], bones, *out++);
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
    facing_ = pose->level->corners;
  }
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, facingIndices_, facing_);
  return facing_.size();
}

// A mirrored figure's posed triangles are wound the other way round.
void PosedFigures::KeepFacing(const Pose& pose, bool mirrored, Vec4 viewer) {
  const std::vector<uint32_t>& corners = pose.level->corners;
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
