/*
 * Draws the school's upgrade tree and, under it, the strip with stock and prices. Nodes are
 * numbered from 1, and node n is entry n - 1 in kUpgradeTree, in kLooks and in the panel's lists
 * of buttons, locks and bought marks. The tree table gives costs and links, while kLooks gives
 * place, picture and text. Everything is laid out once in the locked state, with the bought state
 * drawn beforehand on hidden sheets that the panel keeps.
 */
#include <algorithm>

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "gladiators/care/doctore_panel.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/care/care_panels.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using art::Resource;
namespace theme = art::theme;

// Column and row are cells of a grid of 3 by 5, counted from 0 at the top left.
struct NodeLook {
  int column;
  int row;
  Glyph glyph;
  Text effect;
};

// Must stay in the order of kUpgradeTree, whose size it takes. One entry too many does not
// compile, but a missing one does: it would be filled with zeros and land in the top left cell.
constexpr std::array<NodeLook, kUpgradeTree.size()> kLooks{{
    {1, 0, Glyph::kHourglass, "Auctions last 7 seconds longer"_t},
    {2, 1, Glyph::kBag, "Four more places on the market cart"_t},
    {0, 1, Glyph::kScroll, "Opens the way to new fighting styles"_t},
    {0, 2, Glyph::kNet, "Gladiators can become a Retiarius"_t},
    {1, 2, Glyph::kSwords, "Gladiators can become a Dimachaerus"_t},
    {0, 3, Glyph::kHappiness, "The family gains more happiness"_t},
    {1, 3, Glyph::kIllness, "The family falls ill more slowly"_t},
    {0, 4, Glyph::kLaurel, "Opens the way to higher bids"_t},
    {2, 2, Glyph::kHeart, "The medic restores all health"_t},
    {2, 3, Glyph::kSkull, "More coins from the easy dungeon"_t},
    {1, 4, Glyph::kTrophy, "Auctions open 12% higher"_t},
    {2, 4, Glyph::kCoin, "Better odds of profit for the trader"_t},
}};

constexpr Vec2 kNodeSize{226, 54};
constexpr Vec2 kNodeGap{28, 20};
// From one node's corner to the next: 254 across and 74 down.
constexpr Vec2 kPitch{kNodeSize.x + kNodeGap.x, kNodeSize.y + kNodeGap.y};
constexpr float kBranchWidth = 3;
constexpr float kArrowSize = 13;
constexpr Color kUnbought = Rgb(0x6A4A30);

// Node 4 is kLooks[3], in column 0 and row 2, so its corner lies at (0, 148). Node 0 would wrap
// round to an index far outside the array.
Vec2 CornerOf(int node) {
  const NodeLook& look = kLooks[size_t(node - 1)];
  return Vec2(look.column, look.row) * kPitch;
}

// The stroke reaches half its width beyond both ends, so that strokes meeting at a corner leave no
// notch. From (0, 0) to (0, 7) it is 3 by 10 and starts at (-1.5, -1.5). The ends may come in
// either order.
void DrawStroke(const art::Pane& sheet, Vec2 from, Vec2 to, Color color) {
  const Vec2 size = glm::abs(to - from) + kBranchWidth;
  sheet.Stack()
      .Size(size.x, size.y)
      .Floating(anchor::kTopLeft, glm::min(from, to) - kBranchWidth / 2)
      .Filled({.color = color, .radius = kBranchWidth / 2});
}

void DrawArrow(const art::Pane& sheet, Glyph glyph, Vec2 middle, Color color) {
  sheet.Icon(glyph, kArrowSize).Floating(anchor::kTopLeft, middle - kArrowSize / 2).Tinted(color);
}

