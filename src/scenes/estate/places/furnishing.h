#pragma once

#include <string>

#include "art/town/site.h"
#include "engine/physics/collider.h"
#include "scenes/estate/places/marks.h"

// What the school, the markets, the farm and the tavern share in setting out their things.
namespace lanista::scenes {

using Drawing = std::function<void(const art::Pen&)>;

// Solid scenery: a drawing and a box of that size, both standing on the site.
void Put(const art::Site& site, Vec3 size, const Drawing& draw);
// The same as an object of its own, which can take a tag and an outline.
Object& Furnish(const art::Site& site, std::string name, Vec3 size, const Drawing& draw);
// Hangs a leaf that reaches along +X from the site. A negative `openYaw` opens it toward +Z.
Hinge HangDoor(const art::Site& site, std::string name, MeshPtr leaf, Vec2 size, float openYaw);
// Stops bodies but not the look ray.
void AddSeeThroughBarrier(Object& parent, const Shape& shape);
void SwingOpen(const DoubleDoor& door);
// The world's box around a volume that stands on the site.
Bounds VolumeOn(const art::Site& site, Vec3 size);
Viewpoint ViewFrom(const art::Site& site, Vec3 from, Vec3 at);

}  // namespace lanista::scenes
