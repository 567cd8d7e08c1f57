/*
 * Builds the arena's outer ring from 36 flat bays, each stacking two calls of Tier and one of
 * Attic. ArenaFacade turns a site to every bay in turn, and one pen on the bay's outer face is
 * raised by kTierHeight per storey. Collision is added separately from the drawing, through sites
 * rather than pens. Bay 0 is the way in: its lower arch stays open, Portal is set before it, and
 * the loop leaves it early so that nothing later closes it.
 */
#include "art/landmarks/arena_facade.h"

#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/masonry.h"
#include "art/town/props.h"
#include "art/town/roofs.h"

namespace lanista::art {
namespace {

constexpr int kBays = 36;
constexpr float kThickness = 0.6F;
constexpr float kTierHeight = 4.4F;
constexpr Vec2 kOpening{2.6F, 3.5F};

// The pen is on the wall's face.
void Tier(const Pen& pen, float width, bool blind) {
  // Near and middle distances get a real arch cut through a wall that lies behind the face, from z
  // -0.6 to 0. From afar the far pen replaces it with a flat panel and a painted arch, so a change
  // to the silhouette has to be made in both.
  const Pen close = pen.Only(Detail::kUpToMiddle);
  close.At({0, 0, -kThickness / 2}).Arch({width, kTierHeight, kThickness}, kOpening.x, kOpening.y, 7);
  ArchRing(pen.Colored(kTravertine.Shaded(0.88F)), kOpening);
  if (blind) Upright(close.At({0, 0, -kThickness}).Colored(kArchShade), {kOpening.x + 0.2F, kTierHeight});

  const Pen far = pen.Only(Detail::kFarOnly);
  Upright(far, {width, kTierHeight});
  RoundTopped(far.At({0, 0, 0.04F}).Colored(kArchShade), kOpening, 4);
  Upright(far.At({0, kTierHeight - 0.3F, 0.04F}).Colored(kStone), {width, 0.3F});

  close.Colored(kMarble).At({0, kTierHeight - 0.3F, 0}).Taper({width, 0.5F}, {width + 0.08F, 0.9F}, 0.3F);
  // A bay draws just the column on its +X edge, as the neighbouring bay supplies the other.
  // Drawing both would double every column in the ring.
  const Pen column = close.Colored(kMarble).At({width / 2, 0, 0});
  column.Cone(0.3F, 0.25F, kTierHeight - 0.3F, 8);
  column.Only(Detail::kNearOnly).Block({0.72F, 0.4F, 0.72F});
  column.Only(Detail::kNearOnly).At({0, kTierHeight - 0.65F, 0}).Taper(Vec2(0.5F), Vec2(0.72F), 0.35F);
}

void Grating(const Pen& pen) {
  const Pen bars = pen.Colored(kPlank).Only(Detail::kUpToMiddle);
  for (float x : {-1.0F, -0.5F, 0.0F, 0.5F, 1.0F}) Upright(bars.At({x, 0, 0}), {0.09F, kOpening.y});
  for (float y : {0.5F, 1.35F, 2.2F}) Upright(bars.At({0, y, 0.02F}), {kOpening.x, 0.1F});
}

void Attic(const Pen& pen, float width, bool window) {
  // What the two tiers leave of the full height: 11.6 - 2 * 4.4 = 2.8.
  const float height = kFacadeHeight - 2 * kTierHeight;
  Upright(pen.Colored(kPlaster), {width, height});
  if (window) {
    Upright(pen.At({0, 0.9F, 0.04F}).Colored(kArchShade), {0.9F, 1});
  } else {
    Disc(pen.At({0, 1.4F, 0.04F}).Colored(kBronze), 0.55F, 8);
  }
  pen.Only(Detail::kUpToMiddle).At({width / 2, 0, 0}).Block({0.5F, height, 0.24F});
  pen.Colored(kMarble).At({0, height, -0.4F}).Taper({width, 1.3F}, {width + 0.1F, 1.7F}, 0.35F);
  if (window) return;
  const Pen mast = pen.At({0, height, 0}).Only(Detail::kAlways);
  mast.Colored(kTimber).Cone(0.12F, 0.06F, 3.2F, 3);
  mast.Colored(kWallRed).Sheet({{0, 3.2F, 0}, {0, 2.4F, 0}, {1.6F, 2.7F, 0.3F}});
}

void Portal(const Site& site) {
  constexpr float kHeight = 5.2F;
  for (float x : {-3.1F, -2.0F, 2.0F, 3.1F}) Column(site.At({x, 0, 1.5F}), kHeight);
  const Pen top = site.Draw(kMarble).At({0, kHeight, 0.9F});
  top.Block({7.2F, 0.85F, 2.1F}, 0.04F);
  Inscription(top.At({0, 0.42F, 1.05F}).Colored(kWallRed), "AMPHITHEATRVM", 0.46F);
  top.At({0, 0.85F, 0}).Block({7.6F, 0.16F, 2.4F});
  // The quarter turn puts the gable to the front and swaps the axes, so depth comes before width
  // in the footprint.
  GableRoof(top.At({0, 1, 0}).Turned(90), {2.1F, 7.2F}, 1.5F, kWallRed);
  top.At({0, 1.58F, 1.1F}).Colored(kGold).Mirror([](const Pen& side) {
    side.Rotated(0, 0, 58).Extrude(
        {{-0.06F, -0.7F}, {0.06F, -0.7F}, {0.08F, 0.6F}, {0, 0.85F}, {-0.08F, 0.6F}}, 0.05F);
  });
  Disc(top.At({0, 1.58F, 1.15F}).Colored(kBronze), 0.34F, 10);
  site.Draw().Mirror([](const Pen& side) {
    DoorLeaf(side.At({kOpening.x / 2 - 0.05F, 0, -kThickness}).Turned(84), {1.25F, 3});
  });
}

}  // namespace

void ArenaFacade(const Site& centre, float radius) {
  // The side of a 36-sided polygon drawn around the circle, so neighbouring bays meet edge to edge
  // at their faces. It must exceed kOpening.x, which takes a radius of about 15 or more.
  const float width = 2 * radius * std::tan(kPi / kBays);
  for (int i = 0; i < kBays; ++i) {
    const Site bay = centre.Turned(180 + 360.0F * float(i) / kBays).At({0, 0, radius});
    const Pen pen = bay.Draw(kTravertine);
    const Site wall = bay.At({0, 0, -kThickness / 2});
    Tier(pen, width, i != 0);
    Tier(pen.At({0, kTierHeight, 0}), width, true);
    Attic(pen.At({0, 2 * kTierHeight, 0}), width, i % 2 == 1);
    if (i == 0) {
      pen.At({0, kTierHeight, -0.2F}).Block({kOpening.x, 1.2F, 0.3F});
      Portal(bay);
      // Two solids flank the passage and leave it walkable. With a width of 8 they are 2.7 wide
      // and centred at 2.65 on either side, covering 1.3 to 4.
      for (float side : {-1.0F, 1.0F})
        wall.At({side * (width + kOpening.x) / 4, 0, 0})
            .Solid({(width - kOpening.x) / 2, kTierHeight, kThickness});
      // The rest of the loop would bar the entrance with a full-width solid and a grating.
      continue;
    }
    wall.Solid({width, kFacadeHeight, kThickness + 0.3F});
    pen.At({0, kTierHeight, -0.25F})
        .Only(Detail::kUpToMiddle)
        .Colored(kStone)
        .Block({kOpening.x, 0.8F, 0.2F});
    if (i % 2 == 0) Banner(pen.At({0, kTierHeight + 2.3F, -0.15F}), {1.5F, 2.1F});
    if (i % 2 == 1)
      Orator(pen.At({0, kTierHeight + 0.7F, -0.2F}).Scaled(1.15F).Colored(kMarble).Only(Detail::kNearOnly));
    Grating(pen.At({0, 0, -kThickness + 0.1F}));
    // The torch hangs at the column shared with the next bay. 36 divides by both 2 and 3, so these
    // patterns close without a seam.
    if (i % 3 == 2) WallTorch(bay.At({width / 2, 2.2F, 0.3F}));
  }
}

}  // namespace lanista::art
