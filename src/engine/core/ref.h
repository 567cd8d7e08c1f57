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
  // Whether this points at an object known to be alive. Unlike Get, it reads nothing behind the pointers, so
  // a long run of such tests costs no misses of the cache: one that died at the same address had its own
  // mark of life, which this still holds.
  bool Is(const T& living) const { return target_ == &living && alive_ == living.alive_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace lanista
