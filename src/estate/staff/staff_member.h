#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace lanista {

class Walker;

// One of the six who work for the school only while they are under contract.
class StaffMember : public Component {
 public:
  static constexpr int kContractNights = 3;

  // His contract has begun, or has run out.
  virtual void Employee() = 0;
  virtual void Fired() = 0;
  // One who is neither is busy.
  virtual bool IsIdle() const = 0;
  virtual bool IsForHire() const = 0;

  void SignContract();
  // Lets him go after the last night.
  void CountNight();

 protected:
  // The kind begins his stored keys.
  explicit StaffMember(std::string_view kind);

  bool IsUnderContract() const;
  bool HasContractEnded() const;

 private:
  std::string contractKey_;
  std::string nightsKey_;
};

// Each kind has states of its own, among them NoWork and Idle.
template <class State, class Base = StaffMember>
class Staff : public Base {
 public:
  void Employee() override { myEnum = State::Idle; }
  void Fired() override { myEnum = State::NoWork; }
  bool IsIdle() const final { return myEnum == State::Idle; }
  bool IsForHire() const final { return myEnum == State::NoWork; }

  State myEnum = State::NoWork;

 protected:
  using Base::Base;
};

// One who walks to his work, and stands under a marker while he is for hire.
class Workman : public StaffMember {
 public:
  void OnFirstFrame() override;
  void OnFrame() final;

  Placement idlePos;
  Wire<Walker> walker{this, "walker"};
  Wire<Object> hireMarker{this, "hireMarker"};
  // He stands still while it is open.
  Wire<Object> panel{this, "panel"};

 protected:
  using StaffMember::StaffMember;

  // Each frame while he is hired.
  virtual void GoAboutWork() = 0;
  // Sends him on his way, and tells whether he stands there already.
  bool HeadFor(const Placement& spot);
};

enum class MediscusEnum { Idle, NoWork };

// The medic. His healing is his panel's.
class Mediscus : public Staff<MediscusEnum> {
 public:
  Mediscus() : Staff("mediscus") {}

  void OnFirstFrame() override;
};

}  // namespace lanista
