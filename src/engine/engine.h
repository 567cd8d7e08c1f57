#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/display_settings.h"
#include "engine/core/random.h"
#include "engine/core/scene_director.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/store/settings_store.h"

namespace lanista {

// The whole running game short of a window: the services and the current scene.
class Engine {
 public:
  struct Options {
    uint64_t seed = 1;
    // Empty keeps the store in memory.
    std::string saveFile{};
    Resolution screen{800, 500};
    bool touch = false;
    AudioDevice* audio = nullptr;
  };

  // Builds and starts scene 0.
  Engine(std::vector<SceneDefinition> scenes, const Options& options);
  ~Engine();

  // Steps the scene, commits what it stored, and changes scene if it asked to.
  void Frame(float realSeconds);

  World& GetWorld() const { return *world_; }
  const std::string& SceneName() const { return sceneName_; }

  SettingsStore store;
  Rng random;
  InputState input;
  DisplaySettings display;
  SceneDirector scenes;

 private:
  void ChangeSceneIfAsked();

  AudioDevice* audio_;
  std::unique_ptr<World> world_;
  std::string sceneName_;
};

}  // namespace lanista
