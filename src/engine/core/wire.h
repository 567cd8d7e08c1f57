#pragma once

#include <cstddef>
#include <vector>

namespace lanista {

class Component;
class Object;

class WireBase {
 public:
  WireBase(Component* owner, const char* name);
  WireBase(const WireBase&) = delete;
  WireBase& operator=(const WireBase&) = delete;

 protected:
  ~WireBase() = default;

  [[noreturn]] void FailUnwired() const;
  // What has no name yet is named after the field that holds it, so scripts can find it.
  void LendName(Object& target) const;
  void LendName(Component& target) const;

  bool connected_ = false;

 private:
  friend class Component;

  const Component* owner_;
  const char* name_;
  const WireBase* next_;
};

// A component's reference to an object or component, which the scene must set:
//   Wire<Label> moneyTxt{this, "moneyTxt"};      hud.moneyTxt = label;
// One that is left unset stops the scene at build, with its name.
template <class T>
class Wire : public WireBase {
 public:
  using WireBase::WireBase;

  Wire& operator=(T& target) {
    target_ = &target;
    connected_ = true;
    LendName(target);
    return *this;
  }

  T* Get() const {
    if (!target_) FailUnwired();
    return target_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target_ = nullptr;
};

// The same for a list, which needs at least one entry.
template <class T>
class WireList : public WireBase {
 public:
  using WireBase::WireBase;

  T& Add(T& target) {
    targets_.push_back(&target);
    connected_ = true;
    return target;
  }

  T& operator[](size_t index) const { return *targets_.at(index); }
  T* const* data() const { return targets_.data(); }
  size_t size() const { return targets_.size(); }
  auto begin() const { return targets_.begin(); }
  auto end() const { return targets_.end(); }

 private:
  std::vector<T*> targets_;
};

}  // namespace lanista
