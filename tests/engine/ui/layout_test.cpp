/*
 * Builds small widget trees on a test stage and checks where layout puts them, how text is fitted
 * and what the draw list holds. Put adds a widget, Box reads its rounded screen rectangle, and
 * Ui() places, finds and draws. The screen is 800 by 500 until a test changes display.screen, so
 * expected boxes can be worked out by hand. Layout and painting happen on demand, which is why
 * some tests call Placed or Draw before they read a result.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/world_anchor.h"
#include "support/ui_stage.h"

namespace lanista {
namespace {

class LayoutTest : public testing::Test, public UiStage {
 protected:
  static Vec4 Box(const Widget& widget) {
    return glm::round(Vec4(widget.ScreenRect().position, widget.ScreenRect().size));
  }
};

TEST_F(LayoutTest, AGridSizesItselfFromItsShownChildrenOnAnyScreen) {
  auto& grid = Put<Widget>(
      nullptr, "grid",
      Layout{.flow = Flow::kGrid, .columns = 2, .padding = 10, .gap = 4, .anchor = anchor::kBottomRight});
  auto& first = Put<Widget>(&grid, "", Layout{.size = {50, 30}});
  Put<Widget>(&grid, "", Layout{.size = {50, 30}});
  auto& third = Put<Widget>(&grid, "", Layout{.size = {50, 30}});
  // Width is 10 + 50 + 4 + 50 + 10 = 124 and height, with two rows, 10 + 30 + 4 + 30 + 10 = 84.
  // The anchor puts the corner at 800 - 124 = 676 and 500 - 84 = 416.
  EXPECT_EQ(Box(grid), Vec4(676, 416, 124, 84));
  EXPECT_EQ(Box(third), Vec4(686, 460, 50, 30));

  first.Owner().Hide();
  // A hidden child leaves no hole: the third moves up into the second column, at 676 + 10 + 50 + 4
  // = 740, and the single row left makes the grid 50 high.
  EXPECT_EQ(Box(third), Vec4(740, 460, 50, 30));
  // The scale is the smaller ratio to 800 by 500: min(2.625, 2) = 2 here and min(2, 2.4) = 2
  // below.
  display.screen = {2100, 1000};
  EXPECT_EQ(Box(grid), Vec4(1852, 900, 248, 100));
  display.screen = {1600, 1200};
  EXPECT_EQ(Box(grid), Vec4(1352, 1100, 248, 100));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSqueezesItsWidestChild) {
  auto& row =
      Put<Widget>(nullptr, "", Layout{.flow = Flow::kRow, .size = {300, 0}, .anchor = anchor::kTopLeft});
  auto& word = Put<Label>(&row, "", "Buy");
  auto& one = Put<Widget>(&row, "", Layout{.grow = 1});
  auto& two = Put<Widget>(&row, "", Layout{.grow = 2});
  const float wordWidth = word.ScreenRect().size.x;
  EXPECT_NEAR(two.Size().x, 2 * one.Size().x, 0.01);
  EXPECT_NEAR(two.ScreenRect().End().x, 300, 0.01);

  auto& story = Put<Label>(&row, "", "A long story about a school of gladiators in ancient Rome");
  EXPECT_NEAR(word.ScreenRect().size.x, wordWidth, 0.01);
  EXPECT_EQ(story.Fitted().LineCount(), 2);
  EXPECT_EQ(story.Fitted().FittedSize(), 16);
  EXPECT_EQ(row.Size().y, story.Size().y);
}

TEST_F(LayoutTest, TextWrapsThenShrinksThenIsCut) {
  for (const char* text : {"Not enough material to do this today", "Недостаточно материалов для дела",
                           "材料不足，请到市场购买木材、钉子和铁。"}) {
    SCOPED_TRACE(text);
    auto& label = Put<Label>(nullptr, "", text, TextStyle{.size = 20});
    // Gives the label a new box and has it laid out at once. label.Fitted() then reads the result
    // of the latest call, so the order of the checks below matters.
    const auto fit = [&](float width, float height) -> const TextBlock& {
      label.SetLayout(At(0, 0, width, height));
      Ui().Placed();
      EXPECT_LE(label.TextRect().End().x, width + 0.1F);
      return label.Fitted();
    };
    EXPECT_EQ(fit(150, 200).FittedSize(), 20);
    EXPECT_GE(label.Fitted().LineCount(), 3);
    EXPECT_LT(fit(150, 40).FittedSize(), 20);
    EXPECT_FALSE(label.Fitted().IsCut());
    EXPECT_TRUE(fit(150, 14).IsCut());
    EXPECT_EQ(label.Fitted().FittedSize(), 12);
  }
}

TEST_F(LayoutTest, ChinesePunctuationNeverStartsALine) {
  // Four characters of 20 units fit into 85, which would leave the comma, glyph 4, to open the
  // next line. Glyph 3 has to go down with it instead.
  auto& label = Put<Label>(nullptr, "", "材料不足，请买", TextStyle{.size = 20}, At(0, 0, 85, 100));
  Ui().Placed();
  const auto& glyphs = label.Fitted().Glyphs();
  EXPECT_EQ(glyphs[3].pen.x, 0);
  EXPECT_EQ(glyphs[4].pen.y, glyphs[3].pen.y);
}

TEST_F(LayoutTest, TheFontsCoverTheNineLanguages) {
  for (const Face face : {Face::kRegular, Face::kBold, Face::kTitle}) {
    for (const char32_t c : std::u32string_view(U"ßñ¿œłżãğİışЁЩъ斗，×…"))
      EXPECT_TRUE(Ui().GetFonts().HasGlyph(c, face)) << int(c);
  }
  EXPECT_FALSE(Ui().GetFonts().HasGlyph(U'\U0001F981'));
}

TEST_F(LayoutTest, NothingIsLaidOutOrPaintedUntilItIsNeeded) {
  int painted = 0;
  const Sprite sprite([&] { return Bitmap(64, 64 + ++painted, kWhite); });
  auto& panel = Put<Widget>(nullptr, "", Layout{.flow = Flow::kColumn}, Fill{kBlack});
  auto& label = Put<Label>(&panel, "", "12");
  auto& hidden = Put<Label>(&panel, "", "12");
  Put<Image>(&panel, "", sprite, Layout{.size = {20, 20}});
  hidden.Owner().Hide();
  Step(3);
  EXPECT_EQ(Ui().LayoutCount() + painted, 0);

  Ui().Draw();
  // None of these three changes calls for a new layout: the same text again, the text of a hidden
  // label, and a move of the whole panel. Both counts stay at the 1 that the first Draw brought.
  label.SetText("12");
  hidden.SetText("13");
  panel.Owner().SetLocalPosition({5, 0, 0});
  EXPECT_EQ(Ui().Draw().batches.size(), 1U);
  EXPECT_EQ(Ui().LayoutCount(), 1);
  EXPECT_EQ(painted, 1);
  label.SetText("13");
  Ui().Draw();
  EXPECT_EQ(Ui().LayoutCount(), 2);
}

TEST_F(LayoutTest, AFilledImageDrawsThatShareOfItself) {
  auto& image = Put<Image>(nullptr, "", Sprite([] { return Bitmap(8, 8, kWhite); }), At(0, 0, 100, 100));
  for (const FillMode mode : {FillMode::kFromLeft, FillMode::kFromBottom, FillMode::kRing}) {
    for (const float amount : {0.0F, 0.25F, 0.625F, 1.0F}) {
      image.SetFillMode(mode);
      image.SetFillAmount(amount);
      const auto& corners = Ui().Draw().corners;
      float area = 0;
      for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec2 origin = corners[i].position;
        // The determinant of two edges is the area of their parallelogram, so half of it is the
        // triangle. Overlapping triangles would count twice and push the sum past the expected
        // share.
        area += std::abs(UiTransform{corners[i + 1].position - origin, corners[i + 2].position - origin}
                             .Determinant()) /
                2;
      }
      EXPECT_NEAR(area, amount * 100 * 100, 1) << int(mode);
    }
  }
}

TEST_F(LayoutTest, AFullAtlasStartsANewPageWithinTheFrame) {
  // Together the pictures have 80 * 250 * 250 = 5,000,000 texels. Each is filled with its own
  // number as red, and the lambda copies i because painting waits until Draw, when the loop is
  // over.
  for (int i = 0; i < 80; ++i)
    Put<Image>(nullptr, "", Sprite([i] {
                 return Bitmap(250, 250, {uint8_t(i), 0, 0, 255});
               }),
               At(0, 0, 250, 250));
  const UiDrawList& list = Ui().Draw();
  ASSERT_GT(list.batches.size(), 1U);
  int image = 0;
  for (const UiDrawList::Batch& batch : list.batches) {
    // Each image has six corners, and the mean uv of the first and third is its middle. The
    // numbers must come in the order of Put across all batches, so an image overwritten by a later
    // one would be noticed.
    for (uint32_t corner = batch.firstCorner; corner < batch.firstCorner + batch.cornerCount; corner += 6) {
      const Vec2 middle =
          (list.corners[corner].uv + list.corners[corner + 2].uv) * 0.5F * float(batch.texture->width);
      EXPECT_EQ(batch.texture->At(int(middle.x), int(middle.y)).r, image++);
    }
  }
  EXPECT_EQ(image, 80);
}

TEST_F(LayoutTest, ATooltipStaysOnTheScreen) {
  auto& tooltip = Put<Widget>(nullptr, "", Layout{.size = {100, 40}});
  // The bottom middle goes to (300, 190), so the box starts at 300 - 50 = 250 and 190 - 40 = 150.
  // The second call would give 740 and -45, and is pushed back to 700 and 0.
  tooltip.PlaceAt({300, 200}, {0, -10}, anchor::kBottom);
  EXPECT_EQ(Box(tooltip), Vec4(250, 150, 100, 40));
  tooltip.PlaceAt({790, 5}, {0, -10}, anchor::kBottom);
  EXPECT_EQ(Box(tooltip), Vec4(700, 0, 100, 40));
}

TEST_F(LayoutTest, AWorldAnchorFollowsItsObjectAndShrinksWithDistance) {
  Put<Camera>(nullptr, "");
  auto& bar = Put<WorldAnchor>(nullptr, "", WorldAnchorStyle{}, Layout{.size = {80, 8}});
  // Size falls with distance around the screen's middle (400, 250): full at 5, half at 10. Behind
  // the camera and at 50 nothing is shown, and the box is all zeros.
  const std::pair<float, Vec4> cases[] = {
      {5, {360, 246, 80, 8}}, {10, {380, 248, 40, 4}}, {-5, Vec4(0)}, {50, Vec4(0)}};
  for (const auto& [ahead, box] : cases) {
    bar.Owner().SetPosition({0, 0, ahead});
    EXPECT_EQ(Box(bar), box) << ahead;
  }
}

TEST_F(LayoutTest, AWallHidesAWorldAnchorButAPasserByDoesNot) {
  Put<Camera>(nullptr, "");
  auto& anchor = Put<WorldAnchor>(nullptr, "", WorldAnchorStyle{.hiddenByWalls = true});
  auto& name = Put<Label>(&anchor, "", "Crixus");
  anchor.Owner().SetPosition({0, 0, 10});
  GetWorld().Root().AddChild("", {0, -1, 3}).Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
  Wait(0.5);
  EXPECT_TRUE(Ui().Find(name));
  GetWorld().Root().AddChild("", {0, 0, 6}).Add<Collider>(Shape::Box({4, 4, 1}));
  Wait(0.5);
  EXPECT_FALSE(Ui().Find(name));
}

TEST_F(LayoutTest, AWorldAnchorUnderAPlateOfTheScreenIsLeftOut) {
  Put<Camera>(nullptr, "");
  auto& anchor = Put<WorldAnchor>(nullptr, "", WorldAnchorStyle{}, Layout{.size = {80, 8}});
  auto& name = Put<Label>(&anchor, "", "Crixus");
  anchor.Owner().SetPosition({0, 0, 5});
  auto& plate = Put<Widget>(nullptr, "", At(300, 200, 200, 100));
  EXPECT_TRUE(Ui().Find(name));
  // The same plate hid nothing while it had no fill. A half transparent one is enough to leave out
  // the anchor and its label.
  plate.SetFill(Fill{kBlack.WithAlpha(128)});
  EXPECT_FALSE(Ui().Find(name));
  EXPECT_FALSE(Ui().Find(anchor));
  plate.Owner().Hide();
  EXPECT_TRUE(Ui().Find(name));
}

// The empty part of a tall box that holds a label over its object does not count, only the label.
TEST_F(LayoutTest, AWorldAnchorIsLeftOutOnlyWhereWhatItShowsIsUnderAPlate) {
  Put<Camera>(nullptr, "");
  auto& anchor = Put<WorldAnchor>(nullptr, "", WorldAnchorStyle{}, Layout{.size = {80, 200}});
  auto& name = Put<Label>(&anchor, "", "Crixus", TextStyle{}, Layout{.size = {80, 20}});
  anchor.Owner().SetPosition({0, 0, 5});
  auto& plate = Put<Widget>(nullptr, "", At(0, 300, 800, 200));
  plate.SetFill(Fill{kBlack.WithAlpha(128)});
  // The box reaches from 150 to 350 and the plate begins at 300, yet the label at 240 to 260 is
  // clear of it. Moved down by 80, the label lies at 320 to 340, still inside the box but under
  // the plate.
  EXPECT_EQ(Box(anchor), Vec4(360, 150, 80, 200));
  EXPECT_EQ(Box(name), Vec4(360, 240, 80, 20));
  name.Owner().SetLocalPosition({0, 80, 0});
  EXPECT_FALSE(Ui().Find(name));
}

}  // namespace
}  // namespace lanista
