/*
 * Turns short calls into child objects that carry a themed widget. The methods are presets over
 * Add, which makes the child and returns a node to adjust or fill it by. Labels go through Styled,
 * which hands translated text to the translate hook; buttons go through Pressable, which attaches
 * the handler and the click sound. Panes made from one another share a single set of hooks.
 */
#include "art/ui/pane.h"

namespace lanista::art {
namespace {

using namespace theme;

// Sits on the same object as its button, since it keeps only a reference to it. It asks at every
// press whether the button can be used, so one that is disabled later falls silent by itself.
class ClickSound : public Component, public PointerListener {
 public:
  ClickSound(const Control& control, std::function<void()> play)
      : control_(control), play_(std::move(play)) {}

  void OnPointerDown(const Pointer& /*pointer*/) override {
    if (control_.IsInteractable()) play_();
  }

 private:
  const Control& control_;
  std::function<void()> play_;
};

Node<Button> Captioned(const Pane& pane, const ButtonStyle& style, const Caption& caption, Handler handler,
                       const Symbol& symbol) {
  const Node<Button> button = pane.Pressable(style, std::move(handler),
                                             {.flow = Flow::kRow,
                                              .padding = {12, 4},
                                              .gap = 6,
                                              .content = anchor::kCenter,
                                              .minSize = {84, kTouch}});
  // The button is itself a pane, so both land inside it. The icon is added first to stand ahead of
  // the words, and an empty caption adds no label at all.
  if (symbol.sprite) button.Icon(symbol);
  if (!caption.text.empty()) button.Styled(caption, kButtonText);
  return button;
}

}  // namespace

Caption Verbatim(std::string_view text) {
  Caption caption(text);
  caption.translated = false;
  return caption;
}

// Moved once into shared storage, to which copies of the pane, and so nodes too, point instead of
// copying the functions.
Pane::Pane(Object& object, UiHooks hooks)
    : object_(&object), hooks_(std::make_shared<UiHooks>(std::move(hooks))) {}

Pane Pane::On(Object& object) const {
  Pane other = *this;
  other.object_ = &object;
  return other;
}

Box Pane::Row(float gap) const { return Add<Widget>(Layout{.flow = Flow::kRow, .gap = gap}); }
Box Pane::Column(float gap) const { return Add<Widget>(Layout{.flow = Flow::kColumn, .gap = gap}); }
Box Pane::Grid(int columns, float gap) const {
  return Add<Widget>(Layout{.flow = Flow::kGrid, .columns = columns, .gap = gap});
}
Box Pane::Stack() const { return Add<Widget>(); }
Box Pane::Sheet() const { return Stack().Floating(anchor::kFill); }
Box Pane::Columns(float gap) const { return Row(gap).Content(anchor::kFill); }
Box Pane::Actions() const { return Row(12).Content(anchor::kCenter); }
Box Pane::Card() const { return Column(6).Pad({10, 8}).Filled(kCard); }
// The second fill replaces the card's plate, while its padding and gap stay.
Box Pane::Well() const { return Card().Filled(kWell); }
Box Pane::Spacer() const { return Stack().Grow(); }
// Sets a height but no width: in a row it needs Grow(), as in AddSection.
Box Pane::Rule() const { return Stack().Height(1).Filled({.color = kDarkBronze}).Untouchable(); }

Node<ScrollArea> Pane::Scroll(float maxHeight) const {
  const Layout layout{.flow = Flow::kColumn, .padding = {6, 6, 12, 6}, .gap = 6, .maxSize = {0, maxHeight}};
  return Add<ScrollArea>(layout, kBronze).Filled(kWell);
}

Node<Label> Pane::Title(const Caption& caption) const { return Styled(caption, kTitleText); }
Node<Label> Pane::Heading(const Caption& caption) const { return Styled(caption, kHeadingText); }
Node<Label> Pane::Text(const Caption& caption) const { return Styled(caption, kBodyText); }
Node<Label> Pane::Note(const Caption& caption) const { return Styled(caption, kNoteText); }
Node<Label> Pane::Value(std::string_view text) const { return Styled(Verbatim(text), kValueText); }

// An empty caption is kept from the hook, as the game writes such a label itself. Without a hook
// the English text set here simply stays.
Node<Label> Pane::Styled(const Caption& caption, const TextStyle& style) const {
  const Node<Label> label = Add<Label>(caption.text, style);
  if (caption.translated && !caption.text.empty() && hooks_->translate)
    hooks_->translate(*label, caption.text);
  return label;
}

Node<Image> Pane::Icon(const Symbol& symbol, float size) const { return Picture(symbol, Vec2(size)); }
Node<Image> Pane::Picture(const Symbol& symbol, Vec2 size) const {
  return Add<Image>(symbol.sprite, Layout{.size = size});
}

Node<Button> Pane::Primary(const Caption& caption, Handler handler, const Symbol& symbol) const {
  return Captioned(*this, PrimaryButton(), caption, std::move(handler), symbol);
}

Node<Button> Pane::Secondary(const Caption& caption, Handler handler, const Symbol& symbol) const {
  return Captioned(*this, SecondaryButton(), caption, std::move(handler), symbol);
}

Node<Button> Pane::IconButton(const Symbol& symbol, Handler handler, float size) const {
  const Node<Button> button = Pressable(SecondaryButton(), std::move(handler), {.size = Vec2(size)});
  // The glyph takes about two thirds of the button, in whole units: 36 gives 23.76, so 24.
  button.Icon(symbol, std::round(size * 0.66F));
  return button;
}

Node<Button> Pane::Pressable(const ButtonStyle& style, Handler handler, const Layout& layout) const {
  const Node<Button> button = Add<Button>(style, layout).Named(std::move(handler.name));
  button->onClick = std::move(handler.action);
  // Without a click hook no listener is added; with one, the listener keeps its own copy of the
  // function.
  if (hooks_->click) button.Owner().Add<ClickSound>(*button, hooks_->click);
  return button;
}

// theme:: must be spelled out, as a bare Gauge in here means this method.
Node<Slider> Pane::Gauge(Color color, float height) const {
  return Add<Slider>(theme::Gauge(color), Layout{.size = {0, height}, .minSize = {48, 0}});
}

Node<Slider> Pane::Slide(float min, float max, bool wholeNumbers) const {
  const Node<Slider> slider = Add<Slider>(HandledSlider(), Layout{.size = {0, kTouch}, .minSize = {90, 0}});
  slider->SetWholeNumbers(wholeNumbers);
  slider->SetRange(min, max);
  return slider;
}

Node<Toggle> Pane::Check(const Caption& caption) const {
  const Node<Toggle> toggle = Add<Toggle>(TickBox(), Layout{.flow = Flow::kRow, .minSize = Vec2(kTouch)});
  toggle.Text(caption);
  return toggle;
}

Node<Dropdown> Pane::Select(std::vector<std::string> options) const {
  const Node<Dropdown> dropdown =
      Add<Dropdown>(DropdownList(), Layout{.padding = {10, 4}, .minSize = {150, kTouch}});
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

Node<InputField> Pane::Field(const Caption& placeholder, int lengthLimit) const {
  const Node<InputField> field =
      Add<InputField>(TextField(), Layout{.padding = {10, 4}, .minSize = {180, kTouch + 4}});
  field->SetLengthLimit(lengthLimit);
  // The placeholder is an ordinary label inside the field, so it is translated like one.
  field.Text(placeholder).Colored(kMuted.Shaded(0.75F));
  return field;
}

}  // namespace lanista::art
