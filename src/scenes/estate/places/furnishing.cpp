/*
 * Small helpers that turn a site, a size and a drawing into scenery, doors, barriers and
 * world-space volumes. Colliders made here are raised by half their height, so that sizes count
 * from the ground.
 */
#include "scenes/estate/places/furnishing.h"

#include "engine/render/mesh_renderer.h"

namespace lanista::scenes {

void Put(const art::Site& site, Vec3 size, const Drawing& draw) {
  draw(site.Draw());
  site.Solid(size);
}

Object& Furnish(const art::Site& site, std::string name, Vec3 size, const Drawing& draw) {
  Object& object = site.Child(std::move(name));
  draw(art::Site(object).Draw());
  object.Add<Collider>(Shape::Box(size, {0, size.y / 2, 0}));
  return object;
}

Hinge HangDoor(const art::Site& site, std::string name, MeshPtr leaf, Vec2 size, float openYaw) {
  Object& door = site.Child("Hinge").AddChild(std::move(name));
  door.Add<MeshRenderer>(std::move(leaf));
  // The box starts at the hinge, so the leaf's mesh must have its hinge edge at x 0 too.
  door.Add<Collider>(Shape::Box({size, 0.12F}, {size / 2.F, 0}), ColliderRole::kMovable);
  return {&door, openYaw};
}

void AddSeeThroughBarrier(Object& parent, const Shape& shape) {
  Object& barrier = parent.AddChild("Barrier");
  barrier.SetLayer(Layer::kIgnoreRaycast);
  barrier.Add<Collider>(shape, ColliderRole::kMovable);
}

void SwingOpen(const DoubleDoor& door) {
  // Sets the angle outright, so a second call changes nothing.
  for (const Hinge& hinge : {door.left, door.right}) hinge.leaf->SetLocalRotation(Yaw(hinge.openYaw));
}

// Two opposite corners suffice only while the site is turned by quarter turns.
Bounds VolumeOn(const art::Site& site, Vec3 size) {
  Bounds volume;
  volume.Include(site.Spot(Flat(size) / -2.F).position);
  volume.Include(site.Spot(Flat(size) / 2.F + kUp * size.y).position);
  return volume;
}

Viewpoint ViewFrom(const art::Site& site, Vec3 from, Vec3 at) {
  return {site.Spot(from).position, site.Spot(at).position};
}

}  // namespace lanista::scenes
