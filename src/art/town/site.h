#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/kit/palette.h"
#include "art/kit/pen.h"
#include "engine/core/object.h"

namespace lanista::art {

// What footsteps sound like. A floor's collider is tagged "dirt", "wood" or "stone".
enum class Ground : uint8_t { kDirt, kWood, kStone };

// A spot to build scenery on. Like a pen it is a small value, and every copy builds under the same object.
// What is drawn gathers into one still mesh for each few metres of ground, so a whole place needs one site.
//   const Site site(place);
//   Column(site.At({4, 0, 2}), 3.5F);
//   site.Draw(kTimber).Block({2, 1, 1}, 0.03F);
//   site.Solid({2, 1, 1});
// Everything in the kit stands on its site and faces +Z.
class Site {
 public:
  // Starts at the object's own origin. Nothing more may be drawn once the scene has been rendered.
  explicit Site(Object& root);

  Site At(Vec3 offset) const { return At(offset, 0); }
  Site At(Vec3 offset, float yaw) const;
  Site At(Placement placement) const { return At(placement.position, placement.yaw); }
  Site Turned(float yaw) const { return At(Vec3(0), yaw); }
  // Midway between two points, with +X running from the first to the second.
  Site Between(Vec3 from, Vec3 to) const;

  // What is drawn from here on goes into this spot's mesh however far it reaches, and so is never seen in
  // part.
  Site Whole() const;

  // A pen for scenery: shapes darken toward the ground, and small ones are not drawn from afar.
  Pen Draw(Color color = kWhite) const;
  // The same for what lies flat and casts no shadow.
  Pen DrawGround(Color color) const;

  // The same for what shines by night and is gone by day, such as lamplight in a window.
  Pen DrawNightGlow(Color color) const;

  // An unseen box that stands on the site and stops walkers.
  Object& Solid(Vec3 size) const;
  // An unseen slab to walk on, with its top at the site.
  Object& Floor(Vec2 size, Ground ground) const;
  // A flame with its light, one of the `NightLights`. At scale 1 it is a torch's.
  Object& Fire(float scale = 1, float range = 9) const;
  // An object of its own here, for what moves, hides or is looked at. Build on it with `Site(object)`.
  Object& Child(std::string name) const;

  // A spot given from here, in the world's coordinates.
  Placement Spot(Vec3 offset = Vec3(0), float yaw = 0) const;
  // A generator that is always the same for this spot.
  Rng Dice() const;

 private:
  struct Plot;
  enum class Sheet : uint8_t { kScenery, kGround, kNightGlow };

  Pen PenFor(Sheet sheet) const;

  std::shared_ptr<Plot> plot_;
  Placement placement_;
  // The spot whose mesh is drawn into, when it is not the site's own.
  std::optional<Vec3> anchor_;
};

// The fires and lit windows under `root`: show and hide them with the hour.
std::vector<Object*> NightLights(const Object& root);

}  // namespace lanista::art
