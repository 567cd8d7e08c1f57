/*
 * Puts the crowd's meshes in the world on the CPU and packs them into one vertex and one index
 * buffer for a single draw. Start plans the frame and hands one job per model to a helper; Bind
 * takes that result if it was asked for the same thing, or else plans and poses on its own thread,
 * then closes the gaps between jobs and uploads. The plan and both arrays are shared with the
 * helper, so Settle must come before anything changes them. OpenGL is called in Bind alone.
 */
#include "engine/render/passes/posed_crowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include <glm/matrix.hpp>

#include "engine/render/passes/crew.h"
#include "engine/render/passes/facing.h"
#include "engine/render/passes/models.h"

namespace lanista::passes {
namespace {

float Fraction(float value) { return value - std::floor(value); }

// Rounds to the nearest, and a tint of 255 changes nothing: (200 * 255 + 127) / 255 is 200.
uint8_t Tinted(uint8_t channel, uint8_t tint) { return uint8_t((channel * tint + 127) / 255); }

// As PackedDirection, with no library calls, which would cost more than the rest of posing a vertex.
uint32_t Packed(Vec3 direction) {
  const float squared = glm::dot(direction, direction);
  const float scale = squared > 0 ? 511.0F / std::sqrt(squared) : 0;
  const auto step = [scale](float axis) {
    // The cast drops the fraction, so half a step is added away from zero first. The mask keeps
    // ten bits of two's complement: -1 becomes -511, stored as 513.
    return uint32_t(int32_t(axis * scale + (axis < 0 ? -0.5F : 0.5F))) & 0x3FFU;
  };
  return step(direction.x) | step(direction.y) << 10 | step(direction.z) << 20;
}

}  // namespace

// As the shader has it, step by step, so that the two agree.
float CrowdHop(uint8_t bone, Vec3 place, float time) {
  const float beat = Fraction(float(bone) / 255.0F * 157.6F + place.x * 1.37F + place.z * 2.11F);
  const float zest = 0.55F + 0.45F * std::sin(time * 0.9F + beat * 40.0F);
  // The absolute value keeps the hop from going below the seat, and zest, from 0.1 to 1, keeps it
  // within 0.16.
  return std::abs(std::sin(time * (3.5F + beat * 2.5F) + beat * 20.0F)) * 0.16F * zest;
}

PosedCrowd::PosedCrowd() : run_([this](size_t job) { RunJob(job); }) {}

// The helper writes to members, so it must be done before they go.
PosedCrowd::~PosedCrowd() { Settle(); }

const PosedCrowd::Level& PosedCrowd::LevelOf(const MeshPtr& mesh, Lod lod) {
  Table& table = tables_[mesh.get()];
  // A new mesh may get the address of one that is gone; the expired source tells them apart.
  if (table.source.expired()) table = {.source = mesh, .levels = {}};
  Level& level = table.levels[size_t(lod)];
  if (level.ready) return level;
  const std::vector<uint32_t>& indices = mesh->indices[size_t(lod)];
  std::vector<uint32_t> slot(mesh->vertices.size(), ~0U);
  level.corners.reserve(indices.size());
  for (const uint32_t index : indices) {
    // Numbers vertices in the order they are first met: indices 7, 9, 7 give `used` 7, 9 and
    // corners 0, 1, 0.
    if (slot[index] == ~0U) {
      slot[index] = uint32_t(level.used.size());
      level.used.push_back(index);
      level.lastBone = std::max(level.lastBone, mesh->vertices[index].bones[0]);
    }
    level.corners.push_back(slot[index]);
  }
  level.ready = true;
  return level;
}

PosedCrowd::Started PosedCrowd::Describe(std::span<const Model* const> crowd, float time,
                                         const Mat4& viewProjection, bool culled) {
  Started started{{crowd.begin(), crowd.end()}, time, viewProjection, culled};
  std::erase_if(started.models, [](const Model* model) { return (*model->mesh)->vertices.empty(); });
  // Sorted by address, so that the same models in another order still compare equal in Bind. Only
  // addresses are compared, so a model must not change between Start and Bind.
  std::ranges::sort(started.models);
  return started;
}

// Each job has its own room for vertices and triangles, whatever it keeps of them.
void PosedCrowd::Plan(std::span<const Model* const> crowd) {
  Settle();
  std::erase_if(tables_, [](const auto& entry) { return entry.second.source.expired(); });
  jobs_.clear();
  // The pointers to levels stay good while more tables are added, as an unordered_map does not
  // move its elements.
  for (const Model* model : crowd) jobs_.push_back({model, &LevelOf(*model->mesh, model->detail), 0, 0});
  std::ranges::sort(jobs_, {}, [](const Job& job) { return job.model->distance; });
  size_t vertices = 0;
  size_t corners = 0;
  for (Job& job : jobs_) {
    // Each job starts where the one before ends, so no two write to the same place and no lock is
    // needed: levels of 100 and 40 vertices start at 0 and 100.
    job.firstVertex = vertices;
    job.firstCorner = corners;
    vertices += job.level->used.size();
    corners += job.level->corners.size();
  }
  // What is left from the last frame is written over rather than cleared first.
  if (vertices_.size() > vertices * 2) vertices_ = {};
  if (corners_.size() > corners * 2) corners_ = {};
  vertices_.resize(std::max(vertices_.size(), vertices));
  corners_.resize(std::max(corners_.size(), corners));
  vertexCount_ = vertices;
  viewer_ = ViewerOf(started_.viewProjection);
  time_ = started_.time;
}

void PosedCrowd::Start(std::span<const Model* const> crowd, float time, const Mat4& viewProjection,
                       bool culled) {
  Settle();
  started_ = Describe(crowd, time, viewProjection, culled);
  Plan(started_.models);
  // One helper at most, and none on a single core or where the count is unknown and given as 0.
  if (!crew_) crew_ = std::make_unique<Crew>(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 1));
  crew_->Begin(jobs_.size(), run_);
  inFlight_ = true;
  posed_ = true;
}

