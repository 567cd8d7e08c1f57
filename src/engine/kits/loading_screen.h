#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace lanista {

class Slider;

// Sits on a hidden, full-screen panel. It shows the panel, fills the bar and then changes the scene.
class LoadingScreen : public Component {
 public:
  // A second call while it is loading does nothing.
  void LoadScene(int index);

  void OnFrame() override;

  Wire<Slider> bar{this, "loadingBar"};
  // Work that the next scene would otherwise do all at once, such as making its art. One is run each frame.
  std::vector<std::function<void()>> preparations;

 private:
  std::optional<int> scene_;
  size_t prepared_ = 0;
  float progress_ = 0;
};

}  // namespace lanista