// Straight to a neighbour in the row. To the row below it goes down, across and down again.
void DrawBranch(const art::Pane& sheet, int from, int to, Color color) {
  const Vec2 a = CornerOf(from) + kNodeSize / 2.0F;
  const Vec2 b = CornerOf(to) + kNodeSize / 2.0F;
  // This is 0 when both nodes share a column. The branch then leaves and arrives at the middle,
  // and the stroke across shrinks to a dot on the line.
  const float side = glm::sign(b.x - a.x);
  // An exact comparison is enough, because nodes of one row get their y from the same whole number
  // and the same pitch.
  if (a.y == b.y) {
    // Ends 4 short of each node. Between neighbours 254 apart the stroke runs from 117 to 137, so
    // it is 20 long.
    const Vec2 edge{side * (kNodeSize.x / 2 + 4), 0};
    DrawStroke(sheet, a + edge, b - edge, color);
    return DrawArrow(sheet, side > 0 ? Glyph::kRight : Glyph::kLeft, b - edge, color);
  }
  // Leaves a quarter of the width off centre, towards the target, and arrives equally far off
  // centre on the near side. Branches to the left and to the right thus start at different points.
  // The target must be in a lower row.
  const Vec2 edge{side * kNodeSize.x / 4, kNodeSize.y / 2};
  const Vec2 start = a + edge;
  const Vec2 end = b - edge - Vec2(0, 4);
  // Rows are 20 apart: the branch turns 7 below the upper node and its arrow is centred at 16,
  // which is 4 above the lower one.
  const float turn = start.y + 7;
  DrawStroke(sheet, start, {start.x, turn}, color);
  DrawStroke(sheet, {start.x, turn}, {end.x, turn}, color);
  DrawStroke(sheet, {end.x, turn}, end, color);
  DrawArrow(sheet, Glyph::kDown, end, color);
}

void DrawBranches(const art::Pane& sheet, int node, Color color) {
  for (const int next : kUpgradeTree[size_t(node - 1)].opens) {
    // Zero marks an unused slot in the list of nodes that this one opens.
    if (next != 0) DrawBranch(sheet, node, next, color);
  }
}

void AddPriceLine(const art::Pane& column, const Cost& cost) {
  const art::Box line = column.Row(1).Height(16);
  for (const auto& [resource, amount] : {std::pair{Resource::kWood, cost.wood},
                                         {Resource::kIron, cost.iron},
                                         {Resource::kNails, cost.nail},
                                         {Resource::kCoins, cost.money}}) {
    // Resources that cost nothing are left out, so the line holds only what must be paid.
    if (amount == 0) continue;
    line.Icon(art::ResourceIcon(resource), 16);
    line.Value(std::to_string(int(amount))).TextSize(13).Colored(theme::kAccent).Pad({0, 0, 5, 0});
  }
}

// Sits on the node's top right corner, 6 beyond the edge on both sides. The lock and the check use
// the same spot, so the check of a bought node comes where its lock was.
art::Box AddSeal(const art::Pane& sheet, int node, Glyph glyph, Color rim) {
  const art::Box seal = sheet.Stack().Size(20, 20).Untouchable();
  seal.Floating(anchor::kTopLeft, CornerOf(node) + Vec2(kNodeSize.x - 14, -6));
  seal.Filled({.color = theme::kInk, .radius = 10, .border = 1.5F, .borderColor = rim}).Icon(glyph, 13);
  return seal;
}

void AddNode(const art::Pane& tree, DoctorePanel& panel, int node) {
  const NodeLook& look = kLooks[size_t(node - 1)];
  ButtonStyle style = theme::PaleButton();
  style.disabled = {{.color = Rgb(0x707A88), .radius = 5, .border = 1, .borderColor = Rgb(0xB0C0D8)},
                    kWhite.Shaded(0.8F)};
  const art::Node<Button> button =
      tree.Pressable(style, art::Call<&DoctorePanel::Buy>(panel, node),
                     {.flow = Flow::kRow, .padding = {6, 2}, .gap = 6, .size = kNodeSize});
  button.Named("Button" + std::to_string(node)).Floating(anchor::kTopLeft, CornerOf(node)).Tinted(kUnbought);
  button.Icon(look.glyph, 28);
  const art::Box words = button.Column(1).Grow();
  words.Text(look.effect.english).TextSize(13);
  AddPriceLine(words, kUpgradeTree[size_t(node - 1)].cost);

  auto& hover = button.Owner().Add<DoctoreButtonHover>();
  hover.buttonNumber = node;
  hover.doctorePanel = panel;

  // Only the first node can be bought at the start. The others begin with a lock and a button that
  // does not respond.
  const bool isRoot = node == 1;
  // Buttons and locks are appended in node order, so AddTree must add the nodes from 1 upwards
  // without gaps.
  panel.button.Add(button).SetInteractable(isRoot);
  panel.lock.Add(AddSeal(tree, node, Glyph::kLock, theme::kDarkBronze)).SetActive(!isRoot);
}

