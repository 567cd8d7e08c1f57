/*
 * The command line of the gallery: it turns the arguments into a Request, picks the exhibits whose
 * names start with the prefix, and either photographs them all into a folder or opens the first in
 * a window. Every failure travels as an exception to main, which prints it and returns 1.
 */
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/game_window.h"
#include "photographer.h"

namespace lanista::gallery {
namespace {

constexpr const char* kUsage =
    "usage: lanista-gallery OUTDIR [name-prefix] [--quality 0..5] [--size WxH] [--night]\n"
    "       lanista-gallery --window name-prefix [--touch]";

struct Request {
  Settings settings;
  std::string prefix;
  bool window = false;
};

Request Parse(const std::vector<std::string>& words) {
  Request request;
  Settings& settings = request.settings;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Steps on to the next word, so the loop doesn't read it again as an option. After the last
    // word it gives an empty text, from which sscanf reads no number, so a missing size or quality
    // ends in the usage message.
    const auto value = [&] { return ++i < words.size() ? words[i].c_str() : ""; };
    bool understood = true;
    if (word == "--night") {
      settings.night = true;
    } else if (word == "--touch") {
      settings.touch = true;
    } else if (word == "--window") {
      request.window = true;
      request.prefix = value();
    } else if (word == "--quality") {
      understood = std::sscanf(value(), "%d", &settings.quality) == 1;
    } else if (word == "--size") {
      Resolution& size = settings.size;
      understood =
          std::sscanf(value(), "%dx%d", &size.width, &size.height) == 2 && size.width > 0 && size.height > 0;
    } else {
      // The first plain word is the folder and the second the prefix: "out town" gives folder
      // "out" and prefix "town". A further plain word is refused because the prefix is already
      // taken.
      understood = !word.starts_with('-') && request.prefix.empty();
      (settings.folder.empty() ? settings.folder : request.prefix) = word;
    }
    if (!understood) throw std::runtime_error(kUsage);
  }
  if (settings.folder.empty() && !request.window) throw std::runtime_error(kUsage);
  return request;
}

void ShowInWindow(const Exhibit& exhibit, const Settings& settings) {
  // Exhibits made of cells or pictures have no build function, so there is no single scene to run.
  if (!exhibit.build) throw std::runtime_error(exhibit.name + " is a sheet, not a scene");
  GameWindow window(exhibit.name.c_str());
  // The staged engine is a temporary that lives until Run returns.
  window.Run(
      *Stage(exhibit, exhibit.build, exhibit.views.empty() ? nullptr : &exhibit.views.front(), settings));
}

void Serve(const Request& request) {
  Exhibits exhibits = Wing::AllExhibits();
  // An empty prefix keeps every exhibit. The list is already sorted, so the window shows the first
  // match by name.
  std::erase_if(exhibits, [&](const Exhibit& exhibit) { return !exhibit.name.starts_with(request.prefix); });
  if (exhibits.empty()) throw std::runtime_error("no exhibit's name starts with " + request.prefix);
  if (request.window) return ShowInWindow(exhibits.front(), request.settings);
  std::filesystem::create_directories(request.settings.folder);
  Photographer photographer(request.settings);
  for (const Exhibit& exhibit : exhibits) photographer.Shoot(exhibit);
}

}  // namespace
}  // namespace lanista::gallery

int main(int argc, char** argv) try {
  lanista::gallery::Serve(lanista::gallery::Parse({argv + 1, argv + argc}));
} catch (const std::exception& error) {
  std::fprintf(stderr, "lanista-gallery: %s\n", error.what());
  return 1;
}
