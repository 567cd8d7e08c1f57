/*
 * Builds the rows, cells and charts that panels are made of, by chaining calls on a Pane and
 * handing back the nodes that a caller will write to later. Stat, amount and meter rows start from
 * one helper, which leaves out the icon when a symbol has no sprite. Cells and medallions can lay
 * a faint hint over their picture; the hint looks at that picture as it paints, so a caller only
 * has to set or clear the sprite.
 */
#include "art/ui/blocks.h"

#include "art/pictures/pictures.h"

namespace lanista::art {
namespace {

using namespace theme;

// Checks the other picture at each paint, so nothing has to switch the hint on or off. It holds a
// plain reference, so that picture must live as long as the hint does; both users put the two
// under one parent.
class ShownWhileEmpty : public Image {
 public:
  ShownWhileEmpty(Sprite hint, const Image& picture) : Image(std::move(hint)), picture_(picture) {}

 private:
  void Paint(Painter& painter) override {
    if (!picture_.GetSprite()) Image::Paint(painter);
  }

  const Image& picture_;
};

Box IconRow(const Pane& pane, const Symbol& symbol, float gap = 6) {
  const Box row = pane.Row(gap);
  if (symbol.sprite) row.Icon(symbol);
  return row;
}

}  // namespace

Node<Label> AddStat(const Pane& column, const Symbol& symbol, const Caption& caption,
                    std::string_view value) {
  const Box row = IconRow(column, symbol);
  row.Text(caption).TextSize(15).Grow();
  return row.Value(value).Aligned(anchor::kRight);
}

Node<Label> AddAmount(const Pane& pane, const Symbol& symbol, std::string_view value) {
  return IconRow(pane, symbol, 3).Value(value);
}

Box AddCosts(const Pane& pane, const std::vector<Cost>& costs) {
  const Box row = pane.Row(10).Content(anchor::kCenter);
  for (const Cost& cost : costs) {
    // Costs of 5, 0 and 15 give two entries. Only zero is skipped, so a negative amount would be
    // written out.
    if (cost.amount != 0) AddAmount(row, cost.symbol, std::to_string(cost.amount));
  }
  return row;
}

Meter AddMeter(const Pane& column, const Symbol& symbol, const Caption& caption, Color color, float max) {
  const Box row = IconRow(column, symbol);
  // A fixed width lines up the bars of meters that stand under one another.
  if (!caption.text.empty()) row.Text(caption).TextSize(15).Width(96);
  const Node<Slider> bar = row.Gauge(color, 18).Grow();
  bar->SetMax(max);
  return {row, bar, bar.Value().TextSize(13).Centered()};
}

AmountSlider AddAmountSlider(const Pane& column, const Symbol& symbol, bool showsMax) {
  const Box row = column.Row(6);
  if (symbol.sprite) row.Icon(symbol, 30);
  // Made with a name and no action, because the action needs the slider, which comes after this
  // button in the row.
  const Node<Button> minus = row.IconButton(Glyph::kMinus, {"Minus"});
  const Node<Slider> slider = row.Slide(0, 1).Grow();
  const Node<Button> plus = row.IconButton(Glyph::kPlus, {"Plus"});
  // Captures the slider itself and not the local node, which is gone once this function returns.
  minus->onClick = [&moved = *slider] { moved.SetValue(moved.Value() - 1); };
  plus->onClick = [&moved = *slider] { moved.SetValue(moved.Value() + 1); };

  const Box readout = row.Row(3).Size(showsMax ? 92 : 56, 30).Content(anchor::kCenter).Filled(kWell);
  const Node<Label> value = readout.Value("0");
  const Box limit = readout.Row(3);
  limit.Note(Verbatim("/"));
  // The limit is built either way and only switched off, so the returned max label can be written
  // to even when it isn't shown.
  limit.Owner().SetActive(showsMax);
  return {row, minus, slider, plus, value, limit.Value("0").TextSize(14).Colored(kMuted)};
}

Cell AddCell(const Pane& grid, Handler handler, float size, const Symbol& hint) {
  const Node<Button> button =
      grid.Pressable(CellButton(), std::move(handler), {.padding = 3, .size = Vec2(size)});
  // Comes before the hint, which needs a reference to it.
  const Node<Image> picture = button.Add<Image>();
  if (hint.sprite)
    button.Add<ShownWhileEmpty>(hint.sprite, *picture)
        .Size(size * 0.66F, size * 0.66F)
        .Tinted(kUmber.WithAlpha(0.5F));
  return {button, picture};
}

Node<Image> AddMedallion(const Pane& pane, const Symbol& symbol, float size, bool round,
                         const Symbol& emptyHint) {
  const Fill setting{.color = Rgb(0x4A3A2C),
                     .bottom = Rgb(0x8A765A),
                     .radius = round ? size / 2 : 6,
                     .border = 2,
                     .borderColor = kBronze,
                     .shadow = 3};
  const Box frame = pane.Stack().Size(size, size).Filled(setting).Untouchable();
  // Made even for a symbol with no sprite, so that the caller has a picture to fill later. The
  // round setting takes a smaller one to keep its corners about within the rim: at size 64 it is
  // 46 wide, and the largest square in that circle is about 45.
  const Node<Image> picture = frame.Icon(symbol, size * (round ? 0.72F : 0.86F));
  if (emptyHint.sprite)
    frame.Add<ShownWhileEmpty>(emptyHint.sprite, *picture)
        .Size(size * 0.5F, size * 0.5F)
        .Tinted(kUmber.WithAlpha(0.5F));
  return picture;
}

Box AddBadge(const Pane& pane, const Caption& caption, Color color, const Symbol& symbol) {
  const Box badge = pane.Row(4).Pad({9, 2}).At(anchor::kCenter).Untouchable();
  // The one colour gives the ground, the rim and, mixed with white, the text.
  badge.Filled({.color = color.Shaded(0.3F), .radius = 11, .border = 1, .borderColor = color});
  if (symbol.sprite) badge.Icon(symbol, 16);
  badge.Styled(caption, kButtonText).TextSize(13).Colored(Mix(color, kWhite, 0.5F));
  return badge;
}

std::vector<Node<Button>> AddSeaChart(const Pane& pane, float width,
                                      const std::function<Handler(int port)>& handler) {
  // Scales both sides by the same factor, so the chart keeps its shape at any width.
  const Vec2 size = kSeaMapShape * (width / kSeaMapShape.x);
  const Node<Image> chart = pane.Picture(SeaMap(), size);
  std::vector<Node<Button>> buttons;
  for (const Port& port : kPorts) {
    // Taken before the push, so it is the port's place in kPorts and also the button's place in
    // the result. The number on the pin is one higher.
    const int index = int(buttons.size());
    const Node<Button> pin = chart.Pressable(PaleButton(kTouch / 2), handler(index), {.size = Vec2(kTouch)});
    // A spot is a fraction of the chart: 0.5 across a chart 600 wide lies at 300. The pin is
    // placed by its top left corner, so half its size comes off to centre it there.
    pin.Floating(anchor::kTopLeft, port.spot * size - kTouch / 2);
    const Box face = pin.Stack().Size(24, 24).Filled({.color = kInk.WithAlpha(0.75F), .radius = 12});
    face.Value(std::to_string(index + 1)).TextSize(14).Centered();
    buttons.push_back(pin);
  }
  return buttons;
}

}  // namespace lanista::art
