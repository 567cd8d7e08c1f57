#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"

// Each file in this folder registers the exhibits of one field of art:
//
//   const Wing kTown([](Exhibits& all) {
//     all.push_back({.name = "town-forum", .build = BuildForum,
//                    .views = {{"north", {0, 1.7F, -55}, {0, 2, -40}}}});
//     all.push_back({.name = "clip-walk", .build = BuildWalker, .floor = true, .frames = 8, .seconds = 1});
//     all.push_back({.name = "gear-helmets", .cells = MeshCells(helmets)});
//   });
namespace lanista::gallery {

struct View {
  std::string name;
  Vec3 from{0};
  Vec3 at{0};
  float fieldOfView = 60;
};

using Build = std::function<void(World&)>;

struct Exhibit {
  std::string name;
  // The gallery adds the camera. Lighting is the day's, or the night's on request, unless this changes it.
  Build build{};
  // One picture each, NAME-VIEW.png. With none, the scene's own camera is used, or the subject is framed from
  // its front (+Z).
  std::vector<View> views{};
  // Stands the subject on sand.
  bool floor = false;
  // Seconds that the scene runs before the first picture.
  float warmUp = 0;
  // With more than one, each picture is a strip of frames spread over `seconds`.
  int frames = 1;
  float seconds = 1;
  // In place of `build`: one sheet with a small scene in each cell, or with `frames` a strip in each row.
  // They are seen from the first view, or else framed.
  std::vector<Build> cells{};
  // In place of any scene: flat pictures, laid out on one sheet.
  std::function<std::vector<BitmapPtr>()> pictures{};
};

using Exhibits = std::vector<Exhibit>;

// A cell for each mesh.
std::vector<Build> MeshCells(const std::vector<MeshPtr>& meshes);

class Wing {
 public:
  explicit Wing(void (*list)(Exhibits&));

  static Exhibits AllExhibits();
};

}  // namespace lanista::gallery
