#include <gtest/gtest.h>

#include "art/pictures/glyphs.h"
#include "drive/ui_survey.h"
#include "engine/ui/image.h"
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

}  // namespace
}  // namespace lanista
