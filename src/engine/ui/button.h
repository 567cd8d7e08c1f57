#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace lanista {

struct ButtonStyle {
  struct Look {
    Fill fill{};
    // Multiplies and moves what is inside the button.
    Color content = kWhite;
    Vec2 shift{0};
  };

  Look normal{};
  Look hover = normal;
  Look pressed = hover;
  Look chosen = pressed;
  Look disabled = normal;
};

// A pressable plate around its children:
//   Button& buy = row.AddChild("BuyButton").Add<Button>(style, Layout{.padding = {14, 8}});
//   buy.Owner().AddChild().Add<Label>("Buy");
//   buy.onClick = [&shop] { shop.BuyButton(); };
class Button : public Control {
 public:
  explicit Button(const ButtonStyle& style = {}, const Layout& layout = {})
      : Control(layout), style_(style) {}

  void SetStyle(const ButtonStyle& style) { style_ = style; }
  // The open tab, the selected row. It looks chosen even while it cannot be pressed.
  bool IsChosen() const { return chosen_; }
  void SetChosen(bool chosen) { chosen_ = chosen; }

  std::function<void()> onClick;

 protected:
  void OnRelease(bool clicked) override;
  void Paint(Painter& painter) override;
  ContentLook LookOfContent() const override;
  const ButtonStyle::Look& CurrentLook() const;

 private:
  ButtonStyle style_;
  bool chosen_ = false;
};

}  // namespace lanista
