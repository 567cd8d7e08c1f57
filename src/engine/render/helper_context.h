#pragma once

#include <functional>
#include <memory>

namespace lanista {

// A graphics context of its own for a helper thread. It is made current there, and released there once
// done with, current or not; the window it draws to is dropped on the thread that made it.
struct HelperContext {
  std::function<bool()> makeCurrent;
  std::function<void()> release;
  std::shared_ptr<void> owner;
};

}  // namespace lanista
