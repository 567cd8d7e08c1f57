/*
 * Lets a driver work widgets by name and report on them. Click, hover and slide share one path:
 * BringIntoView() runs frames until the widget rests, AimAt() takes a fresh survey to find a point
 * that reaches it, and then the pointer events are sent. A step that can't be done throws a
 * DriveError saying why. The listing and the audit write into the answer instead.
 */
#include "drive/command.h"
#include "drive/ui_survey.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"

namespace lanista {
namespace {

constexpr int kLongestEntrance = 60;

UiSystem& UiOf(Driver& driver) { return driver.GetWorld().GetSystem<UiSystem>(); }

Widget& ShownWidget(Driver& driver, std::string_view name) {
  Widget* widget = driver.GetShown(name).Get<Widget>();
  if (!widget) throw DriveError(std::string(name) + " is not a widget");
  return *widget;
}

// As a player would: scrolls to the widget, and lets it finish sliding or fading in.
Widget& BringIntoView(Driver& driver, std::string_view name) {
  // The widget is looked up again by name after a step, as the frame may have replaced it. After
  // 60 frames it is returned even if it still moves.
  for (int frame = 0; frame < kLongestEntrance; ++frame) {
    Widget& widget = ShownWidget(driver, name);
    for (Object* above = widget.Owner().Parent(); above; above = above->Parent()) {
      if (ScrollArea* area = above->Get<ScrollArea>()) area->Reveal(widget);
    }
    const Rect before = widget.ScreenRect();
    driver.Step();
    // An empty rectangle is not taken for rest, since a widget without a place yet would seem to
    // stand still. A centre going from 400 to 403 px means another round; from 400 to 400.3 ends
    // the wait.
    if (before != Rect{} &&
        glm::distance(ShownWidget(driver, name).ScreenRect().Center(), before.Center()) < 0.5F)
      break;
  }
  return ShownWidget(driver, name);
}

Vec2 AimAt(Driver& driver, Widget& widget) {
  const std::string& name = widget.Owner().Name();
  if (driver.display.pointerCaptured && !driver.display.touch)
    throw DriveError(name + " is out of reach: the mouse is held for looking around");
  const UiSurvey survey(driver.GetWorld());
  if (const std::optional<Vec2> point = survey.FreePoint(widget)) return *point;
  // With no free point, whatever lies at the centre gets the blame. Nothing there, or merely
  // something that contains the widget, means that it is not covered but out of sight.
  const Widget* cover = UiOf(driver).WidgetAt(widget.ScreenRect().Center());
  if (!cover || widget.Owner().IsInside(cover->Owner()))
    throw DriveError(name + " is out of sight or takes no pointer");
  throw DriveError(name + " is covered by " + cover->Owner().Path());
}

Vec2 AimToPress(Driver& driver, Widget& widget) {
  if (!IsPressable(widget)) throw DriveError(widget.Owner().Name() + " is not pressable");
  return AimAt(driver, widget);
}

void Click(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const Vec2 point = AimToPress(driver, BringIntoView(driver, arguments.Word()));
  driver.PressPointer(point);
  driver.ReleasePointer(point);
  driver.Step();
}

void Hover(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const Vec2 point = AimAt(driver, BringIntoView(driver, arguments.Word()));
  // A finger can only hover by staying down.
  driver.display.touch ? driver.PressPointer(point) : driver.MovePointer(point);
}

void Slide(Driver& driver, Arguments& arguments, Json& answer) {
  const std::string_view name = arguments.Word();
  const float value = arguments.Number();
  // Held by a Ref and tested again before the answer, because releasing the pointer may do away
  // with the slider.
  const Ref<Slider> slider = dynamic_cast<Slider*>(&BringIntoView(driver, name));
  if (!slider) throw DriveError(std::string(name) + " is not a slider");
  // Has to come before the lookup below, which is not checked: a slider that isn't placed has no
  // free point and throws here.
  const Vec2 free = AimToPress(driver, *slider);

  const UiTransform transform = UiOf(driver).Find(*slider)->transform;
  const Vec2 handle = transform(slider->PointOf(slider->Value()));
  const Vec2 to = transform(slider->PointOf(value));
  // Grabs the handle if the slider itself is hit there, or else the free point found above.
  driver.PressPointer(UiOf(driver).WidgetAt(handle) == slider ? handle : free);
  driver.MovePointer(to);
  driver.ReleasePointer(to);
  if (slider) answer["value"] = ToJson(slider->Value());
}

void ListWidgets(Driver& driver, Arguments& /*arguments*/, Json& answer) {
  const UiSurvey survey(driver.GetWorld());
  Json& list = answer["widgets"] = Json::array();
  for (const PlacedWidget& placed : survey.Visible()) {
    Widget& widget = *placed.widget;
    // A widget that listens for the pointer is listed with the text found inside it, so a button
    // shows its label's words.
    const bool worked = widget.Owner().Get<PointerListener>() != nullptr;
    const std::string_view text = worked ? TextOf(widget.Owner()) : widget.Caption();
    if (widget.Owner().Name().empty() && text.empty() && !worked) continue;
    const glm::ivec4 rect(glm::round(Vec4(placed.bounds.position, placed.bounds.size)));
    // The free point is searched for last, and just for widgets that pass the two cheaper tests.
    list.push_back({{"name", widget.Owner().Name()},
                    {"text", text},
                    {"rect", {rect.x, rect.y, rect.z, rect.w}},
                    {"pressable", worked && IsPressable(widget) && survey.FreePoint(widget)},
                    {"clipped", !survey.Clipping(placed).empty()}});
  }
}

void Audit(Driver& driver, Arguments& /*arguments*/, Json& answer) { answer["problems"] = driver.Audit(); }

}  // namespace

std::vector<Command> WidgetCommands() {
  // The words in capitals are the arguments, in the order the functions read them.
  return {{"click WIDGET", "presses it with the pointer, scrolling to it first", Click},
          {"hover WIDGET", "rests the pointer on it", Hover},
          {"slide WIDGET VALUE", "drags a slider", Slide},
          {"ui", "lists the widgets in sight; a rect is x, y, width and height in pixels", ListWidgets},
          {"audit", "lists clipped or overlapping text, missing glyphs and small targets", Audit}};
}

}  // namespace lanista
