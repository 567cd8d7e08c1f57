#pragma once

#include "art/pictures/glyphs.h"
#include "art/ui/handler.h"
#include "art/ui/theme.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"

// Lays out themed widgets. Each call adds one and returns a Node, on which more can be added or its layout
// adjusted, and which can be assigned to a Wire of the widget's type or of Object:
//
//   Window window = AddWindow(screen, "Food", Call<&Player::CloseFoodPanelButton>(player), 420);
//   stall.panel = window.frame.Hidden();
//   Box card = window.body.Card();
//   stall.priceTxt = AddStat(card, Glyph::kCoin, "Price");
//   AmountSlider amount = AddAmountSlider(card);
//   stall.foodSlider = amount.slider;
//   window.body.Actions().Primary("Buy", Call<&Stall::BuyButton>(stall));
//
// Windows, tabs, stats, costs, sliders and cells are in blocks.h; what lies over the 3D view is in hud.h.
namespace lanista::art {

// English words, which are kept translated. Verbatim() makes one that is shown as it is.
struct Caption {
  Caption() = default;
  Caption(const char* english) : text(english) {}
  Caption(std::string_view english) : text(english) {}

  std::string text;
  bool translated = true;
};

Caption Verbatim(std::string_view text);

// A glyph or any other sprite; or none.
struct Symbol {
  Symbol() = default;
  Symbol(Glyph glyph) : sprite(GlyphSprite(glyph)) {}
  Symbol(Sprite picture) : sprite(std::move(picture)) {}

  Sprite sprite;
};

// What the scene lends to its widgets. Either may be empty.
struct UiHooks {
  // Must show the English text on the label, in the player's language, from now on.
  std::function<void(Label&, std::string_view english)> translate{};
  // A pointer went down on a button that can be pressed.
  std::function<void()> click{};
};

template <class T>
class Node;
using Box = Node<Widget>;

// A place where widgets can be added. Cheap to copy, and good for as long as its object.
class Pane {
 public:
  // On a plain object, widgets are placed on the screen; on one with a WorldAnchor, over the world.
  Pane(Object& object, UiHooks hooks);
  // The same hooks on another object.
  Pane On(Object& object) const;

  Object& Owner() const { return *object_; }
  operator Object&() const { return *object_; }

  // Containers that draw nothing. A stack lays its children over one another.
  Box Row(float gap = theme::kGap) const;
  Box Column(float gap = theme::kGap) const;
  Box Grid(int columns, float gap = 6) const;
  Box Stack() const;
  // Fills its parent, or the screen: the ground for anchored things.
  Box Sheet() const;
  // A row whose children share the width evenly.
  Box Columns(float gap = theme::kGap) const;
  // A centred row, for a panel's buttons.
  Box Actions() const;
  // Columns with a plate: raised, sunk, and sunk and scrolling beyond a height.
  Box Card() const;
  Box Well() const;
  Node<ScrollArea> Scroll(float maxHeight) const;
  // Takes up a row's or a column's spare room.
  Box Spacer() const;
  Box Rule() const;

  // Leave out the caption of a label that the game writes.
  Node<Label> Title(const Caption& caption = {}) const;
  Node<Label> Heading(const Caption& caption = {}) const;
  Node<Label> Text(const Caption& caption = {}) const;
  Node<Label> Note(const Caption& caption = {}) const;
  // A number or a name: bold, on one line, never translated.
  Node<Label> Value(std::string_view text = {}) const;
  Node<Label> Styled(const Caption& caption, const TextStyle& style) const;

  Node<Image> Icon(const Symbol& symbol, float size = 22) const;
  Node<Image> Picture(const Symbol& symbol, Vec2 size) const;

