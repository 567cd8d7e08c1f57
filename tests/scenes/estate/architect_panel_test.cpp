#include <gtest/gtest.h>

#include "art/pictures/glyphs.h"
#include "drive/ui_survey.h"
#include "engine/ui/image.h"
#include "estate/construction/buildings.h"
#include "support/staff.h"

namespace lanista {
namespace {

int TicksInSight(Game& game) {
  const Sprite tick = art::GlyphSprite(art::Glyph::kCheck);
  int ticks = 0;
  for (const PlacedWidget& placed : UiSurvey(game.GetWorld()).Visible()) {
    const auto* image = dynamic_cast<const Image*>(placed.widget);
    ticks += image && image->GetSprite() == tick;
  }
  return ticks;
}

// With nothing built, nothing in the panel reads as done, whichever building's page is open; the sheds'
// badge is a tick once all seven stand.
TEST(ArchitectPanel, TicksOnlyWhatIsBuilt) {
  Game game;
  Hire(game, "architect");
  TalkTo(game, "architect");
  for (const char* tab : {"Toilet", "Shed1", "Chest", "Forge", "Barn", "Woodshed", "MarketCart"}) {
    game.Do(std::string("click ") + tab + "Button\nwait 0.2");
    EXPECT_EQ(TicksInSight(game), 0) << tab;
  }
  game.store.Set(IntKey{"shedcount"}, 8);
  game.Reload();
  TalkTo(game, "architect");
  game.Do("click Shed1Button\nwait 0.2\nexpect shown endShedObj");
  EXPECT_EQ(TicksInSight(game), 1);
}

// What stands is ticked in the list: each single building, and the sheds once the seventh stands.
TEST(ArchitectPanel, TicksTheRowsOfWhatStands) {
  Game game;
  Hire(game, "architect");
  for (const ArchitectEnums building : {ArchitectEnums::BuildToilet, ArchitectEnums::BuildForge})
    game.store.Set(PlanOf(building).key, kOrdered);
  for (int shed = 1; shed <= kShedCount - 1; ++shed) game.store.Set(PlanOf(ShedNumber(shed)).key, kOrdered);
  game.Reload();
  TalkTo(game, "architect");
  game.Do("click ChestButton\nwait 0.2");
  EXPECT_EQ(TicksInSight(game), 2);

  game.store.Set(PlanOf(ShedNumber(kShedCount)).key, kOrdered);
  game.store.Set(IntKey{"shedcount"}, kShedCount + 1);
  game.Reload();
  TalkTo(game, "architect");
  game.Do("click ChestButton\nwait 0.2");
  EXPECT_EQ(TicksInSight(game), 3);
}

}  // namespace
}  // namespace lanista
