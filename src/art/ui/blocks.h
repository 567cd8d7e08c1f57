#pragma once

#include "art/ui/pane.h"

// What panels are put together from. pane.h has an example.
namespace lanista::art {

struct Window {
  // The whole of it: what is shown and hidden. It is centred; move it with At, or put two in a row.
  Box frame;
  Node<Label> title;
  // A column with room for 750 x 405 at most.
  Box body;
};
// With no width it takes its content's. A `close` that does nothing gets no button.
Window AddWindow(const Pane& screen, const Caption& title, Handler close, float width = 0);
// Dims all that was added before it and keeps the pointer from it. Put a question's window inside.
Box AddScrim(const Pane& screen);
// A heading with a line running on from it.
Node<Label> AddSection(const Pane& column, const Caption& heading, const Symbol& symbol = {});

// A button that looks chosen while its mark, hidden at first, is shown. SetChosen does the same.
struct Choice {
  Node<Button> button;
  Box mark;
};
// A card to fill, as a centred column. Its mark is a tick in the corner.
Choice AddChoice(const Pane& pane, Handler handler);
// The same as a line of a list, filled as a row.
Choice AddListRow(const Pane& list, Handler handler);
// A line of a list that opens a page. The open one is lit but not ticked, as a tick would read as done.
Choice AddPageRow(const Pane& list, Handler handler);
// For tabs that the game switches; put them in Columns().
Choice AddTab(const Pane& bar, const Caption& caption, Handler handler, const Symbol& symbol = {});

// Tabs that switch by themselves:  Tabs tabs(window.body);  Box page = tabs.AddPage("SwordsTab", "Swords");
class Tabs {
 public:
  explicit Tabs(const Pane& column);
  // A column. The first is open.
  Box AddPage(std::string buttonName, const Caption& caption, const Symbol& symbol = {});

 private:
  struct Page {
    Object* mark;
    Object* content;
  };

  Box bar_;
  Box pages_;
  std::shared_ptr<std::vector<Page>> all_ = std::make_shared<std::vector<Page>>();
};

// "(icon) Caption ....... 12". Gives the value.
Node<Label> AddStat(const Pane& column, const Symbol& symbol, const Caption& caption,
                    std::string_view value = "0");
// "(icon) 12". Gives the value.
Node<Label> AddAmount(const Pane& pane, const Symbol& symbol, std::string_view value = "0");

struct Cost {
  Symbol symbol;
  int amount;
};
// "(nail) 5  (wood) 15", centred, leaving out what is not needed.
Box AddCosts(const Pane& pane, const std::vector<Cost>& costs);

// "(icon) Caption [=====  40  ]". The game writes the label on the bar, or leaves it empty.
struct Meter {
  Box row;
  Node<Slider> bar;
  Node<Label> value;
};
Meter AddMeter(const Pane& column, const Symbol& symbol, const Caption& caption, Color color,
               float max = 100);

// "[-] ===o--- [+]  12 / 50", in whole numbers. The buttons, Minus and Plus, move the slider by one; the game
// writes the labels.
struct AmountSlider {
  Box row;
  Node<Button> minus;
  Node<Slider> slider;
  Node<Button> plus;
  Node<Label> value;
  Node<Label> max;
};
AmountSlider AddAmountSlider(const Pane& column, const Symbol& symbol = {}, bool showsMax = true);

// A square that holds an item's picture. The hint shows faintly while the picture has no sprite.
struct Cell {
  Node<Button> button;
  Node<Image> picture;
};
Cell AddCell(const Pane& grid, Handler handler = {}, float size = 46, const Symbol& hint = {});

// A picture in a bronze-rimmed round or square setting: a seller's ware, a prize, a building. The hint
// shows faintly in it while the picture has none.
Node<Image> AddMedallion(const Pane& pane, const Symbol& symbol, float size = 64, bool round = true,
                         const Symbol& emptyHint = {});
// A small coloured tag with a word on it: "Built", "Dangerous". Gives the tag.
Box AddBadge(const Pane& pane, const Caption& caption, Color color, const Symbol& symbol = {});

// The sea chart, with a pale numbered button on each of kPorts for the game to tint.
std::vector<Node<Button>> AddSeaChart(const Pane& pane, float width,
                                      const std::function<Handler(int port)>& handler);

}  // namespace lanista::art
