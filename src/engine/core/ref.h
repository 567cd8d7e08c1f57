#pragma once

#include <memory>

namespace lanista {

// The base of whatever a Ref can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() {
    if (alive_) *alive_ = false;
  }

 private:
  template <class>
  friend class Ref;

  const std::shared_ptr<bool>& Alive() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
  }

  mutable std::shared_ptr<bool> alive_;
};

// A pointer to an object or component that may be destroyed first. It then reads as none.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), alive_(target ? target->Alive() : nullptr) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace lanista
