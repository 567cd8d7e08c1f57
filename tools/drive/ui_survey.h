#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_system.h"

namespace lanista {

// What an object's widget says, or else the first one shown inside it that says something.
std::string_view TextOf(const Object& object);
// Whether a press on it would be taken, by itself or by what it lies in.
bool IsPressable(const Widget& widget);

// The UI at one moment, as a player would find it.
class UiSurvey {
 public:
  explicit UiSurvey(World& world);

  // Leaves out what is off the screen, scrolled away or behind a panel.
  std::vector<PlacedWidget> Visible() const;
  // A pixel at which the pointer reaches the widget.
  std::optional<Vec2> FreePoint(const Widget& widget) const;
  // How the widget is clipped; empty when it is whole.
  std::string Clipping(const PlacedWidget& placed) const;
  std::vector<std::string> Problems() const;

 private:
  const PlacedWidget* Find(const Widget* widget) const;
  bool IsCovered(const PlacedWidget& placed, const Rect& part) const;
  bool IsVisible(const PlacedWidget& placed) const;
  std::string Spilling(const PlacedWidget& placed) const;
  std::string SmallTarget(const PlacedWidget& placed) const;
  std::string MissingGlyphs(const PlacedWidget& placed) const;
  std::string Overlapping(const PlacedWidget& placed) const;

  UiSystem& ui_;
  std::vector<PlacedWidget> placed_;
};

}  // namespace lanista
