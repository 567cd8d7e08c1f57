/*
 * Runs the game from text commands, a fixed step at a time. A script is cut into lines, each line
 * is matched to a command, and a failure comes back as an answer or, from a script, as an
 * exception. Commands find things by searching the object tree along a path, and pointer input
 * goes in as mouse or touch events followed by a frame.
 */
#include "drive/driver.h"

#include <charconv>
#include <cmath>

#include "drive/command.h"
#include "drive/ui_survey.h"
#include "engine/core/number_text.h"
#include "engine/platform/offscreen_display.h"
#include "scenes/scenes.h"

namespace lanista {
namespace {

// One id for move, press and release, so they belong to the same finger.
constexpr int64_t kFinger = 0;

// Resolves the path's first part among the objects within, then calls itself on the match for what
// follows the slash.
Object* Search(const Object& within, std::string_view path, bool shownOnly) {
  const size_t slash = path.find('/');
  std::string_view name = path.substr(0, slash);
  int wanted = 0;
  // In "slave#3" the number wanted is 3. It stays 0 when there is no "#", while "#0" or "#x" finds
  // nothing.
  if (const size_t hash = name.rfind('#'); hash != name.npos) {
    const auto [end, error] = std::from_chars(name.data() + hash + 1, name.data() + name.size(), wanted);
    if (error != std::errc() || end != name.data() + name.size() || wanted < 1) return nullptr;
    name = name.substr(0, hash);
  }
  // An empty name would match objects with an empty tag.
  if (name.empty()) return nullptr;

  Object* found = nullptr;
  int matches = 0;
  within.Visit([&](Object& object) {
    // The visit is not broken off after a find, so later objects must leave the result alone.
    if (found || &object == &within || (shownOnly && !object.IsShown())) return;
    if (object.Name() != name && object.Tag() != name) return;
    // Without a number each match is tried until one leads to a result: "a/b" passes over an `a`
    // that holds no `b`, but "a#2/b" looks in the second `a` alone.
    if (++matches != wanted && wanted != 0) return;
    found = slash == path.npos ? &object : Search(object, path.substr(slash + 1), shownOnly);
  });
  return found;
}

}  // namespace

Driver::Driver(const Options& options) : Driver(scenes::AllScenes(), options) {}

Driver::Driver(std::vector<SceneDefinition> sceneList, const Options& options)
    : Engine(std::move(sceneList), options) {}

Driver::~Driver() = default;

bool Driver::IsRemark(std::string_view line) {
  const std::string_view text = Arguments(line).Rest();
  return text.empty() || text[0] == '#';
}

Json Driver::Answer(std::string_view line) {
  try {
    Arguments arguments(line);
    const Command& command = CommandNamed(arguments.Word());
    Json answer{{"ok", true}};
    // Comes before the run, so a wrong number of words fails with nothing done.
    arguments.ExpectUsage(command.usage);
    command.run(*this, arguments, answer);
    return answer;
  } catch (const std::runtime_error& error) {
    // A logic error is the game's own fault, and must not pass for a command that could not be done.
    return {{"ok", false}, {"error", error.what()}};
  }
}

void Driver::Do(std::string_view script) {
  // Blank lines and remarks are counted too, so the number in an error is the line's place in the
  // script.
  for (int number = 1; !script.empty(); ++number) {
    const std::string_view line = script.substr(0, script.find('\n'));
    // The last line may have no line break, hence the bound.
    script.remove_prefix(std::min(line.size() + 1, script.size()));
    if (IsRemark(line)) continue;
    const Json answer = Answer(line);
    if (answer["ok"] == true) continue;
    throw DriveError("line " + Plain(number) + ", `" + std::string(Arguments(line).Rest()) +
                     "`: " + answer["error"].get<std::string>());
  }
}

void Driver::Step(int frames) {
  while (frames-- > 0) Frame(kFrameSeconds);
}

// Rounds to the nearest frame: 2.1 seconds are 126 frames, and less than half a frame is none.
void Driver::Wait(double seconds) { Step(int(std::lround(seconds / kFrameSeconds))); }

Object* Driver::Find(std::string_view thing) const {
  Object* shown = Search(GetWorld().Root(), thing, true);
  if (shown) return shown;
  // Counting hidden things too can land on a shown one, which already has a lower number.
  Object* any = Search(GetWorld().Root(), thing, false);
  // Say the first of two `x` is hidden and the second shown: "x#2" finds no second shown one, and
  // counting both lands on the one already called "x#1", so the answer is null.
  return any && !any->IsShown() ? any : nullptr;
}

Object& Driver::Get(std::string_view thing) const {
  Object* object = Find(thing);
  if (!object) throw DriveError("there is no " + std::string(thing) + " in " + SceneName());
  return *object;
}

Object& Driver::GetShown(std::string_view thing) const {
  Object& object = Get(thing);
  if (!object.IsShown()) throw DriveError(std::string(thing) + " is hidden");
  return object;
}

bool Driver::IsShown(std::string_view thing) const { return Get(thing).IsShown(); }

std::string Driver::Text(std::string_view widget) const { return std::string(TextOf(Get(widget))); }

std::vector<std::string> Driver::Audit() const { return UiSurvey(GetWorld()).Problems(); }

void Driver::FeedPointer(PointerEvent::Kind kind, Vec2 pixel) {
  if (display.touch) {
    input.FeedPointer({kind, kFinger, pixel});
  } else {
    input.FeedMousePosition(pixel);
    // The position goes in first, so the button changes at the new pixel. A move leaves the button
    // as it is.
    if (kind != PointerEvent::Kind::kMove) input.FeedKey(Key::kMouseLeft, kind == PointerEvent::Kind::kDown);
  }
  Step();
}

void Driver::MovePointer(Vec2 pixel) { FeedPointer(PointerEvent::Kind::kMove, pixel); }

void Driver::PressPointer(Vec2 pixel) { FeedPointer(PointerEvent::Kind::kDown, pixel); }

void Driver::ReleasePointer(Vec2 pixel) { FeedPointer(PointerEvent::Kind::kUp, pixel); }

OffscreenDisplay& Driver::Screen() {
  if (!screen_) screen_ = std::make_unique<OffscreenDisplay>();
  return *screen_;
}

}  // namespace lanista
