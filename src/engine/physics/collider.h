#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/physics/shape.h"

namespace lanista {

struct ColliderProxy;

enum class ColliderRole : uint8_t {
  // Ground and obstacles make the navigation mesh, hidden ones too: no path crosses a building site.
  // Agents walk on ground (floors, steps, ramps) and around obstacles.
  kGround,
  kObstacle,
  // Solid, but left out of the navigation mesh: doors, loose props, things that are only looked at.
  kMovable,
  // People and animals. As kMovable, but bodies and ragdolls pass through them.
  kCharacter,
  // Stops nothing. It reports what enters it, except the scenery it was built among, which only a trigger
  // on a rigid body notices.
  kTrigger,
};

// A shape that follows its object and has its tag and layer. An object can have several.
//   floor.Add<Collider>(Shape::Box({20, 1, 20}, {0, -0.5F, 0}), ColliderRole::kGround);
//   column.Add<Collider>(Shape::Cylinder(0.3F, 4, {0, 2, 0}));
//   guard.Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
class Collider : public Component {
 public:
  explicit Collider(Shape shape, ColliderRole role = ColliderRole::kObstacle);
  ~Collider() override;

  const Shape& GetShape() const { return shape_; }
  ColliderRole Role() const { return role_; }
  bool IsTrigger() const { return role_ == ColliderRole::kTrigger; }
  const std::string& Tag() const { return Owner().Tag(); }
  // The shape where it stands now, at its object's scale. A mesh's `size` is the scale of its points.
  Shape WorldShape() const;
  Bounds WorldBounds() const { return WorldShape().GetBounds(); }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnMoved() override;

 private:
  friend class RigidBody;

  // Enters the scene afresh, after a change to what it is or what carries it.
  void Refresh();

  Shape shape_;
  ColliderRole role_;
  std::unique_ptr<ColliderProxy> proxy_;
};

}  // namespace lanista
