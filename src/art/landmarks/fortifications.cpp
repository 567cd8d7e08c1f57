/*
 * Builds straight walls and square towers of banded stone, both dressed by Facing. Rampart cuts
 * its line into equal stretches for drawing but adds one solid for the whole, while Tower draws
 * and blocks as a single piece. The random stream is passed by reference from face to face, so
 * each side continues it instead of repeating the last.
 */
#include "art/landmarks/fortifications.h"

#include "art/kit/faces.h"
#include "art/landmarks/arena_facade.h"
#include "art/town/masonry.h"
#include "art/town/roofs.h"

namespace lanista::art {
namespace {

constexpr float kHeight = 6;
constexpr float kThickness = 1.6F;

// Courses of brick band the stone, over a darker footing.
void Facing(const Pen& face, Rng& random, Vec2 size) {
  Upright(face.At({0, 0, 0.03F}).Colored(kStone.Shaded(0.85F)), {size.x, 1.1F});
  // A wall 6 high gets courses at 2.8 and 5.0; the next would pass the limit of 5.5.
  for (float y = 2.8F; y < size.y - 0.5F; y += 2.2F)
    Upright(face.At({0, y, 0.04F}).Colored(kBrick), {size.x, 0.3F});
  // The pen is scaled by 1.5 along the face, so the size is divided by 1.5 to cover the same area.
  Ashlar(face.At({0, 1.2F, 0}).Scaled({1.5F, 1.5F, 1}), random, (size - Vec2(0.5F, 1.4F)) / 1.5F,
         int(size.x));
}

void Stretch(const Site& site, float length) {
  Rng random = site.Dice();
  const Pen pen = site.Draw(kRampart).Grain(0.025F);
  pen.Block({length, kHeight, kThickness});
  pen.Around(2, [&](const Pen& side, int) {
    Facing(side.At({0, 0, kThickness / 2}), random, {length, kHeight});
  });
  pen.At({0, kHeight - 0.2F, 0})
      .Colored(kTravertine)
      .Only(Detail::kUpToMiddle)
      .Block({length, 0.22F, kThickness + 0.3F});
  // The merlons sit half a pitch in from both ends, so the rhythm carries on into the next
  // stretch. A length of 14 gives 6, about 2.33 apart; under 2.2 gives none, and the division
  // below is not reached.
  const int merlons = int(length / 2.2F);
  for (int i = 0; i < merlons; ++i) {
    const Pen merlon = pen.At({length * ((float(i) + 0.5F) / float(merlons) - 0.5F), kHeight, 0});
    merlon.Only(Detail::kUpToMiddle).Block({1.2F, 1, kThickness}, 0.06F);
    merlon.Only(Detail::kFarOnly).Sheet({{-0.6F, 0, 0}, {0.6F, 0, 0}, {0.6F, 1, 0}, {-0.6F, 1, 0}});
  }
}

}  // namespace

void Rampart(const Site& site, Vec3 from, Vec3 to) {
  const Site middle = site.Between(from, to);
  const float length = Distance(from, to);
  // Rounding up keeps a stretch at 14 or less. A length of 30 makes three of 10, centred at -10, 0
  // and 10.
  const int count = int(std::ceil(length / 14));
  for (int i = 0; i < count; ++i) {
    Stretch(middle.At({length * ((float(i) + 0.5F) / float(count) - 0.5F), 0, 0}), length / float(count));
  }
  middle.Solid({length, kHeight, kThickness});
}

void Tower(const Site& site, float height) {
  constexpr float kWidth = 5;
  Rng random = site.Dice();
  const Pen pen = site.Draw(kRampart);
  pen.Block({kWidth, height, kWidth});
  pen.At({0, height - 2.7F, 0})
      .Colored(kTravertine)
      .Only(Detail::kUpToMiddle)
      .Block({kWidth + 0.3F, 0.25F, kWidth + 0.3F});
  pen.Around(4, [&](const Pen& side, int) {
    const Pen face = side.At({0, 0, kWidth / 2});
    // The masonry stops at the pale band, 2.7 below the top, which leaves plain wall for the
    // windows.
    Facing(face, random, {kWidth, height - 2.7F});
    for (float x : {-1.0F, 1.0F})
      RoundTopped(face.At({x, height - 2.1F, 0.04F}).Colored(kArchShade), {0.8F, 1.4F}, 3);
  });
  HipRoof(pen.At({0, height, 0}), Vec2(kWidth), 1.8F);
  site.Solid({kWidth, height, kWidth});
}

}  // namespace lanista::art
