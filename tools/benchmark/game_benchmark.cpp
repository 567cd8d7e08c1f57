#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_manager.h"
#include "drive/driver.h"
#include "engine/platform/offscreen_display.h"

// What the real game costs late on, at 800 x 500: all buildings, seven gladiators, thirty animals, and four
// against four in the arena.
namespace lanista {
namespace {

double MillisecondsOfAStep(Driver& game) {
  const auto start = std::chrono::steady_clock::now();
  game.Step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void StartFight() {
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  fights.SetAiTeamSize(4);
  fights.SetSecondAiTeamSize(4);
  fights.StartVs();
  ArenaManager::Instance->Watch();
}

void LaunchToMenu(benchmark::State& state) {
  for (auto _ : state) {
    Driver game;
    game.Step();
    game.Screen().Draw(game.GetWorld());
  }
}
BENCHMARK(LaunchToMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Up to its first picture. The menu takes a step first, as in the game, so that its settings apply.
void LoadEstate(benchmark::State& state) {
  Driver game;
  game.Step();
  game.Screen().Draw(game.GetWorld());
  for (auto _ : state) {
    game.scenes.Load(1);
    game.Step(2);
    game.Screen().Draw(game.GetWorld());
  }
}
BENCHMARK(LoadEstate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void GameStep(benchmark::State& state) {
  Driver game;
  game.Do("lategame");
  StartFight();
  const int commitsBefore = game.store.CommitCount();
  std::vector<double> milliseconds;
  for (auto _ : state) milliseconds.push_back(MillisecondsOfAStep(game));
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["disk_writes"] = game.store.CommitCount() - commitsBefore;
}
BENCHMARK(GameStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(90 * 60);

// A step and a picture at the lowest quality.
void Frame(benchmark::State& state, const char* place) {
  Driver game;
  game.Do("lategame");
  if (place) {
    game.Do(std::string("goto ") + place);
  } else {
    StartFight();
  }
  game.Wait(25);
  FrameStats stats = game.Screen().Draw(game.GetWorld());
  for (auto _ : state) {
    const double step = MillisecondsOfAStep(game);
    stats = game.Screen().DrawNext(game.GetWorld());
    state.SetIterationTime((step + stats.milliseconds) / 1000);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["triangles"] = stats.triangles;
  state.counters["calls"] = stats.drawCalls;
  state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
}

const bool kFramesRegistered = [] {
  for (const char* place : {"atArena", "atForum", "atSlaveMarket", "atSchool", "atFarm", "atTavern",
                            "atHarbour", "atCrypt", "atTownGate", static_cast<const char*>(nullptr)}) {
    benchmark::RegisterBenchmark((std::string("Frame/") + (place ? place : "fight")).c_str(), Frame, place)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(120);
  }
  return true;
}();

// From launch to the estate's first picture, for a player who continues at once. It comes last, so that the
// peaks above are the game's own and not those of compiling every shader at once. With an empty cache the
// graphics driver compiles every shader afresh, as on the first launch after installing; the warm run
// follows it and finds them all there.
void LaunchToEstate(benchmark::State& state, bool emptyShaderCache) {
  if (emptyShaderCache) {
    const std::filesystem::path cache = std::filesystem::temp_directory_path() / "lanista-benchmark-shaders";
    std::filesystem::remove_all(cache);
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
  }
  for (auto _ : state) {
    Driver game;
    game.Step();
    game.Screen().Draw(game.GetWorld());
    game.scenes.Load(1);
    game.Step(2);
    game.Screen().Draw(game.GetWorld());
  }
}
BENCHMARK_CAPTURE(LaunchToEstate, emptyShaderCache, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(LaunchToEstate, warm, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace lanista
