#include <vector>

#include <gtest/gtest.h>

#include "arena/calendar/war_sign.h"
#include "drive/ui_survey.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "player/panels/player_controller.h"
#include "support/game.h"
#include "support/screen.h"

namespace lanista {
namespace {

// The board as the mesh draws it, in its own frame: all of it, and the face that a plate must leave clear.
constexpr Vec3 kWholeLow{-1.75F, 0, -0.23F};
constexpr Vec3 kWholeHigh{1.75F, 3.3F, 0.23F};
constexpr Vec3 kFaceLow{-1.55F, 0.8F, 0};
constexpr Vec3 kFaceHigh{1.55F, 3.3F, 0};

// Where a box of the board falls on the screen, in pixels.
Rect OnScreen(const Game& game, Vec3 low, Vec3 high) {
  const Mat4& board = game.Get("WarSign").WorldMatrix();
  std::vector<Vec3> corners;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
    corners.emplace_back(board * Vec4(local, 1));
  }
  return OnScreen(*PlayerController::Instance->signCamera->Get<Camera>(), corners);
}

bool IsWithin(const Object& object, const Object& ancestor) {
  for (const Object* at = object.Parent(); at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// The whole board is in sight, and the sign's own plates and buttons stand off its face, on a waiting day
// and on tournament day, in a long language too.
TEST(WarSignView, ShowsTheWholeBoardWithNothingOverItsFace) {
  for (const char* language : {"english", "polish", "german"}) {
    for (const int daysLeft : {4, 0}) {
      Game game({}, language);
      game.store.Set(keys::kTournamentDay, daysLeft);
      game.Reload();
      game.Do("wait 1.5\ngoto warsign\npress interact\nwait 0.5");
      for (const Resolution screen : {Resolution{800, 500}, {1280, 720}, {1920, 1080}, {2400, 1080}}) {
        game.display.screen = screen;
        game.Step();
        SCOPED_TRACE(testing::Message()
                     << language << ", " << daysLeft << " days, " << screen.width << "x" << screen.height);
        const Rect whole = OnScreen(game, kWholeLow, kWholeHigh);
        EXPECT_GE(whole.position.x, 0);
        EXPECT_GE(whole.position.y, 0);
        EXPECT_LE(whole.End().x, float(screen.width));
        EXPECT_LE(whole.End().y, float(screen.height));
        const Rect face = OnScreen(game, kFaceLow, kFaceHigh);
        int ours = 0;
        for (const PlacedWidget& placed : UiSurvey(game.GetWorld()).Visible()) {
          if (!IsWithin(placed.widget->Owner(), *WarSign::Instance->signView)) continue;
          ++ours;
          EXPECT_FALSE(Overlap(placed.bounds, face)) << placed.widget->Owner().Name();
        }
        EXPECT_GE(ours, daysLeft == 0 ? 3 : 5);
      }
    }
  }
}

}  // namespace
}  // namespace lanista
