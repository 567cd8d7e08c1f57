#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanista {

// A file or folder of the game's assets, which lie beside the binary or, once installed, in ../share/lanista.
std::string AssetPath(std::string_view relative);
// The files in a folder that have this ending, by name.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending);

}  // namespace lanista
