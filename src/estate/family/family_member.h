#pragma once

#include "engine/core/object.h"

namespace lanista {

class Animator;
class Button;
class Collider;
class FamiliyStats;
class HeadLook;
class Walker;

// One of the five, alive for as long as there is health. Death is not stored: it follows again from the
// health that is loaded.
class FamilyMember : public Component {
 public:
  void OnFrame() override;

  bool dead = false;
  Wire<FamiliyStats> stats{this, "stats"};
  Wire<Animator> myAnim{this, "myAnim"};
  Wire<HeadLook> headLook{this, "headLook"};
  Wire<Collider> normalCollider{this, "normalCollider"};
  Wire<Collider> deadCollider{this, "deadCollider"};

 protected:
  virtual void Die();
};

// One who walks between a place of rest and a place of work, and stands still while his panel is open.
class FamilyWorker : public FamilyMember {
 public:
  bool IsWorking() const { return working_; }

  void OnFrame() override;

  Wire<Walker> walker{this, "walker"};
  Placement idlePos;
  Wire<Object> panel{this, "panel"};
  Wire<Button> startWorkBtn{this, "startWorkBtn"};
  Wire<Button> stopWorkBtn{this, "stopWorkBtn"};
  Wire<Button> takeBtn{this, "takeBtn"};

 protected:
  // How near to each place counts as being there.
  struct Distances {
    float rest;
    float work;
  };

  explicit FamilyWorker(Distances distances) : distances_(distances) {}

  // Warns when his happiness is not above this.
  bool IsRested(float happiness) const;
  void Tire(int least, int most);
  void BeginWork();
  void EndWork();
  // For when WorkPlace has changed.
  void MoveOn() { arrived_ = false; }
  bool IsResting() const { return !dead && !working_ && arrived_; }
  void Die() override;

  virtual Placement WorkPlace() const = 0;
  virtual void OnReachedWork() = 0;
  // Puts the tools away and drops any step that is still to come.
  virtual void FinishWork() = 0;
  virtual void RefreshPanel() = 0;

 private:
  void Approach();

  Distances distances_;
  bool working_ = false;
  bool arrived_ = false;
};

}  // namespace lanista
