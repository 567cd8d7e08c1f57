/*
 * Asks SDL for the folder to save in and for the platform's name.
 */
#include "engine/platform/device_info.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace lanista {

std::string UserDataFolder(const char* application) {
  // SDL's string is the caller's to free; the result is a copy.
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", application), SDL_free);
  if (!path) throw std::runtime_error(std::string("there is no folder to save in (") + SDL_GetError() + ")");
  return path.get();
}

bool IsHandheld() {
  const std::string_view platform = SDL_GetPlatform();
  return platform == "Android" || platform == "iOS";
}

}  // namespace lanista