  // Red for what the panel is for, brown for the rest. They are rows: more can be added after the caption.
  Node<Button> Primary(const Caption& caption, Handler handler = {}, const Symbol& symbol = {}) const;
  Node<Button> Secondary(const Caption& caption, Handler handler = {}, const Symbol& symbol = {}) const;
  Node<Button> IconButton(const Symbol& symbol, Handler handler = {}, float size = theme::kTouch) const;
  // An empty one to fill.
  Node<Button> Pressable(const ButtonStyle& style, Handler handler, const Layout& layout = {}) const;

  Node<Slider> Gauge(Color color = theme::kProgress, float height = 14) const;
  Node<Slider> Slide(float min, float max, bool wholeNumbers = true) const;
  Node<Toggle> Check(const Caption& caption) const;
  Node<Dropdown> Select(std::vector<std::string> options = {}) const;
  Node<InputField> Field(const Caption& placeholder, int lengthLimit = 20) const;

  // Any other widget, from its constructor's arguments.
  template <class T, class... Args>
  Node<T> Add(Args&&... args) const {
    Object& child = object_->AddChild();
    return Node<T>(On(child), child.Add<T>(std::forward<Args>(args)...));
  }

 private:
  Object* object_;
  std::shared_ptr<const UiHooks> hooks_;
};

// A widget just made. Every adjustment returns the node again.
template <class T>
class Node : public Pane {
 public:
  Node(Pane pane, T& widget) : Pane(std::move(pane)), widget_(&widget) {}
  template <std::derived_from<T> Derived>
  Node(const Node<Derived>& other) : Node(other, *other) {}

  T* operator->() const { return widget_; }
  T& operator*() const { return *widget_; }
  operator T&() const { return *widget_; }

  Node Named(std::string name) const { return Owner().SetName(std::move(name)), *this; }
  Node Hidden() const { return Owner().Hide(), *this; }
  Node Tinted(Color tint) const { return widget_->SetTint(tint), *this; }
  Node Filled(const Fill& fill) const { return widget_->SetFill(fill), *this; }
  // Lets the pointer through it and all inside it.
  Node Untouchable() const { return widget_->SetPointerMode(PointerMode::kIgnore), *this; }

  Node Size(float width, float height) const { return With(&Layout::size, {width, height}); }
  Node Width(float width) const { return Size(width, widget_->GetLayout().size.y); }
  Node Height(float height) const { return Size(widget_->GetLayout().size.x, height); }
  Node MinSize(float width, float height) const { return With(&Layout::minSize, {width, height}); }
  Node MaxSize(float width, float height) const { return With(&Layout::maxSize, {width, height}); }
  Node Grow(float share = 1) const { return With(&Layout::grow, share); }
  Node Gap(float gap) const { return With(&Layout::gap, gap); }
  Node Pad(Edges padding) const { return With(&Layout::padding, padding); }
  Node Flowing(Flow flow) const { return With(&Layout::flow, flow); }
  // Where its children go.
  Node Content(Anchor content) const { return With(&Layout::content, content); }
  // Where it goes in its parent: keeping its room there, or floating over the rest.
  Node At(Anchor anchor, Vec2 offset = Vec2(0)) const {
    return With(&Layout::anchor, anchor).With(&Layout::offset, offset);
  }
  Node Floating(Anchor anchor, Vec2 offset = Vec2(0)) const {
    return At(anchor, offset).With(&Layout::floating, true);
  }

  // For labels.
  Node Centered() const { return Aligned(anchor::kCenter); }
  Node Aligned(Anchor align) const { return With(&TextStyle::align, align); }
  Node Colored(Color color) const { return With(&TextStyle::color, color); }
  Node TextSize(float size) const { return With(&TextStyle::size, size); }

 private:
  template <class V>
  Node With(V Layout::*field, std::type_identity_t<V> value) const {
    Layout layout = widget_->GetLayout();
    layout.*field = value;
    widget_->SetLayout(layout);
    return *this;
  }
  template <class V>
  Node With(V TextStyle::*field, V value) const {
    TextStyle style = widget_->Style();
    style.*field = value;
    widget_->SetStyle(style);
    return *this;
  }

  T* widget_;
};

}  // namespace lanista::art