void PosedCrowd::RunJob(size_t index) {
  Job& job = jobs_[index];
  const Model& model = *job.model;
  const Level& level = *job.level;
  const Mat4& matrix = model.matrix;
  const Vec3 place(matrix[3]);
  // Directions of faces lean under a scaled matrix as the shader leans them.
  glm::mat3 turn(matrix);
  // Dividing a column by its squared length turns a scale of 2 into one half, which keeps normals
  // square to their faces under uneven scaling.
  for (int column = 0; column < 3; ++column) turn[column] /= glm::dot(turn[column], turn[column]);
  std::array<float, 256> hops{};
  for (int bone = 0; bone <= level.lastBone; ++bone)
    hops[size_t(bone)] = CrowdHop(uint8_t(bone), place, time_);
  const Color tint = model.tint;

  gl::PackedVertex* out = vertices_.data() + job.firstVertex;
  const std::vector<Vertex>& from = (*model.mesh)->vertices;
  for (const uint32_t index : level.used) {
    const Vertex& vertex = from[index];
    out->position = Vec3(matrix * Vec4(vertex.position, 1));
    // Added after the matrix, so the hop is in world units whatever the model's scale.
    out->position.y += hops[vertex.bones[0]];
    out->normal = Packed(turn * vertex.normal);
    out->color = {Tinted(vertex.color.r, tint.r), Tinted(vertex.color.g, tint.g),
                  Tinted(vertex.color.b, tint.b), vertex.color.a};
    out->bones = vertex.bones;
    out->blend = vertex.blend;
    out->glow = vertex.glow;
    ++out;
  }

  // A mirrored one's triangles are wound the other way round, and are turned back to be drawn with the rest.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  const gl::PackedVertex* posed = vertices_.data() + job.firstVertex;
  const std::vector<uint32_t>& corners = level.corners;
  const auto first = uint32_t(job.firstVertex);
  uint32_t* kept = corners_.data() + job.firstCorner;
  for (size_t i = 0; i < corners.size(); i += 3) {
    const uint32_t a = corners[i];
    const uint32_t b = corners[i + (mirrored ? 2 : 1)];
    const uint32_t c = corners[i + (mirrored ? 1 : 2)];
    // Tested on posed places, hops included. The side is 1 even for a mirrored model, as its
    // corners were swapped above.
    if (started_.culled && TurnedAway(posed[a].position, posed[b].position, posed[c].position, viewer_, 1))
      continue;
    *kept++ = first + a;
    *kept++ = first + b;
    *kept++ = first + c;
  }
  job.kept = size_t(kept - (corners_.data() + job.firstCorner));
}

void PosedCrowd::Settle() {
  if (!inFlight_) return;
  crew_->Finish();
  inFlight_ = false;
}

void PosedCrowd::Gather() {
  size_t end = 0;
  for (const Job& job : jobs_) {
    // Jobs are in order of their room, so triangles only move down, and memmove allows for
    // overlap. If two jobs with room for 300 corners keep 120 and 150, the second moves from 300
    // to 120 and the total is 270.
    std::memmove(corners_.data() + end, corners_.data() + job.firstCorner, job.kept * sizeof(uint32_t));
    end += job.kept;
  }
  cornerCount_ = end;
  jobs_.clear();
}

// Room for more than twice what this frame needs is given back.
size_t PosedCrowd::Bind(std::span<const Model* const> crowd, float time, const Mat4& viewProjection) {
  Settle();
  // What is bound once is posed anew for the next bind.
  if (Started wanted = Describe(crowd, time, viewProjection, glIsEnabled(GL_CULL_FACE) != 0);
      wanted != started_ || !posed_) {
    started_ = std::move(wanted);
    Plan(started_.models);
    for (size_t job = 0; job < jobs_.size(); ++job) RunJob(job);
  }
  Gather();
  posed_ = false;

  // Comes first, since the vertex array records both the attributes and the index buffer bound
  // below.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  constexpr size_t kSize = sizeof(gl::PackedVertex);
  // With room for 1000, a frame of 600 vertices reuses the buffer, while 400 or 1100 makes a new
  // one of just that size.
  if (vertexCount_ > room_ || room_ > vertexCount_ * 2) {
    room_ = vertexCount_;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(room_ * kSize), vertices_.data(), GL_STREAM_DRAW);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexCount_ * kSize), vertices_.data());
  }
  gl::DescribeVertices();
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::span(corners_.data(), cornerCount_));
  return cornerCount_;
}

}  // namespace lanista::passes
