/*
 * Builds the blacksmith's window: buttons for the kinds of gear, a slider for the level, a view of
 * each level's pieces and costs, and the Produce button. Choices go to the BlacksmithPanel
 * component, which is added to the panel's object first so that the controls can be bound to it.
 * The finished piece belongs to the Blacksmith himself, in a view that covers the orders. The
 * kinds in kGearKinds serve both the buttons and the pictures of each level.
 */
#include "art/ui/blocks.h"
#include "estate/forge/blacksmith.h"
#include "estate/forge/blacksmith_panel.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/items/cells.h"
#include "scenes/estate/panels/staff/job_costs.h"
#include "scenes/estate/panels/staff/staff_panels.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

struct GearKind {
  // The name of the button does not always match the gear: HammerButton stands for the axes and
  // ChestButton for the cuirass. What a press passes on is the group.
  const char* button;
  ItemGroup group;
  Glyph glyph;
  Text name;
};

constexpr GearKind kGearKinds[] = {{"SwordButton", ItemGroup::kSword, Glyph::kSword, "Sword"_t},
                                   {"DaggerButton", ItemGroup::kDagger, Glyph::kDagger, "Dagger"_t},
                                   {"NetButton", ItemGroup::kNet, Glyph::kNet, "Net"_t},
                                   {"SpearButton", ItemGroup::kSpear, Glyph::kSpear, "Spear"_t},
                                   {"HammerButton", ItemGroup::kAxe, Glyph::kAxe, "Axe"_t},
                                   {"ShieldButton", ItemGroup::kShield, Glyph::kShield, "Shield"_t},
                                   {"HelmetButton", ItemGroup::kHelmet, Glyph::kHelmet, "Helmet"_t},
                                   {"ChestButton", ItemGroup::kArmour, Glyph::kChest, "Cuirass"_t},
                                   {"ArmButton", ItemGroup::kArm, Glyph::kArm, "Arm guard"_t},
                                   {"LegButton", ItemGroup::kLeg, Glyph::kLeg, "Greaves"_t}};

void AddKindButtons(const art::Pane& column, BlacksmithPanel& panel) {
  const art::Box grid = column.Grid(5);
  for (const GearKind& kind : kGearKinds) {
    const auto button = art::AddChoice(grid, {kind.button}).button.Gap(0).Pad({2, 4}).Size(96, 56);
    button.Icon(kind.glyph, 26);
    button.Text(kind.name.english).TextSize(14).Centered();
    // Set after the button is made, since the handler passes on the button itself along with the
    // group. The kind may be held by reference because kGearKinds lives as long as the program.
    button->onClick = [&panel, &kind, &self = *button] { panel.ChooseKind(kind.group, self); };
    panel.allButtons.Add(button);
  }
}

// Each level shows the finest piece of every kind that it can yield.
void AddLevels(const art::Pane& column, BlacksmithPanel& panel) {
  const art::Box row = column.Row();
  row.Text("Level");
  const art::AmountSlider level = art::AddAmountSlider(row, {}, false);
  level.row.Grow();
  // Writes the level as a row of strokes, cutting off any fraction: a value of 2 gives II. It is
  // set before the range, so that a change the range makes to the value can reach the label.
  level.slider->onChanged = [&label = *level.value](float value) {
    label.SetText(std::string(size_t(value), 'I'));
  };
  // The slider counts levels from 1, while the views below are added from index 0: level 2 belongs
  // to the second view in slotgrids.
  level.slider->SetRange(1, float(kForgeLevels.size()));
  panel.itemLevelSlider = level.slider;
  for (const ForgeLevel& plan : kForgeLevels) {
    const art::Box view = column.Column(6);
    const art::Box pieces = view.Columns(2);
    // Takes the last item of the group's list for this tier. The ItemManager must therefore exist
    // before the window is built, and no kind may have an empty list at a tier in use, since
    // back() has nothing to return then.
    for (const GearKind& kind : kGearKinds)
      pieces.Icon(ItemManager::Instance->OfGroup(kind.group, plan.tier).back()->itemIcon, 44);
    AddJobCosts(view, plan.cost, plan.speed);
    panel.slotgrids.Add(view);
  }
}

// It lies over the orders, so that nothing more can be produced until the piece has been taken.
void AddProducedItemView(const art::Pane& body, Blacksmith& smith) {
  const art::Box view = body.Well().Floating(anchor::kFill).Gap(14).Content(anchor::kCenter).Hidden();
  view.Heading("Fresh from the anvil").Centered();
  // The smith keeps the cell and, below, the whole view, which starts hidden.
  smith.buildedItemSlot = AddStoredCell(view.Actions(), kBlacksmithCell, 110);
  view.Text("Press the item, then a free cell of your bag.").Centered();
  view.Actions()
      .Primary("Done", art::Call<&Blacksmith::CloseBuildItemPanel>(smith), Glyph::kCheck)
      .MinSize(160, 42);
  smith.buildItemPanel = view;
}

}  // namespace

void AddBlacksmithPanel(const Estate& estate, Blacksmith& smith) {
  auto& panel = estate.player.blacksmithPanel->Add<BlacksmithPanel>();
  panel.blacksmith = smith;
  const art::Window window = art::AddWindow(estate.Panel(estate.player.blacksmithPanel), "Blacksmith",
                                            art::Call<&PlayerController::LeaveBlacksmith>(estate.player));
  const art::Box orders = window.body.Column(6).Pad(5);
  AddKindButtons(orders, panel);
  AddLevels(orders, panel);
  orders.Actions()
      .Primary("Produce", art::Call<&BlacksmithPanel::Produce>(panel), Glyph::kHammer)
      .MinSize(190, 40);
  // Added to the body and not to the orders column, so that it fills the whole body and covers the
  // Produce button too.
  AddProducedItemView(window.body, smith);
}

}  // namespace lanista::scenes
