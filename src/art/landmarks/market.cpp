/*
 * Assembles a market stall from a Wares record, which supplies the name, sign, colour and the
 * functions that lay out the goods. Booth draws the frame, awning and back wall straight into the
 * site and adds their solids. The counter becomes a child object with its own mesh and collider,
 * so the caller can treat it apart from the booth.
 */
#include "art/landmarks/market.h"

#include "art/kit/faces.h"
#include "art/landmarks/market_wares.h"
#include "art/town/fittings.h"
#include "art/town/props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace lanista::art {
namespace {

constexpr float kBackZ = -2.3F;

void Counter(const Pen& pen, const Wares& wares) {
  constexpr Vec3 kSize = kStallCounterSize;
  pen.Colored(kTimber).Block(kSize - Vec3(0.16F, 0.08F, 0.12F));
  pen.Colored(kPlank).At({0, kSize.y - 0.04F, 0}).Box({kSize.x, 0.08F, kSize.z}, 0.02F);
  const Pen front = pen.At({0, 0, kSize.z / 2 - 0.05F});
  constexpr int kBoards = 14;
  for (int i = 0; i < kBoards; ++i) {
    const Pen board = front.At({(kSize.x - 0.16F) * ((float(i) + 0.5F) / kBoards - 0.5F), 0, 0});
    // The boards are about 0.253 apart and 0.235 wide, which leaves a thin dark gap of timber
    // between them.
    Upright(board.Colored(kPlank).Grain(0.12F).Only(Detail::kUpToMiddle), {0.235F, kSize.y - 0.08F});
  }
  // 0.055 brings the cloth just clear of the plank's front edge, at 0.455 against 0.45.
  const Pen cloth = front.At({0, 0.32F, 0.055F});
  Upright(cloth.Colored(wares.color), {2.3F, kSize.y - 0.32F});
  Upright(cloth.At({0, -0.05F, 0}).Colored(kGold).Only(Detail::kUpToMiddle), {2.3F, 0.05F});
  Inscription(cloth.At({0, 0.28F, -0.01F}).Colored(kParchment), wares.sign, 0.24F);
  const Pen top = pen.At({0, kSize.y, 0});
  // A trade without a counter function gets a linen sheet, lifted by 0.004 so that it does not
  // flicker against the plank.
  if (wares.onCounter) return wares.onCounter(top);
  // Small, dark wares need something pale to lie on.
  Level(top.At({0, 0.004F, 0}).Colored(kLinen), {kSize.x - 0.15F, kSize.z - 0.15F});
}

void Booth(const Site& site, const Wares& wares) {
  const float half = kStallCounterSize.x / 2 + 0.06F;
  const Pen wood = site.Draw(kTimber);
  wood.Only(Detail::kAlways).Mirror([&](const Pen& side) {
    side.At({half, 0, 0.4F}).Cylinder(0.07F, 2.72F, 4);
    side.At({half, 0, kBackZ}).Cylinder(0.07F, 3.68F, 4);
    side.Only(Detail::kUpToMiddle).Beam({half, 3.5F, kBackZ}, {half, 2.58F, 0.6F}, {0.07F, 0.07F});
  });
  Awning(wood.At({0, 3.75F, kBackZ - 0.1F}), {half * 2 + 0.2F, 3.3F}, wares.color, 1.1F);

  const Pen back = wood.At({0, 0, kBackZ});
  back.Colored(wares.color)
      .Glowing(0.1F)
      .Sheet({{-half, 2.2F, 0}, {half, 2.2F, 0}, {half, 3.68F, 0}, {-half, 3.68F, 0}});
  back.Colored(Mix(kPlank, kSand, 0.55F)).Block({half * 2, 2.2F, 0.06F});
  for (float y : {0.5F, 1.15F, 2.15F})
    back.Only(Detail::kUpToMiddle).At({0, y, 0}).Box({half * 2, 0.08F, 0.12F});
  wares.atBack(back.At({0, 0, 0.06F}));
  // Deeper than the wall itself, this reaches from z -2.35 to -1.75 and so takes in goods standing
  // at the back.
  site.At({0, 0, kBackZ + 0.25F}).Solid({half * 2, 2.2F, 0.6F});
  // The cloth above stops the eye, and so what is behind it stays hidden.
  site.At({0, 2.2F, kBackZ}).Solid({half * 2, 1.48F, 0.08F});
}

}  // namespace

Object& MarketStall(const Site& site, Trade trade) {
  const Wares& wares = WaresOf(trade);
  Booth(site, wares);
  Object& counter = site.Child(wares.name);
  counter.Add<MeshRenderer>(
      BuildMesh([&](const Pen& pen) { Counter(pen.Grounded().DropsBelow(0.8F), wares); }), DrawAs::kStill);
  // Goods on the counter are part of what one looks at.
  const Vec3 size = kStallCounterSize + kUp * (wares.onCounter ? 0.3F : 0);
  // The box is raised by half its height to stand on the ground: 0.9 tall when bare, 1.2 with
  // goods.
  counter.Add<Collider>(Shape::Box(size, kUp * (size.y / 2)));
  return counter;
}

}  // namespace lanista::art
