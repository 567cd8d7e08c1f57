#include "photographer.h"

#include <algorithm>
#include <cstdio>

#include "engine/animation/rig.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png.h"

namespace lanista::gallery {
namespace {

constexpr int kStripColumns = 8;
constexpr Resolution kStripFrame{240, 300};
constexpr int kSheetWidth = 1600;
constexpr int kGap = 2;

Bounds SubjectBounds(World& world) {
  Bounds all;
  const auto include = [&all](const MeshPtr& mesh, const Object& owner) {
    if (!mesh) return;
    for (const Vertex& vertex : mesh->vertices)
      all.Include(TransformPoint(owner.WorldMatrix(), vertex.position));
  };
  for (const MeshRenderer* renderer : world.FindAll<MeshRenderer>())
    include(renderer->mesh, renderer->Owner());
  for (const Rig* rig : Rig::AllIn(world)) include(rig->MergedMesh(), rig->Owner());
  return all.IsEmpty() ? Bounds{Vec3(-1), Vec3(1)} : all;
}

// Backs away until every corner of the subject is in the picture.
View Framing(const Bounds& subject, Resolution size, float margin) {
  constexpr float kLens = 30;
  const Quat rotation = Euler(14, 205, 0);
  const Vec2 slope = std::tan(Radians(kLens / 2)) / margin * Vec2(float(size.width) / float(size.height), 1);
  float distance = 0.1F;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec3 seen = Inverse(rotation) * (subject.Size() * side * 0.5F);
    distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
  }
  return {"", subject.Center() - rotation * kForward * distance, subject.Center(), kLens};
}

void AddFloor(World& world) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    mesh->vertices.push_back({.position = {corner.x * 300, -0.002F, corner.y * 300}, .color = Rgb(0xD9BC85)});
    mesh->bounds.Include(mesh->vertices.back().position);
  }
  mesh->indices.fill({0, 1, 2, 0, 2, 3});
  world.Root().AddChild("floor").Add<MeshRenderer>(mesh, DrawAs::kStill).castsShadow = false;
}

void AddCamera(World& world, const View& view) {
  Object& object = world.Root().AddChild("galleryCamera", view.from);
  object.LookAt(view.at);
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = view.fieldOfView;
  camera.nearPlane = std::min(camera.nearPlane, Distance(view.from, view.at) / 4);
  camera.priority = 1000;
}

void Run(Engine& engine, float seconds) {
  const int steps = int(std::ceil(seconds * 60));
  for (int i = 0; i < steps; ++i) engine.Frame(seconds / float(steps));
}

Resolution LargestOf(const std::vector<Bitmap>& pictures) {
  Resolution largest{1, 1};
  for (const Bitmap& one : pictures)
    largest = {std::max(largest.width, one.width), std::max(largest.height, one.height)};
  return largest;
}

Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns) {
  const Resolution cell = LargestOf(pictures);
  const int rows = std::max((int(pictures.size()) + columns - 1) / columns, 1);
  Bitmap sheet(columns * (cell.width + kGap) - kGap, rows * (cell.height + kGap) - kGap, Rgb(0x3A2A20));
  for (int i = 0; const Bitmap& picture : pictures) {
    const int left = i % columns * (cell.width + kGap);
    const int top = i++ / columns * (cell.height + kGap);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        Color& under = sheet.At(left + x, top + y);
        under = Mix(under, picture.At(x, y).WithAlpha(1), float(picture.At(x, y).a) / 255);
      }
    }
  }
  return sheet;
}

}  // namespace

void Photographer::Shoot(const Exhibit& exhibit) {
  stats_ = {};
  if (exhibit.pictures) {
    std::vector<Bitmap> pictures;
    for (const BitmapPtr& picture : exhibit.pictures()) pictures.push_back(*picture);
    return Save(exhibit.name, pictures, kSheetWidth / LargestOf(pictures).width);
  }
  if (!exhibit.cells.empty()) return ShootCells(exhibit);

  const Resolution size = exhibit.frames > 1 ? kStripFrame : settings_.size;
  if (exhibit.views.empty()) Save(exhibit.name, Film(exhibit, exhibit.build, nullptr, size), kStripColumns);
  for (const View& view : exhibit.views) {
    const std::string name = view.name.empty() ? exhibit.name : exhibit.name + "-" + view.name;
    Save(name, Film(exhibit, exhibit.build, &view, size), kStripColumns);
  }
}

void Photographer::ShootCells(const Exhibit& exhibit) {
  const bool strips = exhibit.frames > 1;
  const int columns = strips ? exhibit.frames : int(std::ceil(std::sqrt(float(exhibit.cells.size()) * 1.7F)));
  const int width = std::min(kSheetWidth / columns, 480);
  std::vector<Bitmap> pictures;
  for (const Build& cell : exhibit.cells) {
    const View* view = exhibit.views.empty() ? nullptr : &exhibit.views.front();
    std::ranges::move(Film(exhibit, cell, view, {width, width * 9 / 8}), std::back_inserter(pictures));
  }
  Save(exhibit.name, pictures, columns);
}

std::vector<Bitmap> Photographer::Film(const Exhibit& exhibit, const Build& build, const View* view,
                                       Resolution size) {
  const auto furnish = [&](World& world) {
    if (settings_.night) LightingOf(world) = Lighting::Night();
    // A framed subject is seen from the north, so the sun comes round to light its front.
    if (!view || exhibit.floor || !exhibit.cells.empty())
      LightingOf(world).sunDirection = {0.35F, -0.68F, -0.64F};
    build(world);
  };
  Engine engine({{exhibit.name, furnish}}, {.screen = size});
  engine.display.quality = settings_.quality;
  World& world = engine.GetWorld();
  AddCamera(world, view ? *view : Framing(SubjectBounds(world), size, exhibit.frames > 1 ? 1.3F : 1.04F));
  if (exhibit.floor) AddFloor(world);
  engine.Frame(0);
  Run(engine, exhibit.warmUp);

  std::vector<Bitmap> frames;
  for (int frame = 0; frame < exhibit.frames; ++frame) {
    if (frame > 0) Run(engine, exhibit.seconds / float(exhibit.frames));
    stats_ = display_.Draw(engine.GetWorld());
    frames.push_back(display_.Picture());
  }
  return frames;
}

void Photographer::Save(const std::string& name, const std::vector<Bitmap>& pictures, int columns) {
  const std::string path = settings_.folder + "/" + name + (settings_.night ? "-night.png" : ".png");
  WritePng(Sheet(pictures, std::max(std::min(columns, int(pictures.size())), 1)), path);
  std::printf("%-56s %4d calls %7d triangles %6.1f ms\n", path.c_str(), stats_.drawCalls, stats_.triangles,
              double(stats_.milliseconds));
  std::fflush(stdout);
}

}  // namespace lanista::gallery
