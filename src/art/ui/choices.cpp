/*
 * Builds buttons that can be chosen, and the tabs that use them. Whether the mark is shown is the
 * state: a component on the mark passes it on to the button, so showing or hiding the mark is
 * enough. Cards, rows and tabs differ in layout and mark but go through one helper, and a set of
 * tabs shows one mark and its page at a time.
 */
#include "art/ui/blocks.h"

namespace lanista::art {
namespace {

using namespace theme;

class ChosenWhileShown : public Component {
 public:
  explicit ChosenWhileShown(Button& button) : button_(&button) {}

  void OnEnabled() override { button_->SetChosen(true); }
  void OnDisabled() override {
    // The mark may be disabled when its button is already gone, so the reference is checked first.
    if (button_) button_->SetChosen(false);
  }

 private:
  Ref<Button> button_;
};

Choice Marked(const Node<Button>& button, const Box& mark) {
  // Hidden before the component is added, so that a new choice doesn't start out chosen.
  mark.Hidden().Owner().Add<ChosenWhileShown>(*button);
  return {button, mark};
}

Choice Ticked(const Node<Button>& button, Anchor corner, Vec2 offset) {
  const Box mark = button.Stack().Size(20, 20).Floating(corner, offset);
  mark.Filled({.color = kInk, .radius = 10, .border = 1.5F, .borderColor = kAccent}).Icon(Glyph::kCheck, 14);
  return Marked(button, mark);
}

}  // namespace

Choice AddChoice(const Pane& pane, Handler handler) {
  const Layout layout{
      .flow = Flow::kColumn, .padding = 7, .gap = 3, .content = anchor::kCenter, .minSize = Vec2(kTouch)};
  return Ticked(pane.Pressable(CardButton(), std::move(handler), layout), anchor::kTopRight, {-3, 3});
}

Choice AddListRow(const Pane& list, Handler handler) {
  // The 30 on the right keeps the content clear of the tick, which takes up 6 + 20 = 26 there.
  const Layout layout{.flow = Flow::kRow, .padding = {10, 3, 30, 3}, .gap = kGap, .minSize = Vec2(kTouch)};
  return Ticked(list.Pressable(CardButton(), std::move(handler), layout), anchor::kRight, {-6, 0});
}

Choice AddPageRow(const Pane& list, Handler handler) {
  const Layout layout{.flow = Flow::kRow, .padding = {10, 3}, .gap = kGap, .minSize = Vec2(kTouch)};
  const Node<Button> row = list.Pressable(CardButton(), std::move(handler), layout);
  // This mark has no size or fill: it draws nothing and only carries the chosen state.
  return Marked(row, row.Stack().Floating(anchor::kRight));
}

Choice AddTab(const Pane& bar, const Caption& caption, Handler handler, const Symbol& symbol) {
  const Node<Button> tab =
      bar.Secondary(caption, std::move(handler), symbol).MinSize(kTouch, kTouch).Pad({6, 2});
  tab->SetStyle(TabButton());
  return Marked(tab,
                tab.Stack().Size(28, 3).Floating(anchor::kBottom).Filled({.color = kAccent, .radius = 1.5F}));
}

Tabs::Tabs(const Pane& column) : bar_(column.Columns(4)), pages_(column.Stack().Grow()) {}

Box Tabs::AddPage(std::string buttonName, const Caption& caption, const Symbol& symbol) {
  // Shares the list and not the Tabs object, so the buttons work after that object is gone and
  // also reach pages added later. The index is the size before this page is pushed, which is the
  // page's own place.
  const auto open = [all = all_, index = all_->size()] {
    for (size_t i = 0; i < all->size(); ++i) {
      (*all)[i].mark->SetActive(i == index);
      (*all)[i].content->SetActive(i == index);
    }
  };
  const Choice tab = AddTab(bar_, caption, {std::move(buttonName), open}, symbol);
  const Box page = pages_.Column().Hidden();
  all_->push_back({&tab.mark.Owner(), &page.Owner()});
  // Must follow the push, as it walks the list. Later pages stay hidden until their tab is
  // pressed.
  if (all_->size() == 1) open();
  return page;
}

}  // namespace lanista::art
