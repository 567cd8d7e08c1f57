#include "art/ui/hud.h"

namespace lanista::art {
namespace {

using namespace theme;

struct NoticeLook {
  Glyph glyph;
  Color ground;
  Color rim;
};

constexpr NoticeLook kNoticeLooks[] = {{Glyph::kWarning, Rgb(0x6E1E16), Rgb(0xE59A52)},
                                       {Glyph::kInfo, Rgb(0x1E3A42), kBronze},
                                       {Glyph::kHand, kUmber, kBronze},
                                       {Glyph::kScroll, Rgb(0x46301A), kAccent}};

}  // namespace

Box AddPlate(const Pane& pane) { return pane.Row(10).Pad({10, 4}).Filled(kPlate).Untouchable(); }

Box AddTooltip(const Pane& pane, float maxWidth) {
  const Fill fill{
      .color = kUmber, .bottom = kInk, .radius = 5, .border = 1.25F, .borderColor = kBronze, .shadow = 8};
  return pane.Column(3).Pad({10, 8}).MaxSize(maxWidth, 0).At(anchor::kCenter).Filled(fill).Untouchable();
}

Node<Label> AddKeyCap(const Pane& pane, std::string_view key, float size) {
  const Box cap = pane.Stack().Pad({5, 0}).MinSize(size, 0).Height(size).Untouchable();
  cap.Filled({.color = kMarble,
              .bottom = kMuted,
              .radius = size / 5,
              .border = 1,
              .borderColor = kDarkBronze,
              .shadow = 2});
  return cap.Styled(Verbatim(key), {.size = std::max(12.0F, size * 0.6F),
                                    .color = kUmber,
                                    .face = Face::kBold,
                                    .align = anchor::kCenter,
                                    .wrap = false});
}

Box AddKeyHint(const Pane& pane, std::string_view key, const Caption& caption) {
  const Box row = pane.Row(5);
  AddKeyCap(row, key, 22);
  row.Styled(caption, kValueText).TextSize(14);
  return row;
}

PopUp AddPopUp(const Pane& pane, Notice kind, const Caption& caption) {
  const NoticeLook& look = kNoticeLooks[size_t(kind)];
  const Box plate = AddPlate(pane).Pad({10, 7, 16, 7}).MaxSize(460, 0).At(anchor::kCenter);
  plate.Filled({.color = look.ground.WithAlpha(0.94F),
                .bottom = look.ground.Shaded(0.55F).WithAlpha(0.94F),
                .radius = 8,
                .border = 1.5F,
                .borderColor = look.rim,
                .shadow = 7});
  plate.Icon(look.glyph, 26);
  return {plate, plate.Text(caption).TextSize(17)};
}

Node<Button> AddTouchButton(const Pane& pane, const Symbol& symbol, Handler handler, float size,
                            const Caption& caption) {
  const Node<Button> button = pane.Pressable(TouchButton(), std::move(handler), {.size = Vec2(size)});
  button.Icon(symbol, std::round(size * 0.58F));
  if (!caption.text.empty()) {
    button.Styled(caption, kButtonText).TextSize(12).Size(size + 24, 16).Floating(anchor::kBottom, {0, 17});
  }
  return button;
}

JoystickLook AddJoystickLook(const Pane& pane, float size) {
  const Box base = pane.Stack().Size(size, size);
  base.Filled({.color = kInk.WithAlpha(0.32F),
               .radius = size / 2,
               .border = 2,
               .borderColor = kBronze.WithAlpha(0.8F)});
  for (const auto& [arrow, side] : {std::pair{Glyph::kUp, anchor::kTop},
                                    {Glyph::kDown, anchor::kBottom},
                                    {Glyph::kLeft, anchor::kLeft},
                                    {Glyph::kRight, anchor::kRight}}) {
    base.Pad(6).Icon(arrow, size / 7).At(side).Tinted(kWhite.WithAlpha(0.55F));
  }
  const Box knob = base.Stack().Size(size * 0.42F, size * 0.42F).Untouchable();
  knob.Filled({.color = kGold.WithAlpha(0.9F),
               .bottom = kDarkBronze,
               .radius = size,
               .border = 1.5F,
               .borderColor = kAccent,
               .shadow = 5});
  return {base, knob};
}

}  // namespace lanista::art
