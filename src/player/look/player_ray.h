#pragma once

#include "engine/core/object.h"
#include "foundation/text/text.h"

namespace lanista {

class Gladiator;
class ItemInfo;
class Label;
class Outline;
struct Kind;

// How the player acts on the world: each frame it lights up what he looks at, shows its prompt and, on
// "interact", does what its kind says. The kinds are the table in kinds.cpp.
class PlayerRay : public Manager<PlayerRay> {
 public:
  static constexpr float kReach = 3;

  // The object whose collider the look ray hits now, if any.
  Object* Look() const;
  // The person that the last look found, if it found one.
  Object* PersonInSight() const;
  // Whether "interact" went down this frame with the player free to act on it.
  bool Interacts() const;
  // The big crosshair and a prompt, or the plain crosshair and none.
  static void Offer(Text prompt);
  static void Withdraw();

  void SignBoardClose();
  void DoorDelay() { doorDelay = false; }
  void NullSavedGladiator() { _savedGladiator = nullptr; }

  void OnFrame() override;

  Wire<Object> myCam{this, "myCam"};
  Wire<Label> itemInfoTxt{this, "itemInfoTxt"};
  // What the last look hit.
  Ref<Object> hit;
  Wire<Object> playerSleepInfoObj{this, "playerSleepInfoObj"};
  // The gladiator under the ray.
  Gladiator* _gladiator = nullptr;
  // The gladiator whose panel is open.
  Gladiator* _savedGladiator = nullptr;
  // While set, every door ignores "interact".
  bool doorDelay = false;

 private:
  void Regard(Object& thing);
  void RegardKind(const Kind& kind, Object& thing);
  void RegardGladiator();
  void RegardNothing();
  void ForgetKind();
  void SwitchOutline(Outline* outline);

  Ref<Outline> normalOutline_;
  Ref<ItemInfo> itemInfo_;
  // The kind of the last thing looked at, whose pop-up may still be up.
  bool offering_ = false;
};

}  // namespace lanista
