/*
 * Builds what lies over the game's view: plates, tooltips, key hints, notices and touch controls.
 * Key hints and notices are put together from the key cap and the plate. The two kinds of round
 * button share one finish but differ in what a press does: one feeds a named on-screen button, the
 * other runs a handler.
 */
#include "art/ui/hud.h"

#include "engine/kits/touch_controls.h"

namespace lanista::art {
namespace {

using namespace theme;

struct NoticeLook {
  Glyph glyph;
  Color ground;
  Color rim;
};

// Indexed by the value of a Notice, so the order here must match that enum, and a new kind needs
// its entry here too.
constexpr NoticeLook kNoticeLooks[] = {{Glyph::kWarning, Rgb(0x6E1E16), Rgb(0xE59A52)},
                                       {Glyph::kInfo, Rgb(0x1E3A42), kBronze},
                                       {Glyph::kHand, kUmber, kBronze},
                                       {Glyph::kScroll, Rgb(0x46301A), kAccent}};

// Gives the same button back, so that callers can make and dress it in one expression.
Node<Button> Dressed(const Node<Button>& button, const Symbol& symbol, float size, const Caption& caption) {
  button.Size(size, size).Icon(symbol, std::round(size * 0.58F));
  if (!caption.text.empty()) {
    // Hangs the caption over the button's lower edge. At size 60 it starts 54 down, overlapping by
    // 6, and may be up to 96 wide, so a word can be wider than its button.
    const Box tag = button.Stack().Pad({6, 1}).MaxSize(size + 36, 0).Floating(anchor::kTop, {0, size - 6});
    tag.Filled(kPlate).Untouchable().Styled(caption, kButtonText).TextSize(12);
  }
  return button;
}

}  // namespace

Box AddPlate(const Pane& pane) { return pane.Row(10).Pad({10, 4}).Filled(kPlate).Untouchable(); }

Box AddTooltip(const Pane& pane, float maxWidth) {
  const Fill fill{
      .color = kUmber, .bottom = kInk, .radius = 5, .border = 1.25F, .borderColor = kBronze, .shadow = 8};
  return pane.Column(3).Pad({10, 8}).MaxSize(maxWidth, 0).At(anchor::kCenter).Filled(fill).Untouchable();
}

Node<Label> AddKeyCap(const Pane& pane, const Caption& key, float size) {
  // Only the height is fixed. A single letter gets a square cap, and a longer key name widens it.
  const Box cap = pane.Stack().Pad({5, 0}).MinSize(size, 0).Height(size).Untouchable();
  cap.Filled({.color = kMarble,
              .bottom = kMuted,
              .radius = size / 5,
              .border = 1,
              .borderColor = kDarkBronze,
              .shadow = 2});
  // Text is 0.6 of the cap but at least 12: a cap of 22 gives 13.2, while one of 18 gives 12 and
  // not 10.8. Without wrapping, a long name stays on one line and stretches the cap.
  return cap.Styled(key, {.size = std::max(12.0F, size * 0.6F),
                          .color = kUmber,
                          .face = Face::kBold,
                          .align = anchor::kCenter,
                          .wrap = false});
}

Box AddKeyHint(const Pane& pane, const Caption& key, const Caption& caption) {
  const Box row = pane.Row(5);
  AddKeyCap(row, key, 22);
  row.Styled(caption, kValueText).TextSize(14);
  return row;
}

PopUp AddPopUp(const Pane& pane, Notice kind, const Caption& caption) {
  const NoticeLook& look = kNoticeLooks[size_t(kind)];
  // Narrow enough to pass between the quests and the buttons at the sides of the smallest screen.
  const Box plate = AddPlate(pane).Pad({10, 7, 16, 7}).MaxSize(360, 0).At(anchor::kCenter);
  // Takes the place of the fill that AddPlate gave, with the colours of this kind of notice,
  // darker towards the bottom.
  plate.Filled({.color = look.ground.WithAlpha(0.94F),
                .bottom = look.ground.Shaded(0.55F).WithAlpha(0.94F),
                .radius = 8,
                .border = 1.5F,
                .borderColor = look.rim,
                .shadow = 7});
  const Node<Image> icon = plate.Icon(look.glyph, 26);
  // The text is added after the icon, so it stands behind it in the row.
  return {plate, icon, plate.Text(caption).TextSize(17)};
}

Node<Button> AddTouchButton(const Pane& pane, const std::string& button, const Symbol& symbol, float size,
                            const Caption& caption) {
  // The object is named after the button it feeds: "Jump" gives "JumpButton".
  return Dressed(pane.Add<OnScreenButton>(button, TouchButton()).Named(button + "Button"), symbol, size,
                 caption);
}

Node<Button> AddRoundButton(const Pane& pane, Handler handler, const Symbol& symbol, float size,
                            const Caption& caption) {
  return Dressed(pane.Pressable(TouchButton(), std::move(handler)), symbol, size, caption);
}

Box AddJoystick(const Pane& pane, std::string xAxis, std::string yAxis) {
  constexpr float kMargin = 18;
  const JoystickStyle style{
      .base = {.color = kInk.WithAlpha(0.35F), .border = 2, .borderColor = kBronze.WithAlpha(0.9F)},
      .knob = {.color = kGold, .bottom = kDarkBronze, .border = 1.5F, .borderColor = kAccent, .shadow = 5}};
  // The style keeps its default radius, and the area follows from it with a margin all round: a
  // radius of 60 would give 2 * (60 + 18) = 156.
  const float side = 2 * (style.radius + kMargin);
  return pane.Add<Joystick>(std::move(xAxis), std::move(yAxis), style).Size(side, side).Named("joystick");
}

}  // namespace lanista::art
