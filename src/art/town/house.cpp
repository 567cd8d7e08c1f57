/*
 * Assembles houses from one solid block, four decorated faces and a roof, and lines them up into
 * terraces. House rolls the colours into a Plan that its faces share, then Facade divides each
 * face into bays and fills them with a door or shop front and windows. One random stream runs
 * through the whole house, so an added or removed draw changes the choices that come after it.
 */
#include "art/town/house.h"

#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/masonry.h"
#include "art/town/props.h"
#include "art/town/roofs.h"

namespace lanista::art {
namespace {

constexpr Color kWalls[] = {kPlaster, kPlaster, Rgb(0xF0E2C6), Rgb(0xE3B672), Rgb(0xDDA583), Rgb(0xE9D9B4)};
constexpr Color kLamplight = Rgb(0xF0A848);
constexpr Color kShutters[] = {kOlive, kTimber, Rgb(0x3F7580), kWallRed};
constexpr Color kCloths[] = {kWallRed, kSea, kOlive, kPurple, Rgb(0xD08A2E)};

struct Plan {
  int storeys;
  bool shop;
  Color plaster;
  Color shutters;
};

void ShopFront(const Pen& pen, Rng& random) {
  Upright(pen.At({0, 0, 0.04F}).Colored(Rgb(0x3A2A26)), {2.2F, 2.3F});
  const Pen wood = pen.Colored(kTimber).Only(Detail::kUpToMiddle);
  wood.At({0, 2.38F, 0}).Box({2.7F, 0.2F, 0.24F});
  wood.Mirror([](const Pen& side) { side.At({1.15F, 0, 0}).Block({0.16F, 2.3F, 0.2F}); });
  // A masonry counter under a slab, its front painted.
  wood.Colored(kTravertine).Block({2.14F, 0.84F, 0.6F}, 0.04F);
  wood.Colored(kMarble.Shaded(0.92F)).At({0, 0.84F, 0.02F}).Block({2.24F, 0.06F, 0.66F}, 0.015F);
  // The counter's front is at 0.3, so the paint sits 0.002 before it.
  Upright(wood.Colored(kWallRed).At({0, 0.14F, 0.302F}), {1.9F, 0.56F});
  wood.Only(Detail::kNearOnly).At({0, 1.55F, 0.1F}).Box({2.14F, 0.05F, 0.24F});
  for (float x : {-0.7F, 0.05F, 0.65F}) {
    const Pen shelf = pen.Only(Detail::kNearOnly);
    // The two heights are resting places: 0.9 is the top of the slab, 0.84 + 0.06, and 1.575 is
    // the top of the shelf, 1.55 plus half its thickness.
    Jug(shelf.At({x, random.Chance(0.5F) ? 0.9F : 1.575F, 0.16F}), Mix(kClay, kOlive, random.Value()));
  }
  Awning(pen.At({0, 2.95F, 0}), {2.9F, 1.3F}, random.Pick(kCloths), 0.45F);
}

void Balcony(const Pen& pen, float width) {
  const Pen wood = pen.Colored(kTimber).Only(Detail::kUpToMiddle);
  wood.At({0, 0, 0.45F}).Box({width, 0.12F, 0.9F});
  wood.At({0, 0.9F, 0.85F}).Box({width, 0.08F, 0.08F});
  const int posts = int(width / 0.7F);
  for (int i = 0; i < posts; ++i) {
    const float step = width / float(posts);
    // The sheet is one slanting slat across the step, and its mirror image completes a cross. A
    // width of 4.8 gives 6 crosses of 0.8, and below 0.7 there are none.
    wood.At({step * (float(i) + 0.5F) - width / 2, 0, 0.85F}).Mirror([&](const Pen& side) {
      side.Sheet(
          {{-step / 2, 0, 0}, {0.07F - step / 2, 0, 0}, {step / 2, 0.9F, 0}, {step / 2 - 0.07F, 0.9F, 0}});
    });
  }
  wood.Only(Detail::kNearOnly).Mirror([&](const Pen& side) {
    side.Beam({width / 2 - 0.1F, -0.7F, 0}, {width / 2 - 0.1F, -0.05F, 0.75F}, {0.1F, 0.1F});
    side.Beam({width / 2 - 0.04F, 0.9F, 0}, {width / 2 - 0.04F, 0.9F, 0.85F}, {0.08F, 0.07F});
  });
}

void HomeWindow(const Site& sill, Rng& random, Vec2 size, Color shutters) {
  Window(sill.Draw(), size, shutters);
  // The glow lies between the window's dark pane at 0.025 and its bars at 0.035, so the bars stand
  // out against the light.
  if (random.Chance(0.4F)) Upright(sill.DrawNightGlow(kLamplight).Grain(0.15F).At({0, 0, 0.03F}), size);
}

void Facade(const Site& face, Rng& random, float width, const Plan& plan, bool front) {
  const Pen pen = face.Draw(plan.plaster);
  Upright(pen.At({0, 0, 0.02F}).Colored(kWallRed), {width + 0.04F, 1.1F});
  Ashlar(pen.At({0, 1.2F, 0}), random, {width - 0.4F, kStoreyHeight * float(plan.storeys) - 1.6F},
         2 * plan.storeys);
  // The front gets narrower bays than the other faces: 8 wide makes 3 in front and 2 elsewhere.
  const int bays = std::max(1, int(width / (front ? 2.6F : 3.4F)));
  const int doorBay = random.IntExclusive(0, bays);
  for (int bay = 0; bay < bays; ++bay) {
    const Site at = face.At({width * ((float(bay) + 0.5F) / float(bays) - 0.5F), 0, 0});
    if (front && bay == doorBay) {
      plan.shop ? ShopFront(at.Draw(), random)
                : Door(at.Draw(), {1.2F, 2.25F}, Mix(plan.shutters, kTimber, 0.5F));
    } else if (front || plan.storeys == 1) {
      HomeWindow(at.At({0, 1.55F, 0}), random, {0.6F, 0.75F}, plan.shutters);
    }
    for (int storey = 1; storey < plan.storeys; ++storey) {
      HomeWindow(at.At({0, kStoreyHeight * float(storey) + 0.95F, 0}), random, {0.75F, 1.15F}, plan.shutters);
    }
  }
  // A shop gets no balcony. The braces reach down to 3.3 - 0.7 = 2.6, which is below the 2.95
  // where the awning hangs.
  if (front && plan.storeys > 1 && !plan.shop && random.Chance(0.5F)) {
    Balcony(pen.At({0, kStoreyHeight + 0.2F, 0}), width - 1.2F);
  }
}

}  // namespace

void House(const Site& site, Vec2 footprint, int storeys, bool shop) {
  Rng random = site.Dice();
  const Plan plan{storeys, shop, random.Pick(kWalls), random.Pick(kShutters)};
  const float height = kStoreyHeight * float(storeys) + random.Range(0.2F, 0.7F);
  const Pen pen = site.Draw(plan.plaster).Grain(0.02F);
  pen.Block({footprint.x, height, footprint.y});
  site.Solid({footprint.x, height, footprint.y});
  for (int i = 0; i < 4; ++i) {
    // Even faces span the footprint's x and stand half its y away from the centre, and odd faces
    // the reverse. Face 0 is the front, toward +Z.
    const Site face = site.Whole().Turned(90.0F * float(i)).At({0, 0, footprint[1 - i % 2] / 2});
    Facade(face, random, footprint[i % 2], plan, i == 0);
  }
  for (int storey = 1; storey < storeys; ++storey) {
    const Pen course = pen.Colored(kTravertine).Only(Detail::kUpToMiddle);
    course.At({0, kStoreyHeight * float(storey), 0}).Block({footprint.x + 0.14F, 0.16F, footprint.y + 0.14F});
  }

  const Pen top = pen.At({0, height, 0});
  const float style = random.Value();
  // Two in five houses get a hip roof and two in five a gable. The rest have the gable turned by a
  // quarter, with the footprint's sides swapped to match.
  if (style < 0.4F) return HipRoof(top, footprint, std::min(footprint.x, footprint.y) * 0.24F);
  if (style < 0.8F) return GableRoof(top, footprint, footprint.y * 0.23F, pen.Ink());
  GableRoof(top.Turned(90), {footprint.y, footprint.x}, footprint.x * 0.22F, pen.Ink());
}

void Terrace(const Site& site, Vec3 from, Vec3 to, float depth, int tallest) {
  const Site middle = site.Between(from, to);
  Rng random = middle.Dice();
  const float length = Distance(from, to);
  int storeys = random.IntExclusive(0, tallest);
  for (float x = 0; x < length - 0.01F;) {
    // With 12 or more to go, a house takes at least 6 and leaves at least 5.5 for the next, so no
    // narrow scrap remains at the end. With 13 left, the width is between 6 and 7.5.
    const float width = length - x < 12 ? length - x : random.Range(6, std::min(9.5F, length - x - 5.5F));
    // Neighbours differ in height, so that their eaves do not run into each other.
    storeys = (storeys + random.IntExclusive(1, tallest)) % tallest;
    const float setBack = random.Range(0, 0.45F);
    // The set-back moves only the front. With a depth of 7 and 0.4 set back, the house is 6.6 deep
    // and centred at -3.7, so its front is at -0.4 and its back stays at -7.
    House(middle.At({x + (width - length) / 2, 0, -(depth + setBack) / 2}), {width, depth - setBack},
          storeys + 1, random.Chance(0.4F));
    x += width;
  }
}

}  // namespace lanista::art
