/*
 * Turns the arguments into a CommandLine, then either prints its answer or plays the game. Parse
 * prints nothing itself and throws on a bad option. Play opens the window and the audio device,
 * builds the engine from them and lets the window run it. A std::exception that escapes either one
 * ends in main's handler, which prints it to stderr and returns 1.
 */
#include <cstdio>
#include <random>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/platform/device_info.h"
#include "engine/platform/game_window.h"
#include "scenes/scenes.h"

namespace lanista {
namespace {

constexpr const char* kHelp = R"(Usage: lanista [OPTION]...
Run a gladiator school in ancient Rome.

  --touch       use the phone's controls, with the mouse as a finger
  --save FILE   keep the game in FILE instead of the user's data folder
  --help        show this text
  --version     show the version)";

struct CommandLine {
  bool touch = IsHandheld();
  std::string saveFile;
  // What to print instead of playing.
  const char* answer = nullptr;
};

CommandLine Parse(const std::vector<std::string>& words) {
  CommandLine line;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "--touch") {
      line.touch = true;
    } else if (*word == "--save") {
      // Steps onto the file name, so the loop's own increment then moves past it. The end is
      // tested first because it can't be dereferenced.
      if (++word == words.end() || word->empty()) throw std::runtime_error("--save needs a file name");
      line.saveFile = *word;
    } else if (*word == "--help") {
      // Parsing goes on, so a bad word after this one still throws.
      line.answer = kHelp;
    } else if (*word == "--version") {
      line.answer = "Lanista " LANISTA_VERSION;
    } else {
      throw std::runtime_error("unknown option " + *word + " (try --help)");
    }
  }
  return line;
}

void Play(const CommandLine& line) {
  GameWindow window("Lanista");
  const std::unique_ptr<AudioDevice> audio = AudioDevice::Open();
  // The engine gets a bare pointer to the audio device. Locals are destroyed in reverse order, so
  // the device must be declared first to outlive it.
  Engine engine(scenes::AllScenes(),
                {.seed = std::random_device{}(),
                 .saveFile = line.saveFile.empty() ? UserDataFolder("lanista") + "save.db" : line.saveFile,
                 .screen = window.Size(),
                 .touch = line.touch,
                 .audio = audio.get()});
  window.Run(engine);
}

}  // namespace
}  // namespace lanista

int main(int argc, char** argv) try {
  const lanista::CommandLine line = lanista::Parse({argv + 1, argv + argc});
  if (line.answer) {
    std::puts(line.answer);
  } else {
    lanista::Play(line);
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "lanista: %s\n", error.what());
  return 1;
}
