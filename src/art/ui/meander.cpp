/*
 * Fills a strip with copies of one tile side by side, each stretched a little so that they end
 * flush with the strip.
 */
#include "art/ui/meander.h"

#include "art/pictures/ornaments.h"
#include "art/ui/theme.h"
#include "engine/ui/paint/painter.h"

namespace lanista::art {

Meander::Meander(Color color) : Widget({.padding = {2, 1}, .size = {0, 11}}, {.color = theme::kInk}) {
  SetTint(color);
}

void Meander::Paint(Painter& painter) {
  Widget::Paint(painter);
  const Rect band = ContentRect();
  // 100 by 9 gives 11 repeats, each about 9.09 wide.
  const float repeats = std::round(band.size.x / band.size.y);
  const Vec2 tile{band.size.x / repeats, band.size.y};
  for (float i = 0; i < repeats; ++i)
    painter.Picture(MeanderTile(), {band.position + Vec2(i * tile.x, 0), tile});
}

}  // namespace lanista::art
