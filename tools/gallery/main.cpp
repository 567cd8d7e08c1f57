#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "photographer.h"

namespace lanista::gallery {
namespace {

constexpr const char* kUsage =
    "usage: lanista-gallery OUTDIR [name-prefix] [--quality 0..5] [--size WxH] [--night]";

struct Request {
  Photographer::Settings settings;
  std::string prefix;
};

Request Parse(const std::vector<std::string>& words) {
  Request request;
  Photographer::Settings& settings = request.settings;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const auto value = [&] { return ++i < words.size() ? words[i].c_str() : ""; };
    bool understood = true;
    if (word == "--night") {
      settings.night = true;
    } else if (word == "--quality") {
      understood = std::sscanf(value(), "%d", &settings.quality) == 1;
    } else if (word == "--size") {
      Resolution& size = settings.size;
      understood =
          std::sscanf(value(), "%dx%d", &size.width, &size.height) == 2 && size.width > 0 && size.height > 0;
    } else {
      understood = !word.starts_with('-') && request.prefix.empty();
      (settings.folder.empty() ? settings.folder : request.prefix) = word;
    }
    if (!understood) throw std::runtime_error(kUsage);
  }
  if (settings.folder.empty()) throw std::runtime_error(kUsage);
  return request;
}

void Run(const Request& request) {
  Exhibits exhibits = Wing::AllExhibits();
  std::erase_if(exhibits, [&](const Exhibit& exhibit) { return !exhibit.name.starts_with(request.prefix); });
  if (exhibits.empty()) throw std::runtime_error("no exhibit's name starts with " + request.prefix);
  std::filesystem::create_directories(request.settings.folder);
  Photographer photographer(request.settings);
  for (const Exhibit& exhibit : exhibits) photographer.Shoot(exhibit);
}

}  // namespace
}  // namespace lanista::gallery

int main(int argc, char** argv) try {
  lanista::gallery::Run(lanista::gallery::Parse({argv + 1, argv + argc}));
} catch (const std::exception& error) {
  std::fprintf(stderr, "lanista-gallery: %s\n", error.what());
  return 1;
}
