/*
 * Checks conditions on the running game, at once or frame by frame until they hold. Both commands
 * go through one function that reads a condition and gives a complaint, empty when the condition
 * holds. That function takes its arguments by value, so the same words can be read again on the
 * next frame.
 */
#include <compare>

#include "drive/command.h"

namespace lanista {
namespace {

// Five minutes of frames at 60 a second, 18000 in all.
constexpr int kLongestAwait = 300 * 60;

// For an unordered pair "!=" is the one relation that holds.
bool Holds(std::partial_ordering order, std::string_view relation) {
  const std::pair<std::string_view, bool> relations[] = {
      {"==", std::is_eq(order)},   {"!=", std::is_neq(order)}, {"<", std::is_lt(order)},
      {"<=", std::is_lteq(order)}, {">", std::is_gt(order)},   {">=", std::is_gteq(order)}};
  for (const auto& [name, holds] : relations) {
    if (name == relation) return holds;
  }
  throw DriveError("the relation is ==, !=, <, <=, > or >=");
}

// An absent key equals only the word null.
std::partial_ordering Compare(const StoredValue* stored, std::string_view wanted) {
  // With no stored value, "== null" holds and "== 5" does not, while "!= 5" does. A stored text
  // that reads null is unordered too, so it does not equal the word.
  if (!stored || wanted == "null")
    return !stored && wanted == "null" ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
  // Texts compare character by character, so a stored "10" is less than "9".
  if (const std::string* text = std::get_if<std::string>(stored)) return *text <=> wanted;
  const float number = stored->index() == 0 ? float(std::get<int>(*stored)) : std::get<float>(*stored);
  return number <=> Arguments(wanted).Number();
}

// How things differ from the condition; empty when it holds.
std::string Complaint(Driver& driver, Arguments condition) {
  const std::string_view kind = condition.Word();
  if (kind == "tidy") {
    const std::vector<std::string> problems = driver.Audit();
    return problems.empty() ? "" : ToLine(problems);
  }
  const std::string subject(condition.Word());
  if (kind == "scene") return driver.SceneName() == subject ? "" : "the scene is " + driver.SceneName();
  if (kind == "stored") {
    const StoredValue* stored = driver.store.Find(subject);
    // Read before the call below, because Rest empties the same arguments.
    const std::string_view relation = condition.Word();
    return Holds(Compare(stored, condition.Rest()), relation) ? ""
                                                              : subject + " is " + ToLine(ToJson(stored));
  }
  if (kind != "shown" && kind != "hidden" && kind != "text")
    throw DriveError("there is no condition " + std::string(kind));

  const Object* object = driver.Find(subject);
  if (!object) return "there is no " + subject;
  // A mismatch is shown when "hidden" was asked, or hidden when "shown" or "text" was. So a text
  // condition fails on a hidden widget whatever it says.
  if (object->IsShown() == (kind == "hidden"))
    return subject + (object->IsShown() ? " is shown" : " is hidden");
  if (kind != "text" || driver.Text(subject) == condition.Rest()) return "";
  return subject + " says " + ToLine(driver.Text(subject));
}

void Expect(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  if (const std::string complaint = Complaint(driver, arguments); !complaint.empty())
    throw DriveError(complaint);
}

void Await(Driver& driver, Arguments& arguments, Json& answer) {
  int frames = 0;
  // The condition is tested before each step, so one that already holds costs no frame and answers
  // 0 seconds. An unknown condition throws on the first test.
  for (; frames < kLongestAwait && !Complaint(driver, arguments).empty(); ++frames) driver.Step();
  // Tests once more, which turns a wait that ran out into a failure with the latest complaint.
  Expect(driver, arguments, answer);
  answer["seconds"] = ToJson(float(frames) * Driver::kFrameSeconds);
}

}  // namespace

std::vector<Command> CheckCommands() {
  return {{"expect CONDITION...",
           "fails unless: shown THING, hidden THING, text WIDGET TEXT, scene NAME,\n"
           "stored KEY ==|!=|<|<=|>|>= VALUE (null when absent), or tidy (an empty audit)",
           Expect},
          {"await CONDITION...", "runs until the condition holds, five minutes at most", Await}};
}

}  // namespace lanista
