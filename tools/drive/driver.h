#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/engine.h"

namespace lanista {

class OffscreenDisplay;

using Json = nlohmann::ordered_json;

class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game, played by commands at a fixed 60 frames a second with no display (`lanista-drive --help` lists
// them):
//   Driver game({.seed = 7});
//   game.Do(R"(click StartGameButton
//              await shown ludusNameInputField)");
//   EXPECT_EQ(game.Text("moneyTxt"), "2000");
class Driver : public Engine {
 public:
  static constexpr float kFrameSeconds = 1.0F / 60;

  // Starts in the game's menu.
  explicit Driver(const Options& options = {});
  explicit Driver(std::vector<SceneDefinition> sceneList, const Options& options = {});
  ~Driver();

  // Runs one command a line. The first to fail throws a DriveError that names it.
  void Do(std::string_view script);
  // One command's answer, which says whether it failed. Reading it takes <nlohmann/json.hpp>.
  Json Answer(std::string_view line);
  // Whether a line is blank or a # comment.
  static bool IsRemark(std::string_view line);

  void Step(int frames = 1);
  void Wait(double seconds);

  // A thing is a tag or a name: `slave`, `slave#3` for the third, `traderPanel/TakeMoney` for one inside
  // another. These take the first shown match and else a hidden one; Get throws when there is neither.
  Object* Find(std::string_view thing) const;
  Object& Get(std::string_view thing) const;
  template <class T>
  T& Get(std::string_view thing) const {
    T* component = Get(thing).Get<T>();
    if (!component) throw DriveError(std::string(thing) + " is not that kind of thing");
    return *component;
  }
  Object& GetShown(std::string_view thing) const;
  bool IsShown(std::string_view thing) const;
  // What a widget says, or else the first widget inside it that says something.
  std::string Text(std::string_view widget) const;
  // What is wrong with the UI on screen now: cut, tiny or overlapping text, missing glyphs, small targets.
  std::vector<std::string> Audit() const;

  // The mouse, or with `touch` a finger. Each takes a frame.
  void MovePointer(Vec2 pixel);
  void PressPointer(Vec2 pixel);
  void ReleasePointer(Vec2 pixel);

  // Made on first use.
  OffscreenDisplay& Screen();

 private:
  void FeedPointer(PointerEvent::Kind kind, Vec2 pixel);

  std::unique_ptr<OffscreenDisplay> screen_;
};

}  // namespace lanista
