#pragma once

#include <string>
#include <utility>

#include "drive/driver.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace lanista {

// An empty scene under a driver, for tests that put widgets in it.
class UiStage : public Driver {
 public:
  explicit UiStage(const Options& options = {}) : Driver({{"Stage", [](World&) {}}}, options) {}

  template <class T, class... Args>
  T& Put(Component* parent, std::string name, Args&&... args) {
    return (parent ? parent->Owner() : GetWorld().Root())
        .AddChild(std::move(name))
        .Add<T>(std::forward<Args>(args)...);
  }

  UiSystem& Ui() { return GetWorld().GetSystem<UiSystem>(); }

  void Touch(PointerEvent::Kind kind, int64_t finger, Vec2 pixel) {
    input.FeedPointer({kind, finger, pixel});
  }

  // The error of a command, or nothing when it succeeds.
  std::string ErrorOf(std::string_view command) {
    try {
      Do(command);
      return {};
    } catch (const DriveError& error) {
      return error.what();
    }
  }
};

inline Layout At(float x, float y, float width, float height) {
  return {.size = {width, height}, .anchor = anchor::kTopLeft, .offset = {x, y}};
}

}  // namespace lanista