void AddTree(const art::Pane& body, DoctorePanel& panel) {
  // The last column and row have no gap after them, hence 3 * 254 - 28 = 734 by 5 * 74 - 20 = 350.
  const Vec2 size = Vec2(3, 5) * kPitch - kNodeGap;
  const art::Box tree = body.Stack().Size(size.x, size.y);
  const art::Box branches = tree.Sheet().Untouchable();
  const int nodes = int(kUpgradeTree.size());
  for (int node = 1; node <= nodes; ++node) {
    DrawBranches(branches, node, Rgb(0x80623E));
    AddNode(tree, panel, node);
  }
  // A second pass, so that the bought sheets are added after all the nodes. Each sheet repeats the
  // node's outgoing branches in the accent colour and adds a check, so showing that one sheet
  // marks the whole purchase.
  for (int node = 1; node <= nodes; ++node) {
    const art::Box bought = tree.Sheet().Untouchable().Hidden();
    DrawBranches(bought, node, theme::kAccent);
    AddSeal(bought, node, Glyph::kCheck, theme::kGood);
    panel.boughtMark.Add(bought);
  }
}

// The price line stands only while a node is pointed at, so that the stock alone sits level with its icons.
class PriceLine : public Component {
 public:
  void OnFrame() override {
    // Nothing tells this component about pointing. It takes any price label with text as the sign,
    // so the labels must be emptied again when the pointer leaves.
    const bool pointed =
        std::ranges::any_of(prices, [](const Label* price) { return !price->Text().empty(); });
    // The component lives on the strip, which is not among the parts, so it keeps running while
    // they are inactive.
    for (Object* part : parts) part->SetActive(pointed);
  }

  std::vector<const Label*> prices;
  std::vector<Object*> parts;
};

void AddStores(const art::Pane& body, DoctorePanel& panel) {
  const art::Box strip =
      body.Well().Flowing(Flow::kRow).Height(46).Gap(8).Pad({12, 2}).Content({Align::kStart, Align::kCenter});
  auto& line = strip.Owner().Add<PriceLine>();
  const art::Box captions = strip.Column(2).Width(70);
  captions.Note("Stock").TextSize(14);
  line.parts.push_back(&captions.Note("Price").TextSize(14).Owner());
  // Stock labels go into a list in the order of the calls below: wood, iron, nails, coins. The
  // price label is returned for a field of its own and also registered with the PriceLine, both as
  // a sign and as a part to hide.
  const auto add = [&](Resource resource) {
    const art::Box group = strip.Row(6).Grow();
    group.Icon(art::ResourceIcon(resource), 28);
    const art::Box amounts = group.Column(2);
    panel.stockTxt.Add(amounts.Value().TextSize(15));
    const art::Node<Label> price = amounts.Value().TextSize(14).Colored(theme::kAccent);
    line.prices.push_back(&*price);
    line.parts.push_back(&price.Owner());
    return price;
  };
  panel.woodTxt = add(Resource::kWood);
  panel.ironTxt = add(Resource::kIron);
  panel.nailTxt = add(Resource::kNails);
  panel.coinTxt = add(Resource::kCoins);
}

}  // namespace

void AddDoctorePanel(Estate& estate) {
  PlayerController& player = estate.player;
  auto& panel = player.doctorePanel->Add<DoctorePanel>();
  panel.BuildedColor = Rgb(0x4F7034);
  const art::Window window = art::AddWindow(estate.Panel(player.doctorePanel), "School upgrades",
                                            art::Call<&PlayerController::CloseDoctorePanelButton>(player));
  AddTree(window.body, panel);
  AddStores(window.body, panel);
}

}  // namespace lanista::scenes
