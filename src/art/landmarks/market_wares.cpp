/*
 * Lays out the goods of every trade and ties them to the stalls through the kWares table. Counter
 * functions draw from the middle of the counter's top, back functions from the ground before the
 * back wall. Most displays are built from Row, which hands each item a pen and its index, and the
 * index then picks the shape, size or colour. Shelf, Show and Hang cover the recurring cases of a
 * board to stand things on and of item models set out or hung up.
 */
#include "art/landmarks/market_wares.h"

#include "art/items/items.h"
#include "art/town/props.h"

namespace lanista::art {
namespace {

constexpr Color kCrust = Rgb(0xC98F48);
constexpr Color kWine = Rgb(0x6B1630);
constexpr Color kWater = Rgb(0x58B2CE);
// Several displays index this by item, so a row using it directly can hold six at most.
constexpr Color kDyes[] = {kWallRed, kSea, kGold, kPurple, kOlive, kLinen};

// Draws things evenly from `-reach` to `reach` along X.
void Row(const Pen& pen, int count, float reach, const std::function<void(const Pen&, int)>& draw) {
  // The first and last items land exactly on the ends: four items with a reach of 0.95 stand at
  // -0.95, -0.32, 0.32 and 0.95. The count must be at least 2, since a single item would divide
  // zero by zero.
  for (int i = 0; i < count; ++i) draw(pen.At({reach * (2 * float(i) / float(count - 1) - 1), 0, 0}), i);
}

Pen Shelf(const Pen& back, float height) {
  // The board is drawn just under this pen, so what is drawn with the returned pen stands on its
  // upper side. Half its depth, 0.17, brings its rear edge to the wall.
  const Pen shelf = back.At({0, height, 0.17F});
  shelf.Colored(kTimber).At({0, -0.025F, 0}).Box({3.5F, 0.05F, 0.34F});
  return shelf;
}

void Show(const Pen& pen, ItemKind kind, int number, Detail detail = Detail::kUpToMiddle) {
  pen.Only(detail).Stamp(*ItemModel(kind, number));
}

// Stands an item's longest side upright, whichever way its model lies.
void Hang(const Pen& pen, ItemKind kind, int number) {
  const MeshPtr model = ItemModel(kind, number);
  // Only Y and Z are compared. A model longer in Z is tipped up, and any other keeps its pose.
  const Vec3 size = model->bounds.Size();
  // The shift to the model's centre is applied to the mesh before the turn, so the item turns
  // about its middle. The caller's pen therefore marks the centre of a hung item, not its foot.
  pen.Only(Detail::kUpToMiddle)
      .Rotated(size.z > size.y ? -90 : 0, size.z > size.y ? 180 : 0, 0)
      .At(-model->bounds.Center())
      .Stamp(*model);
}

void Cask(const Pen& pen) {
  // The quarter turn lays the barrel along Z, starting at the back, so that the spout below comes
  // out at the front.
  Barrel(pen.At({0, 0.36F, -0.45F}).Rotated(90, 0, 0));
  pen.Colored(kBronze).Rod({0, 0.22F, 0.45F}, {0, 0.2F, 0.6F}, 0.03F, 0.025F, 4);
}

void Loaf(const Pen& pen) {
  pen.Colored(kCrust).Grain(0.12F).DropsBelow(0.5F).Lathe(
      {{0.13F, 0}, {0.16F, 0.05F}, {0.1F, 0.1F}, {0, 0.09F}}, 8);
}

void FoodCounter(const Pen& pen) {
  // One colour for each of the four baskets in the row below; the two counts must change together.
  constexpr Color kProduce[] = {Rgb(0xC63B2A), Rgb(0x8DAE3E), Rgb(0xE8932C), Rgb(0x6A3070)};
  Row(pen.At({-0.55F, 0, 0.08F}), 4, 0.95F,
      [&](const Pen& at, int i) { Basket(at.Scaled(1.15F), kProduce[i]); });
  Row(pen.At({1.25F, 0, 0.2F}), 3, 0.33F, [](const Pen& at, int) { Loaf(at); });
  Row(pen.At({1.25F, 0, -0.1F}), 2, 0.18F, [](const Pen& at, int) {
    Loaf(at.At({0, 0.04F, 0}).Rotated(25, 0, 0));
  });
}

void FoodBack(const Pen& pen) {
  // Odd places get crates, so the row begins and ends with a sack.
  Row(pen.At({0, 0, 0.28F}), 5, 1.45F, [](const Pen& at, int i) { i % 2 ? Crate(at, 0.55F) : Sack(at); });
  Row(Shelf(pen, 1.2F), 7, 1.4F,
      [](const Pen& at, int i) { i % 3 == 1 ? at.Colored(kGold).Cylinder(0.16F, 0.16F) : Loaf(at); });
  Row(pen.At({0, 1.55F, 0.12F}), 5, 1.3F, [](const Pen& at, int) {
    at.Colored(Rgb(0xA5503C)).Lathe({{0.05F, 0}, {0.13F, 0.13F}, {0.03F, 0.42F}, {0.02F, 0.6F}}, 6);
  });
}

void WineCounter(const Pen& pen) {
  for (float x : {1.45F, 0.85F}) Cask(pen.At({x, 0, 0}).Scaled(0.78F));
  Basket(pen.At({-1.45F, 0, 0.05F}).Scaled(1.2F), kPurple);
  Row(pen.At({-0.45F, 0, 0.18F}), 4, 0.5F,
      [](const Pen& at, int i) { Jug(at.Scaled(i % 2 ? 1.1F : 1.4F), i % 2 ? kWine : kClay); });
}

void WineBack(const Pen& pen) {
  Row(pen.At({0, 0, 0.27F}), 6, 1.5F,
      [](const Pen& at, int i) { i % 5 ? Amphora(at.Scaled(1.1F)) : Barrel(at, kWine); });
  Row(Shelf(pen, 1.35F), 6, 1.4F,
      [](const Pen& at, int i) { Amphora(at.Scaled(0.62F), i % 2 ? kWine : kClay); });
}

void WaterCounter(const Pen& pen) {
  // Squashed to 0.4 of their height, the barrels serve as low, wide tubs on the counter.
  for (float x : {-1.3F, 1.3F}) Barrel(pen.At({x, 0, 0}).Scaled({1.25F, 0.4F, 1.15F}), kWater);
  Row(pen.At({0, 0, 0.18F}), 4, 0.55F,
      [](const Pen& at, int i) { Jug(at.Scaled(1.3F), i % 2 ? kSea : kLinen); });
}

void WaterBack(const Pen& pen) {
  Row(pen.At({0, 0, 0.3F}), 5, 1.45F, [](const Pen& at, int) { Barrel(at, kWater); });
  Row(Shelf(pen, 1.35F), 5, 1.35F, [](const Pen& at, int i) {
    Amphora(at.Scaled({0.75F, 0.55F, 0.75F}), i % 2 ? kSea : kLinen);
  });
}

void GoodsCounter(const Pen& pen) {
  for (int i = 0; i < 5; ++i) {
    const Vec3 bolt =
        i < 3 ? Vec3(0.95F + 0.26F * float(i), 0.12F, 0) : Vec3(0.3F + 0.26F * float(i), 0.33F, 0);
    pen.Colored(kDyes[i]).Rod(bolt - kForward * 0.38F, bolt + kForward * 0.4F, 0.13F, 0.13F, 7);
  }
  Row(pen.At({0.1F, 0, 0.15F}), 3, 0.3F, [](const Pen& at, int) { Jug(at.Scaled(1.3F), kOlive); });
  pen.At({-0.75F, 0, 0.05F}).Colored(kTimber).Cone(0.22F, 0.3F, 0.1F);
  pen.At({-0.75F, 0.1F, 0.05F}).Colored(kWhite).Cone(0.26F, 0, 0.24F, 7);
  Basket(pen.At({-1.45F, 0, 0.05F}), Rgb(0x8A5A4A));
}

void GoodsBack(const Pen& pen) {
  Row(pen.At({0, 0.8F, 0.09F}), 6, 1.45F, [](const Pen& at, int i) {
    // The lower left corner steps through 0, 0.1 and 0.2 while the right stays at 0.15, so the
    // hems hang unevenly.
    at.Colored(kDyes[i]).Extrude(
        {{-0.26F, 0.1F * float(i % 3)}, {0.26F, 0.15F}, {0.24F, 1.42F}, {-0.24F, 1.42F}}, 0.06F);
  });
  Row(pen.At({0, 0, 0.32F}), 4, 1.4F,
      [](const Pen& at, int i) { i % 2 ? Amphora(at, kOlive) : Sack(at, kLinen); });
}

void NailCounter(const Pen& pen) {
  for (int i = 0; i < 6; ++i) {
    // The upper three ingots start at 0.11, the height of the lower ones, and lie across them.
    // Their z runs through -0.24, 0 and 0.24.
    const Vec3 ingot = i < 3 ? Vec3(0.9F + 0.27F * float(i), 0, 0) : Vec3(1.17F, 0.11F, 0.24F * float(i - 4));
    pen.At(ingot)
        .Turned(i < 3 ? 0 : 90)
        .Colored(kSteel.Shaded(0.75F))
        .DropsBelow(0)
        .Taper({0.22F, 0.7F}, {0.15F, 0.62F}, 0.11F);
  }
  // A fixed seed scatters the nails alike each time the stall is built. Both kegs draw from it in
  // turn, so they differ from each other.
  Rng random(3);
  for (float x : {0.2F, -0.4F}) {
    const Pen keg = pen.At({x, 0, 0.1F});
    Barrel(keg.Scaled({0.7F, 0.28F, 0.7F}), kIron);
    keg.At({0, 0.24F, 0}).Colored(kSteel).Scatter(random, 7, Vec2(0.24F), [](const Pen& nail) {
      nail.Rotated(20, 0, 0).Lathe({{0.006F, 0}, {0.012F, 0.14F}, {0.035F, 0.16F}}, 3);
    });
  }
  for (int i = 0; i < 4; ++i) {
    pen.At({-1.3F, 0.065F * float(i), 0})
        .Turned(9.0F * float(i % 3 - 1))
        .Colored(Rgb(0xD2A86C))
        .Block({0.9F, 0.06F, 0.4F});
  }
}

void NailBack(const Pen& pen) {
  for (int i = 0; i < 6; ++i) {
    // Two logs to a layer and three layers: i / 2 gives the height and i % 2 the depth. Each log
    // is a little shorter than the last, which staggers the left ends.
    const Vec3 log{0, 0.14F + 0.25F * float(i / 2), 0.14F + 0.27F * float(i % 2)};
    pen.Colored(kTimber.Shaded(1.1F))
        .Rod(log - kRight * (1.7F - 0.06F * float(i)), log + kRight * 0.3F, 0.14F, 0.13F, 6);
  }
  Row(pen.At({1.15F, 0, 0}), 4, 0.48F, [](const Pen& at, int i) {
    // The foot stands 0.45 out and the head 0.06, so the boards lean against the wall.
    at.Colored(Rgb(0xD2A86C)).Beam({0, 0, 0.45F}, {0, 2.1F + 0.13F * float(i % 3), 0.06F}, {0.26F, 0.05F});
  });
  Row(pen.At({-0.7F, 1.35F, 0.09F}), 4, 0.75F, [](const Pen& at, int i) {
    at.Colored(kTimber).Block({0.05F, 0.55F, 0.04F});
    at.Colored(kSteel).At({0, 0.55F, 0}).Box({i % 2 ? 0.2F : 0.34F, i % 2 ? 0.14F : 0.08F, 0.08F});
  });
}

void AlchemyCounter(const Pen& pen) {
  Row(pen.At({-0.7F, 0, 0.2F}), 4, 0.8F,
      [](const Pen& at, int i) { Show(at.Scaled(1.4F), ItemKind::kPotion, i * 3 + 2); });
  const Pen cauldron = pen.At({1.3F, 0, 0});
  cauldron.Colored(kBronze).Lathe({{0.2F, 0}, {0.36F, 0.2F}, {0.28F, 0.4F}, {0.32F, 0.44F}}, 9);
  cauldron.At({0, 0.44F, 0}).Colored(Rgb(0x7BE06A)).Glowing(0.8F).Cone(0.27F, 0, 0.05F, 9);
  pen.At({0.55F, 0, 0.15F}).Colored(kMarble).Lathe({{0.08F, 0}, {0.14F, 0.14F}, {0.1F, 0.1F}}, 7);
}

void AlchemyBack(const Pen& pen) {
  Row(Shelf(pen, 0.75F), 6, 1.4F, [](const Pen& at, int i) { Jug(at.Scaled(1.3F), kDyes[i]); });
  // Steps of 5 through 12 give 0, 5, 10, 3, 8, 1, 6 and 11, so no potion appears twice and
  // neighbours are far apart in number.
  Row(Shelf(pen, 1.3F), 8, 1.5F,
      [](const Pen& at, int i) { Show(at.Scaled(1.3F), ItemKind::kPotion, i * 5 % 12, Detail::kNearOnly); });
  // Bunches of herbs hang to dry from a pole, each tied at the stalks and spread at the leaves.
  const Pen pole = pen.At({0, 2.3F, 0.14F});
  pole.Colored(kTimber).Beam({-1.62F, 0, 0}, {1.62F, 0, 0}, Vec2(0.04F));
  Row(pole.At({0, -0.52F, 0}), 7, 1.45F, [](const Pen& at, int i) {
    // Seven bunches share the first five dyes; the remainder keeps the index inside the table and
    // leaves out the linen.
    const Pen leaves = at.Colored(Mix(kOlive, kDyes[i % 5], 0.3F)).Grain(0.12F);
    leaves.Cone(0.12F, 0.02F, 0.38F, 5);
    // A short cone pointing down closes the underside of the bunch.
    leaves.Rotated(180, 0, 0).Cone(0.12F, 0.04F, 0.07F, 5);
    // The tie runs from 0.36 to 0.52 above the bunch's origin and so ends at the pole.
    at.Colored(kStraw).Only(Detail::kUpToMiddle).At({0, 0.36F, 0}).Cylinder(0.012F, 0.16F, 3);
  });
}

void ToolBack(const Pen& pen) {
  Row(Shelf(pen, 1.3F), 7, 1.45F,
      [](const Pen& at, int i) { Jug(at.Scaled(1.2F), i % 2 ? kLinen : kOlive); });
  Row(pen.At({0, 0, 0.28F}), 4, 1.3F,
      [](const Pen& at, int i) { i % 3 ? Crate(at, 0.55F) : Barrel(at.Scaled(0.8F)); });
  // The healer's staff and serpent.
  const Pen sign = pen.At({0, 2.25F, 0.05F}).Colored(kGold).DropsBelow(0.1F);
  sign.Block({0.04F, 0.75F, 0.04F});
  for (int i = 0; i < 4; ++i) {
    // The side changes with each piece, and each starts where the last ended: the first climbs
    // from -0.12 to 0.12, the second goes back. Together they wind up the staff.
    const float x = i % 2 ? 0.12F : -0.12F;
    sign.Colored(kLinen).Beam({x, 0.08F + 0.14F * float(i), 0.04F}, {-x, 0.22F + 0.14F * float(i), 0.04F},
                              Vec2(0.05F));
  }
}

void WeaponBack(const Pen& pen) {
  constexpr ItemKind kKinds[] = {ItemKind::kSpear, ItemKind::kSword, ItemKind::kAxe, ItemKind::kSword};
  Row(pen.At({0, 0, 0.14F}), 9, 1.55F, [&](const Pen& at, int i) {
    // Hang places items by their centre, so the spears, at every fourth place, hang lower than the
    // rest. Kinds repeat after four and numbers after five, so no weapon appears twice among the
    // nine.
    Hang(at.At({0, i % 4 ? 1.55F : 1.15F, 0}), kKinds[i % 4], 2 + i % 5);
  });
}

void ShieldBack(const Pen& pen) {
  Row(pen.At({0, 1.55F, 0.16F}), 4, 1.35F, [](const Pen& at, int i) { Hang(at, ItemKind::kShield, 3 + i); });
}

void ArmourBack(const Pen& pen) {
  // Helmets take the odd numbers from 3 to 11, and the chest pieces below 7, 11 and 15.
  Row(Shelf(pen, 1.65F), 5, 1.4F, [](const Pen& at, int i) { Show(at, ItemKind::kHelmet, 3 + 2 * i); });
  Row(Shelf(pen, 0.8F), 3, 1.2F, [](const Pen& at, int i) { Show(at, ItemKind::kChest, 7 + 4 * i); });
}

// The rows must stay in the order of Trade, because WaresOf uses the enum's value as the index:
// kNails is 4 and finds NailStall. A new trade needs its row at the same position. A null counter
// function leaves the counter bare.
constexpr Wares kWares[] = {
    {"FoodStall", "CIBVS", Rgb(0xD08A2E), FoodCounter, FoodBack},
    {"WineStall", "VINVM", kWine, WineCounter, WineBack},
    {"WaterStall", "AQVA", kSea, WaterCounter, WaterBack},
    {"GoodsStall", "MERCES", kOlive, GoodsCounter, GoodsBack},
    {"NailStall", "FERRVM", Rgb(0x56687A), NailCounter, NailBack},
    {"AlchemistStall", "POTIONES", kPurple, AlchemyCounter, AlchemyBack},
    {"ToolStall", "MEDICINA", kCypress, nullptr, ToolBack},
    {"WeaponStall", "ARMA", kWallRed, nullptr, WeaponBack},
    {"ShieldStall", "SCVTA", Rgb(0x34508A), nullptr, ShieldBack},
    {"ArmourStall", "LORICAE", kBronze, nullptr, ArmourBack},
};

}  // namespace

const Wares& WaresOf(Trade trade) { return kWares[size_t(trade)]; }

}  // namespace lanista::art
