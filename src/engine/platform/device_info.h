#pragma once

#include <string>

namespace lanista {

// The application's own folder among the user's data, made if need be, with a trailing slash.
// Throws when there is none.
std::string UserDataFolder(const char* application);
// Whether this is a device that is played by touch alone.
bool IsHandheld();

}  // namespace lanista
