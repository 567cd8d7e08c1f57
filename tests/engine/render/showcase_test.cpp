/*
 * Builds the gallery showcase on a stage, draws it off screen and judges the pixels. A second
 * drawing, made once the backdrop is shown, is compared with the first by the sharpest edge in it.
 */
#include "gallery/showcase.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/offscreen_display.h"
#include "engine/render/outline.h"
#include "engine/ui/widget.h"
#include "support/stage.h"

namespace lanista {
namespace {

// The sharpest step in brightness from one pixel to the next, left of the panel.
int SharpestEdge(const Bitmap& picture) {
  int sharpest = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 1; x < picture.width / 2; ++x)
      sharpest = std::max(sharpest, std::abs(picture.At(x, y).r - picture.At(x - 1, y).r));
  }
  return sharpest;
}

TEST(Showcase, DrawsAWalkerAndAPanelWithNoDisplay) {
  OffscreenDisplay display;
  Stage stage(gallery::BuildShowcase);
  World& world = stage.GetWorld();
  stage.Run(1);
  display.Draw(world);
  const Bitmap sharp = display.Picture();
  EXPECT_GT(std::ranges::count(sharp.pixels, world.Find("walker")->Get<Outline>()->color), 100);
  const Vec2 inPanel = world.Find("panel")->Get<Widget>()->ScreenRect().position + 10.0F;
  EXPECT_EQ(sharp.At(int(inPanel.x), int(inPanel.y)), Rgb(0x2A1D16));

  world.Root().FindChild("backdrop")->Show();
  display.Draw(world);
  // The backdrop has to soften the scene, from a step above 80 to one below 20. The step above 1
  // rules out a picture that simply went flat.
  EXPECT_GT(SharpestEdge(sharp), 80);
  EXPECT_LT(SharpestEdge(display.Picture()), 20);
  EXPECT_GT(SharpestEdge(display.Picture()), 1);
  EXPECT_THROW(display.Screenshot("/no/such/folder/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace lanista
