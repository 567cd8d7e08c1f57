#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace lanista {

class Playback;
struct AnimatorGraph;
using GraphPtr = std::shared_ptr<const AnimatorGraph>;

// Plays a graph of clips on the first rig at or under its object, or on the object itself.
//   Animator& animator = gambler.Add<Animator>(art::GamblerGraph());
//   animator.OnEvent("DiceOpenEvent", [&] { rules.DiceOpenEvent(); });
//   animator.SetTrigger("dice");
// Disabling it freezes the pose. Hiding its object sends it back to the entry state but keeps the booleans,
// and it is shown again in the state they lead to.
class Animator : public Component {
 public:
  // Without a graph it only remembers its booleans.
  explicit Animator(GraphPtr graph = nullptr);
  ~Animator() override;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Acts at once, or never: a trigger that the present state cannot use, or that finds the animator
  // disabled, is dropped. On a hidden object its clip starts when the object is shown.
  void SetTrigger(std::string_view name);
  // Goes to a state by its name, whatever the transitions say.
  void Play(std::string_view state, float fadeSeconds = 0.2F);
  std::string_view StateName() const;

  void SetSpeed(float speed) { speed_ = speed; }
  // Ignores the time scale, so that it goes on while the game is paused.
  void UseRealTime() { realTime_ = true; }
  // How far ahead is what the clips act upon, such as a foe to lunge at. It changes only how they look.
  void SetGap(float metres) { gap_ = metres; }

  // Called exactly once each time a clip passes the event, however long the frame, on screen or off.
  void OnEvent(std::string name, std::function<void()> handler);
  // Receives the clips' free value whenever it may have changed.
  void OnValue(std::function<void(float)> handler) { onValue_ = std::move(handler); }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  struct Handler {
    std::string event;
    std::function<void()> call;
  };
  struct Target;

  void Fire(std::string_view event);
  float GaitRate();
  void Apply();

  std::vector<std::string> raised_;
  std::vector<Handler> handlers_;
  std::function<void(float)> onValue_;
  std::unique_ptr<Playback> playback_;
  std::unique_ptr<Target> target_;
  float speed_ = 1;
  float gap_ = 0;
  bool realTime_ = false;
  bool booleansChanged_ = false;
  bool fresh_ = true;
};

}  // namespace lanista
