#include "engine/engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lanista {

Engine::Engine(std::vector<SceneDefinition> sceneList, const Options& options)
    : store(options.saveFile), random(options.seed), scenes(std::move(sceneList)), audio_(options.audio) {
#ifdef __GLIBC__
  // A block this large gets pages of its own, which go back to the system when it is freed. Left alone, the
  // allocator raises the bar after the first such block is freed, and what loading frees stays in the heap.
  // A few megabytes free at the top of the heap stay, or each frame would give them back and fault them in.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
  display.screen = options.screen;
  display.touch = options.touch;
  scenes.Load(0);
  ChangeSceneIfAsked();
}

Engine::~Engine() = default;

void Engine::Frame(float realSeconds) {
  input.BeginFrame(realSeconds);
  world_->Step(realSeconds);
  store.Commit();
  ChangeSceneIfAsked();
}

void Engine::ChangeSceneIfAsked() {
  const SceneDefinition* scene = scenes.TakeRequest();
  if (!scene) return;
  // The old scene goes first: its managers must give up their `Instance` before the new ones take it.
  world_.reset();
  display.pointerCaptured = false;
  world_ = std::make_unique<World>(Services{store, random, input, display, scenes, audio_});
  sceneName_ = scene->name;
  scene->build(*world_);
  world_->Start();
#ifdef __GLIBC__
  // Building leaves the heap full of small holes; their pages go back to the system.
  malloc_trim(0);
#endif
}

}  // namespace lanista
