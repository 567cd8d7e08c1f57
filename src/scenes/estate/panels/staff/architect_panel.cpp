/*
 * Builds the architect's window: a list of buildings and, beside it, a page for each with its use,
 * its costs and its button. Rows and pages are made in one pass over kPages and added to
 * ArchitectManager in that order, so one index means the same building in activeMarks and in
 * pages. A press goes to the manager, through Order for a single building and through OrderShed
 * for the sheds, which share a page. The ticks in the list follow the building objects and need no
 * word from the manager.
 */
#include "art/items/object_icon.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "estate/construction/architect.h"
#include "estate/construction/architect_manager.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/staff/job_costs.h"
#include "scenes/estate/panels/staff/staff_panels.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using enum ArchitectEnums;

struct Page {
  // For the sheds this is Build1Shed, which stands for the whole group: it gives the picture, the
  // costs and the speed, and the code tests for it wherever sheds differ.
  ArchitectEnums building;
  // Of its buttons' names.
  const char* stem;
  Text name;
  Text use;
};

// clang-format off
constexpr Page kPages[] = {
    {BuildToilet, "Toilet", "Toilet"_t, "Your gladiators will stop fouling the yard."_t},
    {Build1Shed, "Shed1", "Sheds"_t, "Each shed gives one gladiator a bed to rest in."_t},
    {BuildChest, "Chest", "Chest"_t, "A second chest in your house, for twenty more items."_t},
    {BuildForge, "Forge", "Forge"_t, "Lets the blacksmith make weapons and armour."_t},
    {BuildBarn, "Barn", "Barn"_t, "Lets you buy cows, sheep and chickens from the farmer."_t},
    {BuildWoodshed, "Woodshed", "Woodshed"_t, "Lets your uncle cut wood for you."_t},
    {BuildMarketCart, "MarketCart", "Market cart"_t, "Sell your spare items in the forum."_t}};
// clang-format on

// A row of the list is ticked once its building stands; the sheds' once the last of them does.
class TickedWhenBuilt : public Component {
 public:
  TickedWhenBuilt(const Object& building, Object& tick) : building_(&building), tick_(&tick) {}
  // Read anew on each late frame, so the tick is right however the building came to be shown, and
  // goes away if it is hidden again.
  void OnLateFrame() override { tick_->SetActive(building_->IsShown()); }

 private:
  Ref<const Object> building_;
  Ref<Object> tick_;
};

// The stem lands in the middle of the button's name: Forge gives BuildForgeButton, and the third
// shed gives BuildShed3Button.
art::Node<Button> AddBuildButton(const art::Pane& actions, const std::string& stem,
                                 std::function<void()> order) {
  return actions.Primary("Build", {"Build" + stem + "Button", std::move(order)}, Glyph::kHammer)
      .MinSize(190, 42);
}

// The shed's number is copied into each order, since the loop variable is gone by the time of a
// press. The manager is held by reference and must outlive the buttons. Buttons are added in
// ascending order, so shed 1 comes first in shedButtons.
void AddShedButtons(const art::Pane& actions, ArchitectManager& manager) {
  for (int shed = 1; shed <= kShedCount; ++shed) {
    const auto button =
        AddBuildButton(actions, "Shed" + Plain(shed), [&manager, shed] { manager.OrderShed(shed); });
    button.Value(Plain(shed) + " / " + Plain(kShedCount));
    manager.shedButtons.Add(button);
  }
  // The wording here and Build7Shed in AddArchitectPanel are fixed, so a change of kShedCount
  // means changing both.
  manager.endShedObj =
      art::AddBadge(actions, "All seven sheds are built", art::theme::kStamina, Glyph::kCheck);
}

void FillPage(const art::Pane& column, const Page& page, const Sprite& picture, ArchitectManager& manager) {
  const art::Box about = column.Card().Flowing(Flow::kRow).Gap(12).Grow();
  about.Icon(picture, 160).At(anchor::kCenter);
  const art::Box words = about.Column(4).Grow().Content(anchor::kLeft);
  words.Heading(page.name.english);
  words.Text(page.use.english);
  AddJobCosts(column, PlanOf(page.building).cost, PlanOf(page.building).speed);

  const art::Box actions = column.Actions().MinSize(0, 42);
  // Leaves early, so the sheds are reached through shedButtons and have no entry in buildButtons.
  if (page.building == Build1Shed) return AddShedButtons(actions, manager);
  // Holding the page by reference works because it is an entry of kPages, which lives as long as
  // the program.
  manager.buildButtons.push_back({page.building, AddBuildButton(actions, page.stem, [&manager, &page] {
                                    manager.Order(page.building);
                                  })});
}

}  // namespace

void AddArchitectPanel(const Estate& estate, Architect& architect) {
  auto& manager = estate.AddManager<ArchitectManager>();
  manager.architect = architect;
  const art::Window window =
      art::AddWindow(estate.Panel(estate.player.architectPanel), "Architect",
                     art::Call<&PlayerController::CloseArchitectPanelButton>(estate.player), 680);
  const art::Box sides = window.body.Row(12);
  const art::Box list = sides.Column(4).Width(210);
  for (size_t i = 0; i < std::size(kPages); ++i) {
    const Page& page = kPages[i];
    const Sprite picture = art::ObjectIcon(architect.Building(page.building));
    const art::Choice tab =
        art::AddPageRow(list, {page.stem + std::string("Button"), [&manager, i] { manager.ActivePanel(i); }});
    tab.button.Icon(picture, 36);
    tab.button.Text(page.name.english).Grow();
    const ArchitectEnums last = page.building == Build1Shed ? Build7Shed : page.building;
    const art::Box tick = tab.button.Icon(Glyph::kCheck, 18).Tinted(art::theme::kGood).Hidden();
    tab.button.Owner().Add<TickedWhenBuilt>(architect.Building(last), tick.Owner());
    manager.activeMarks.Add(tab.mark);

    const art::Box column = sides.Column().Grow().At(anchor::kFill);
    FillPage(column, page, picture, manager);
    manager.pages.Add(column);
  }
  // Comes after the loop, when the marks and pages are all in place, and opens the first entry,
  // the toilet.
  manager.ActivePanel(0);
}

}  // namespace lanista::scenes
