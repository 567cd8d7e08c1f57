/*
 * Builds a window as a column of banner, meander and body, with a rim and an optional close button
 * floating over it, and also makes scrims and section headings. Children follow the order in which
 * they are added, so the calls must keep theirs.
 */
#include "art/pictures/ornaments.h"
#include "art/ui/blocks.h"
#include "art/ui/meander.h"

namespace lanista::art {
namespace {

using namespace theme;

constexpr Vec2 kLargestWindow{792, 494};
// A window that asks for less has no room for laurels beside its title.
constexpr float kUsualLeastWidth = 280;
constexpr float kRimWidth = 4;
constexpr float kBannerHeight = 42;
constexpr Fill kBanner{.color = Rgb(0x8E2C21), .bottom = Rgb(0x581912)};

// The side padding of 52 keeps the title clear of the close button, which takes 16 + 36 at the
// right; having it on both sides keeps the title centred.
Node<Label> AddBanner(const Pane& frame, const Caption& title, bool wreathed) {
  const Box banner =
      frame.Row(10).Height(kBannerHeight).Pad({52, 0}).Content(anchor::kCenter).Filled(kBanner);
  if (wreathed) banner.Picture(LaurelSprig(false), {36, 18});
  const Node<Label> label = banner.Title(title);
  if (wreathed) banner.Picture(LaurelSprig(true), {36, 18});
  frame.Add<Meander>(kBronze);
  return label;
}

}  // namespace

Window AddWindow(const Pane& screen, const Caption& title, Handler close, float width) {
  const Box frame = screen.Column(0).Pad(kRimWidth).Width(width).At(anchor::kCenter).Filled(kPanel);
  frame.MinSize(kUsualLeastWidth, 0).MaxSize(kLargestWindow.x, kLargestWindow.y);
  // Zero leaves the width to the content, and MinSize then keeps it at 280 or more.
  const bool wreathed = width == 0 || width >= kUsualLeastWidth;
  // Braced initialisers run from left to right, which puts the banner above the body.
  const Window window{frame, AddBanner(frame, title, wreathed), frame.Column().Pad({14, 10, 14, 14}).Grow()};
  frame.Add<Image>(PanelRim()).Floating(anchor::kFill);
  if (close.action) {
    const Node<Button> button =
        frame.Pressable(SecondaryButton(kTouch / 2), std::move(close), {.size = Vec2(kTouch)});
    // 4 + (42 - 36) / 2 = 7 from the top centres the button in the banner.
    button.Floating(anchor::kTopRight, {-16, kRimWidth + (kBannerHeight - kTouch) / 2})
        .Icon(Glyph::kClose, 20);
  }
  return window;
}

Box AddScrim(const Pane& screen) { return screen.Sheet().Filled({.color = kInk.WithAlpha(0.6F)}); }

Node<Label> AddSection(const Pane& column, const Caption& heading, const Symbol& symbol) {
  const Box row = column.Row(6);
  if (symbol.sprite) row.Icon(symbol);
  const Node<Label> label = row.Heading(heading);
  row.Rule().Grow();
  return label;
}

}  // namespace lanista::art
