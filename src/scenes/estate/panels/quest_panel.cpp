/*
 * Builds the quest display in the corner of the HUD: a book that holds a hidden page for each
 * quest, a small plate for the folded state, and the button that goes from one to the other.
 * Captions and steps come from kPages, rewards from QuestManager. AddQuests makes the manager
 * first, because each page then files its objectives and its column in that manager's lists. Quest
 * numbers count from 1 while the tables are indexed from 0.
 */
#include "scenes/estate/panels/quest_panel.h"

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "engine/core/display_settings.h"
#include "engine/core/number_text.h"
#include "engine/kits/touch_controls.h"
#include "foundation/quests/quest_manager.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/key_bindings.h"

namespace lanista::scenes {
namespace {

struct Line {
  QuestStep step;
  const char* caption;
};

struct Page {
  const char* title;
  std::vector<Line> lines;
};

// The order is the quest number: the first entry is quest 1. The size is tied to kQuestCount, so
// an entry too many does not compile, but raising the count without adding an entry leaves a page
// with a null title and no lines.
const std::array<Page, QuestManager::kQuestCount> kPages{{
    {"A new master",
     {{quest::kArchitect, "Hire the architect by the school's gate"},
      {quest::kWifeWork, "Send your wife to work, at the farm"},
      {quest::kSleep, "Sleep in your bed after 20:00"}}},
    {"Settling in",
     {{quest::kBuildBarn, "Have the architect build the barn"},
      {quest::kBuySword, "Buy a sword in the forum"},
      {quest::kCatchFish, "Catch a fish in the harbour"}}},
    {"First blood",
     {{quest::kWinArena, "Win a fight in the arena"},
      {quest::kSendDungeon, "Have the monk send a gladiator to a dungeon"},
      {quest::kTradeShip, "Send a trade ship from the harbour"}}},
    {"A growing school",
     {{quest::kBuySlave, "Buy a slave at the cages"},
      {quest::kBet, "Bet on a fight at the arena"},
      {quest::kCreatePotion, "Brew a potion at the alchemist's"}}},
    {"Glory of Rome",
     {{quest::kForgeItem, "Have the blacksmith forge an item"},
      {quest::kWinDice, "Win at dice in the tavern"},
      {quest::kWinTournament, "Win a tournament"}}},
}};

// Compares the keys by name. A stock without a row here, such as money, gets the coin glyph
// instead of a resource icon.
Sprite IconOf(FloatKey stock) {
  using art::Resource;
  constexpr std::pair<FloatKey, Resource> kIcons[] = {
      {keys::kWood, Resource::kWood}, {keys::kIron, Resource::kIron}, {keys::kNail, Resource::kNails},
      {keys::kFood, Resource::kFood}, {keys::kWine, Resource::kWine}, {keys::kWater, Resource::kWater}};
  for (const auto& [key, resource] : kIcons) {
    if (key.name == stock.name) return art::ResourceIcon(resource);
  }
  return art::GlyphSprite(art::Glyph::kCoin);
}

// The Objective component goes on the row itself and holds the hidden check as its completeIcon.
// The caller files the returned reference under its quest.
Objective& AddLine(const art::Pane& page, const Line& line) {
  const art::Box row = page.Row(6);
  const art::Box box = row.Stack().Size(16, 16).Filled(art::theme::kWell);
  row.Text(line.caption).TextSize(13).Grow();
  Objective& objective = row.Owner().Add<Objective>(line.step);
  objective.completeIcon = box.Icon(art::Glyph::kCheck, 16).Tinted(art::theme::kGood).Hidden();
  return objective;
}

// The number counts from 1: quest 3 reads kPages[2], files its lines in questObjects[2] and names
// its column questPage3. The page lookup uses at(), so a number out of range throws. AddQuests
// calls this in ascending order, which puts the columns in questPanels in quest order too.
void AddPage(QuestManager& quests, const art::Pane& book, int number) {
  const Page& page = kPages.at(size_t(number - 1));
  const art::Box column = book.Column(3).Named("questPage" + Plain(number)).Hidden();
  column.Heading(page.title).TextSize(15).Pad({0, 0, 26, 2});
  for (const Line& line : page.lines)
    quests.questObjects.at(size_t(number - 1)).push_back(&AddLine(column, line));

  const art::Box rewards = column.Row(3).Pad({0, 3, 0, 0});
  for (const QuestReward& reward : QuestManager::RewardsOf(number)) {
    rewards.Icon(IconOf(reward.stock), 16);
    rewards.Value(Plain(reward.amount)).TextSize(12).Colored(art::theme::kMuted);
  }
  quests.questPanels.Add(column);
}

// Put on a panel that stands in the open view, where the quests would be under it.
class MovesTheQuestsAside : public Component {
 public:
  explicit MovesTheQuestsAside(Object& quests) : quests_(&quests) {}

  void OnEnabled() override { quests_->Hide(); }
  void OnDisabled() override {
    // The test covers a disable that comes after the quests' object is gone, as may happen while a
    // scene is torn down.
    if (quests_) quests_->Show();
  }

 private:
  Ref<Object> quests_;
};

}  // namespace

void AddQuests(Estate& estate) {
  QuestManager& quests = estate.AddManager<QuestManager>();
  // The manager shows and hides the panel itself; the holder lets the fishing panel stand in its place.
  const art::Box holder = estate.ui.hud.Stack().At(anchor::kTopLeft, {8, 74});
  // The holder is handed over, not questPanel, so the two reasons to hide stay apart: a panel that
  // the manager has hidden remains hidden when the holder is shown again.
  estate.player.fishingPanel->Add<MovesTheQuestsAside>(holder.Owner());
  const art::Box panel = holder.Stack().At(anchor::kTopLeft);
  quests.questPanel = panel;

  // The content is a stack, so the pages lie on one another in the same place and are meant to be
  // shown one at a time.
  const art::Box book =
      art::AddPlate(panel).Flowing(Flow::kStack).Content(anchor::kFill).Width(206).At(anchor::kTopLeft);
  for (int number = 1; number <= QuestManager::kQuestCount; ++number) AddPage(quests, book, number);
  quests.questAnimator = AddFading(book, {-40, 0});
  quests.questAnimator->SetBool("on", true);

  // Shares its corner and its height of 36 with the button below, so one press area covers both
  // the top strip of the book and the whole folded plate.
  const art::Box folded = art::AddPlate(panel).Size(40, 36).Content(anchor::kCenter).At(anchor::kTopLeft);
  folded.Icon(art::Glyph::kQuest);
  quests.Qinfo = folded;

  // The panel itself is the button that folds and unfolds it, with the key's name in its corner.
  panel.Pressable({}, {"shrinkButton"})
      .Size(206, 36)
      .At(anchor::kTopLeft)
      .Owner()
      .Add<OnScreenButton>("shrink");
  // With touch there is no key to name. Otherwise the cap is drawn twice, since the book and the
  // folded plate each carry their own.
  if (!estate.world.GetServices().display.touch) {
    art::AddKeyCap(book.Stack().Floating(anchor::kTopRight, {-5, 5}), KeyCapOf("shrink"), 20);
    art::AddKeyCap(folded.Stack().Floating(anchor::kRight, {24, 0}), KeyCapOf("shrink"), 20);
  }
}

}  // namespace lanista::scenes
