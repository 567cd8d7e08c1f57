/*
 * Links each wire into its owner's list, where unset ones can be found, and supplies their shared
 * error and naming.
 */
#include "engine/core/wire.h"

#include <stdexcept>

#include "engine/core/object.h"

namespace lanista {

WireBase::WireBase(Component* owner, const char* name) : owner_(owner), name_(name), next_(owner->wires_) {
  // Each wire goes to the front, so the list runs in reverse order of construction.
  owner->wires_ = this;
}

void WireBase::FailUnwired() const {
  throw std::logic_error(std::string(name_) + " of " + owner_->Owner().Path() +
                         " is used before it is wired");
}

void WireBase::LendName(Object& target) const {
  if (target.Name().empty()) target.SetName(name_);
}

void WireBase::LendName(Component& target) const { LendName(target.Owner()); }

}  // namespace lanista
