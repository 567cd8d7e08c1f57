/*
 * Places the monk at the crypt and builds the panel where a gladiator is chosen, sent into a
 * dungeon and his loot collected. AddExpeditions first gives Monk its positions, loot tables and
 * icons, then builds three columns whose helpers store their widgets in Monk's fields. Presses on
 * a row or on the send button go to Monk, those on a loot slot to the slot's own LootButton. The
 * gladiators and items are read from their managers during the build, so both managers must be
 * filled beforehand.
 */
#include "scenes/estate/panels/expeditions.h"

#include "arena/expeditions/loot_button.h"
#include "arena/expeditions/monk.h"
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "engine/ui/label.h"
#include "foundation/messages/hover_tooltip.h"
#include "gladiators/gladiator_manager.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using art::Resource;

// In the grid of four columns this makes seven rows.
constexpr int kLootSlots = 28;
constexpr float kSlotSize = 44;

// Stands in the place of the chosen man's name until there is one.
class AsksForAName : public Component {
 public:
  AsksForAName(const Label& name, Object& ask) : name_(name), ask_(ask) {}
  // Checked late in the frame, so a name written earlier in the same frame hides the prompt at
  // once.
  void OnLateFrame() override { ask_.SetActive(name_.Text().empty()); }

 private:
  // Plain references that own nothing. Both objects are made inside the stack that carries this
  // component, and they must last as long as it does.
  const Label& name_;
  Object& ask_;
};

// Every treasure of one rarity, and two groups of useful things.
struct Hoard {
  // The key handed to ItemManager::Treasures, so it has to match the rarity written in the item
  // data. The tier below applies to the two groups and not to the treasures.
  std::string_view rarity;
  ItemTier tier;
  std::array<ItemGroup, 2> groups;
};

// One row for each dungeon, in the same order, as the size comes from kDungeons. A dungeon added
// there without a row here would leave an empty hoard at the end.
constexpr std::array<Hoard, kDungeons.size()> kHoards{{
    {"Common", ItemTier::kLow, {ItemGroup::kDagger, ItemGroup::kArm}},
    {"Uncommon", ItemTier::kLow, {ItemGroup::kSword, ItemGroup::kShield}},
    {"Rare", ItemTier::kMid, {ItemGroup::kSpear, ItemGroup::kLeg}},
    {"Precious", ItemTier::kMid, {ItemGroup::kAxe, ItemGroup::kHelmet}},
    {"Legendary", ItemTier::kHigh, {ItemGroup::kSword, ItemGroup::kArmour}},
}};

// Gathers the treasures first and then both groups at the hoard's tier: the first row gives the
// Common treasures, the low daggers and the low arm pieces. Nothing is filtered, so an item found
// by two of these lookups is listed twice.
ItemList ItemsOf(const Hoard& hoard) {
  ItemList items = ItemManager::Instance->Treasures(hoard.rarity);
  for (const ItemGroup group : hoard.groups) {
    for (const Item* item : ItemManager::Instance->OfGroup(group, hoard.tier)) items.push_back(item);
  }
  return items;
}

void AddRows(const art::Pane& column, Monk& monk) {
  art::AddSection(column, "Gladiators", Glyph::kHelmet);
  const art::Box list = column.Well().Pad(5).Gap(4).Grow();
  // The rows are made once, for the gladiators present at this moment, and named from 1: index 0
  // becomes "DungeonRow1". With no gladiators the loop adds none.
  for (size_t i = 0; i < GladiatorManager::Instance->allGladiators.size(); ++i) {
    const art::Node<Button> button = art::AddListRow(list, {"DungeonRow" + std::to_string(i + 1)}).button;
    auto& row =
        monk.dungeonNameObjectsBtn.Add(button.Pad({10, 3}).Height(46).Owner().Add<DungeonNameObject>());
    // The row component sits on the button's own object. Its address tells CheckAllButtons which
    // of the rows was pressed.
    button->onClick = [&monk, &row] { monk.CheckAllButtons(&row); };
    row.myButton = button;
    row.gladiatorNameTxt = button.Value().Grow();
    row.inTheDungeonObj = art::AddBadge(button, "Away", art::theme::kSickness).Hidden();
  }
  monk.noGladiatorPanel = list.Note("Your school has no gladiators.").Centered().Grow();
}

void AddStats(const art::Pane& column, Monk& monk) {
  const art::Box card = column.Card().Gap(0).Pad({10, 5});
  // A stack lays its children over each other, so the name and the prompt share one line and the
  // card keeps its height when they swap.
  const art::Box top = card.Stack().Height(24);
  const art::Node<Label> name = top.Heading().Centered();
  monk.selectGladiatorNameTxt = name;
  top.Owner().Add<AsksForAName>(*name, top.Note("Choose a gladiator").Centered().Owner());
  monk.levelTxt = art::AddStat(card, Glyph::kStar, "Level");
  monk.healthTxt = art::AddStat(card, Glyph::kHeart, "Health");
  monk.damageTxt = art::AddStat(card, Glyph::kSwords, "Damage");
  monk.defenseTxt = art::AddStat(card, Glyph::kDefense, "Defense");
  monk.strengthTxt = art::AddStat(card, Glyph::kStrength, "Strength");
  monk.agilityTxt = art::AddStat(card, Glyph::kAgility, "Agility");
  monk.vitalityTxt = art::AddStat(card, Glyph::kVitality, "Vitality");
}

