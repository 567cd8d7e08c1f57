/*
 * Finds the game's asset folder and lists a folder's files by ending, both through
 * std::filesystem.
 */
#include "engine/core/paths.h"

#include <algorithm>
#include <filesystem>

namespace lanista {

namespace fs = std::filesystem;

std::string AssetPath(std::string_view relative) {
  static const fs::path kAssets = [] {
    const fs::path binaries = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = binaries.parent_path() / "share" / "lanista";
    // The folder beside the binary wins, also when neither exists; the installed one is taken only
    // if it alone is there.
    return fs::exists(binaries / "assets") || !fs::exists(installed) ? binaries / "assets" : installed;
  }();
  return kAssets / relative;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().string().ends_with(ending)) files.push_back(entry.path());
  }
  // A directory iterator gives no fixed order, so sorting makes the list repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace lanista
