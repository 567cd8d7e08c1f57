/*
 * Keeps the tree of objects and the two states that flow down it: whether a branch is shown, and
 * where it lies in the world. A setter changes the local value and marks the branch as moved, and
 * matrices are worked out only when read, parents first. Showing and hiding are pushed down at
 * once, flags before component hooks. An object owns its children and components, while Destroy
 * only queues it with the world.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include <glm/matrix.hpp>

#include "engine/core/world.h"

namespace lanista {
namespace {

Vec3 ScaleOf(const Mat4& matrix) {
  return {Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
}

}  // namespace

Object::Object(World& world, Object* parent, std::string name)
    : world_(world), parent_(parent), name_(std::move(name)), shown_(!parent || parent->shown_) {}

// Last made, first gone: what was built later may lean on what was there before.
Object::~Object() {
  while (!children_.empty()) {
    // Taken off the list before it dies, so its destructor does not find it among the children.
    const std::unique_ptr<Object> last = std::move(children_.back());
    children_.pop_back();
  }
  while (!components_.empty()) {
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

std::string Object::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + "/" + name_;
}

Object& Object::AddChild(std::string name) {
  return *children_.emplace_back(new Object(world_, this, std::move(name)));
}

Object& Object::AddChild(std::string name, Vec3 localPosition, float localYaw) {
  Object& child = AddChild(std::move(name));
  child.localPosition_ = localPosition;
  child.localRotation_ = Yaw(localYaw);
  return child;
}

void Object::SetParent(Object& parent) {
  // Checked before anything changes. An object counts as inside itself, so it cannot become its
  // own parent either.
  if (parent.IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const bool moves = &parent != parent_;
  // Keeps the size in the world: an object of world scale 2 under a parent of scale 4 gets a local
  // scale of 0.5.
  if (moves) localScale_ = ScaleOf(WorldMatrix()) / ScaleOf(parent.WorldMatrix());
  std::unique_ptr<Object> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  // Under the same parent it has only become the last of its siblings.
  if (!moves) return;
  // The setters below do nothing if the local value happens to stay the same, so the change of
  // parent has to mark the branch itself.
  MarkMoved();
  SetPosition(position);
  SetRotation(rotation);
  RefreshShown();
}

// Searches a child's whole branch before its next sibling, and does not test the object's own
// name. Null when nothing matches.
Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Object::Destroy() { world_.doomedObjects_.emplace_back(this); }

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshShown();
}

void Object::SetLocalPosition(Vec3 position) {
  if (localPosition_ == position) return;
  localPosition_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (localRotation_ == rotation) return;
  localRotation_ = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (localScale_ == scale) return;
  localScale_ = scale;
  MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
  if (moved_) {
    matrix_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_) {
      matrix_ = parent_->WorldMatrix() * matrix_;
      // The parent's rotation is fresh only because its WorldMatrix was called just above, so the
      // order matters.
      rotation_ = parent_->rotation_ * rotation_;
    }
    moved_ = false;
  }
  return matrix_;
}

Quat Object::Rotation() const {
  // Called for its side effect of bringing `rotation_` up to date.
  WorldMatrix();
  return rotation_;
}

void Object::SetPosition(Vec3 position) {
  // Most things that move hang under plain folders, which need no inverse.
  const bool plain = !parent_ || parent_->WorldMatrix() == Mat4(1);
  SetLocalPosition(plain ? position : TransformPoint(glm::inverse(parent_->WorldMatrix()), position));
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  // A point at the object's own position gives no direction, and the rotation stays.
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

void Object::Visit(const std::function<void(Object&)>& visit) const {
  visit(const_cast<Object&>(*this));
  // By index, with the size read each time, so children that the visitor adds are visited too.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
}

void Object::Adopt(Component* component, uint8_t hooks) {
  components_.emplace_back(component);
  component->owner_ = this;
  component->world_ = &world_;
  component->order_ = world_.nextOrder_++;
  component->hooks_ = hooks;
  // Comes last, since it may run hooks that use the owner and the world.
  component->RefreshLife();
}

std::unique_ptr<Object> Object::Detach() {
  // Needs a parent, whose list must hold this object. The caller takes over ownership.
  auto& siblings = parent_->children_;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// The whole branch is marked before any hook runs, so a hook sees its neighbours as they now are.
void Object::RefreshShown() {
  // Activating an object under a hidden parent ends here: it stays hidden and no hook runs.
  if (shown_ == (active_ && (!parent_ || parent_->shown_))) return;
  MarkShown();
  RefreshLife();
}

void Object::MarkShown() {
  shown_ = active_ && (!parent_ || parent_->shown_);
  for (const auto& child : children_) {
    // An inactive child is hidden whatever its parent does, so its branch is already right.
    if (child->active_) child->MarkShown();
  }
}

// By index: hooks may add components and children.
void Object::RefreshLife() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLife();
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->active_) children_[i]->RefreshLife();
  }
}

void Object::MarkMoved() {
  // Everything below a marked object is marked already, because reading a child's matrix refreshes
  // its parents first. Stopping here saves walking the branch again when an object moves several
  // times between reads.
  if (moved_) return;
  moved_ = true;
  for (const auto& component : components_) {
    if (component->hooks_ & kMoved) component->OnMoved();
  }
  for (const auto& child : children_) child->MarkMoved();
}

}  // namespace lanista