void AddDungeonChoice(const art::Pane& column, Monk& monk) {
  const art::Box card = column.Card().Gap(0).Pad({10, 5}).Grow();
  monk.sliderTxt = art::AddStat(card, Glyph::kSkull, "Dungeon").Colored(art::theme::kAccent);
  // The slider counts from 1, while kHoards and monk.lootItems count from 0.
  monk.dungeonLevelSlider = card.Slide(1, float(kDungeons.size()));
  monk.lowestLevelTxt = art::AddStat(card, Glyph::kLock, "Lowest level");
  card.Note("He returns while you sleep, if he survives.").TextSize(13).Centered().Grow();
  monk.sendTheDungeonButton =
      column.Primary("Send him down", art::Call<&Monk::SendTheDungeon>(monk), Glyph::kDown);
}

LootButton& AddLootSlot(const art::Pane& grid) {
  const art::Box socket = grid.Stack().Size(kSlotSize, kSlotSize).Filled(art::theme::kWell);
  const art::Cell cell = art::AddCell(socket, {"LootClick"}, kSlotSize);
  // Only the button is hidden; the socket behind it stays, so an empty slot still shows as a well
  // in the grid.
  auto& slot = cell.button.Hidden().Owner().Add<LootButton>();
  cell.button->onClick = [&slot] { slot.LootClick(); };
  slot.lootImage = cell.picture;
  slot.lootCountTxt = cell.button.Value().TextSize(14).Floating(anchor::kBottomRight, {-2, -2});
  // The dark fill keeps the count readable over any picture. It goes through the field set just
  // above, so the order matters.
  slot.lootCountTxt->SetFill({.color = art::theme::kInk.WithAlpha(0.65F), .radius = 3});
  slot.tooltip = slot.Owner().Add<HoverTooltip>(Text{});
  return slot;
}

void AddLoot(const art::Pane& column, Monk& monk) {
  art::AddSection(column, "Loot", Glyph::kBag);
  const art::Box grid = column.Grid(4, 3);
  for (int i = 0; i < kLootSlots; ++i) monk.lootButtons.Add(AddLootSlot(grid));
  column.Note("Press to collect. It is lost if you leave the game.").TextSize(13).Centered().Grow();
}

}  // namespace

void AddExpeditions(Estate& estate) {
  const Town& town = estate.town;
  AddStandingPerson(estate,
                    {.role = art::Role::kMonk, .at = town.crypt.monk, .tag = "dungeon", .name = "Monk"_t});

  Monk& monk = estate.AddManager<Monk>();
  monk.dungeonTransformPos = town.crypt.expeditionWait.position;
  // The middle of the ring of idle spots.
  const auto& ring = town.school.yard.idleSpots;
  // Adds up each spot's share of the average, which relies on the field starting at zero. Four
  // spots with x at 0, 4, 8 and 4 add 0, 1, 2 and 1 and give 4. An empty ring skips the loop, so
  // nothing is divided by zero.
  for (const Placement& spot : ring) monk.ludusMiddleTransformPos += spot.position / float(ring.size());
  // lootItems takes the hoards by the same index, so it needs room for as many as there are
  // dungeons.
  for (size_t i = 0; i < kHoards.size(); ++i) monk.lootItems[i] = ItemsOf(kHoards[i]);
  monk.materialSprites = {art::ResourceIcon(Resource::kCoins), art::ResourceIcon(Resource::kWood),
                          art::ResourceIcon(Resource::kIron), art::ResourceIcon(Resource::kWine)};

  PlayerController& player = estate.player;
  const art::Window window = art::AddWindow(estate.Panel(player.dungeonPanel), "Expeditions",
                                            art::Call<&PlayerController::CloseDungeonPanelButton>(player));
  const art::Box columns = window.body.Row(12).Content({Align::kAuto, Align::kStretch});
  AddRows(columns.Column(4).Width(230), monk);
  const art::Box middle = columns.Column(6).Width(280);
  AddStats(middle, monk);
  AddDungeonChoice(middle, monk);
  // Exactly the width of the loot grid: four slots of 44 make 176, and the three gaps of 3 between
  // them add 9, giving 185. A change to the grid's columns or gap has to be repeated here.
  AddLoot(columns.Column(4).Width(4 * kSlotSize + 9), monk);
}

}  // namespace lanista::scenes
