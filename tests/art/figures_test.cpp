/*
 * Builds the game's figures, animals and items, then checks the results: triangle counts, bone
 * indices, shared meshes, starting looks and rendered pictures. The figure tests that need live
 * objects fill a world through the callback given to a Stage, run one frame and then read the
 * rigs. The others call the mesh and picture builders directly and compare what comes back. No
 * state passes from one test to another, except through whatever the builders themselves keep.
 */
#include <algorithm>
#include <bit>
#include <set>

#include <gtest/gtest.h>

#include "art/animals/animals.h"
#include "art/items/icons.h"
#include "art/items/portrait.h"
#include "art/people/hands.h"
#include "art/people/look.h"
#include "art/people/people.h"
#include "engine/animation/rig.h"
#include "engine/kits/equipment_part.h"
#include "support/stage.h"

namespace lanista::art {
namespace {

size_t Triangles(const Mesh& mesh, Lod lod = Lod::kNear) { return mesh.indices[size_t(lod)].size() / 3; }

// A bone beyond the skeleton would be skinned with whatever matrix happens to lie there.
bool FitsItsSkeleton(const Rig& rig) {
  // Only the first two bone slots are checked. Adding position and normal lets one length catch a
  // NaN or infinity in either.
  const size_t bones = rig.GetSkeleton().bones.size();
  return std::ranges::all_of(rig.MergedMesh()->vertices, [&](const Vertex& vertex) {
    return vertex.bones[0] < bones && vertex.bones[1] < bones &&
           std::isfinite(Length(vertex.position + vertex.normal));
  });
}

TEST(Figures, EveryRoleKeepsToTheTriangleBudget) {
  constexpr std::array<size_t, kLodCount> kBudget{2400, 800, 260};
  for (int role = 0; role < int(Role::kCount); ++role) {
    for (int variant = 0; variant < 4; ++variant) {
      const MeshPtr mesh = PersonMesh(LookOf(Role(role), variant));

      for (size_t level = 0; level < kLodCount; ++level) {
        // An empty mesh would meet the budget below, so each level must also hold something.
        EXPECT_GT(Triangles(*mesh, Lod(level)), 0U);
        EXPECT_LE(Triangles(*mesh, Lod(level)), kBudget[level]) << "role " << role << ", level " << level;
      }
    }
  }
}

TEST(Figures, EverythingWornOrHeldIsBoundToRealBones) {
  Stage stage([](World& world) {
    Object& all = world.Root();
    AddFighter(all.AddChild(), 0);
    AddHands(all.AddChild());
    const Figure porter = AddPerson(all.AddChild(), Role::kBettor);
    for (int prop = 0; prop < int(Prop::kCount); ++prop) porter.Holding(Prop(prop));
    for (int animal = 0; animal < int(Animal::kCount); ++animal) AddAnimal(all.AddChild(), Animal(animal));
    // Pieces must be shown before baking: a fighter starts with most looks hidden, and the merged
    // mesh is what gets checked.
    all.Visit([](Object& object) { object.Show(); });
    for (EquipmentPart* part : all.GetInChildren<EquipmentPart>()) part->Bake();
  });
  stage.RunFrames(1);
  const std::vector<Rig*> rigs = stage.GetWorld().Root().GetInChildren<Rig>();
  // With no rigs the loop below would pass without checking anything, so the count comes first.
  ASSERT_EQ(rigs.size(), 7U);
  for (const Rig* rig : rigs) EXPECT_TRUE(FitsItsSkeleton(*rig)) << rig->Owner().Path();
}

// A herd wears few coats: those alike share one mesh, those unlike differ, and nothing is kept once unused.
TEST(Figures, AnimalsWearingOneCoatShareOneMesh) {
  struct Case {
    Animal animal;
    int variant;
    int alike;
    int unlike;
  };
  // Alike variants lie 3 apart for cows, 6 for sheep, 3 for chickens and 2 for camels. Sheep 0 and
  // 3 must differ, so sheep coats may not repeat after three.
  for (const auto [animal, variant, alike, unlike] :
       {Case{Animal::kCow, 1, 4, 2}, Case{Animal::kSheep, 0, 6, 3}, Case{Animal::kSheep, 2, 8, 5},
        Case{Animal::kChicken, 0, 3, 1}, Case{Animal::kCamel, 1, 3, 0}}) {
    const MeshPtr mesh = AnimalModel(animal, variant);
    EXPECT_EQ(AnimalModel(animal, alike), mesh) << int(animal) << " " << variant;
    const MeshPtr other = AnimalModel(animal, unlike);
    EXPECT_NE(other, mesh);
    // A set ignores vertex order and repeats, so two meshes differ here only if their palettes do.
    const auto colors = [](const Mesh& built) {
      std::set<uint32_t> found;
      for (const Vertex& vertex : built.vertices) found.insert(std::bit_cast<uint32_t>(vertex.color));
      return found;
    };
    EXPECT_NE(colors(*other), colors(*mesh)) << int(animal) << " " << variant << " against " << unlike;
  }
  // The returned owner dies at the end of this statement, so the weak pointer expires unless
  // something else still holds the mesh.
  const std::weak_ptr<const Mesh> dropped = AnimalModel(Animal::kCow, 0);
  EXPECT_TRUE(dropped.expired());
}

TEST(Figures, AFighterStartsBareAndHasEveryLookThatARandomFighterMayDraw) {
  std::optional<Fighter> fighter;
  Stage stage([&](World& world) { fighter.emplace(AddFighter(world.Root().AddChild(), 0)); });
  stage.RunFrames(1);
  const Wardrobe& gear = fighter->wardrobe;
  for (auto [list, size] :
       {std::pair{&gear.arms, 6U}, {&gear.chests, 17U}, {&gear.legs, 6U}, {&gear.helmets, 13U}}) {
    ASSERT_EQ(list->size(), size);
    for (Object* look : *list) EXPECT_EQ(look->IsShown(), look == list->front());
  }
  for (const auto* list :
       {&gear.axe, &gear.daggerRight, &gear.spear, &gear.sword, &gear.daggerLeft, &gear.shield, &gear.net}) {
    // The size check also keeps front() off an empty list. Unlike clothing, no entry is shown at
    // the start, not even the first.
    ASSERT_EQ(list->size(), list == &gear.net ? 4U : 7U);
    EXPECT_EQ(list->front()->Name(), "Unarmed");
    EXPECT_TRUE(std::ranges::none_of(*list, &Object::IsShown));
  }

  // The height is copied before baking, since the merged mesh is fetched again afterwards for
  // comparison.
  const float bareHeight = fighter->rig.MergedMesh()->bounds.max.y;
  gear.helmets.back()->Show();
  gear.helmet->Bake();
  EXPECT_GT(fighter->rig.MergedMesh()->bounds.max.y, bareHeight + 0.1F);
}

TEST(ItemArt, EveryItemStandsOnTheOriginWithAnIconOfItsOwn) {
  std::set<std::string> pictures;
  for (ItemKind kind{}; kind < ItemKind::kCount; kind = ItemKind(int(kind) + 1)) {
    // This relies on the order of ItemKind: kinds up to kNet skip number 0, later ones include it.
    for (int number = kind <= ItemKind::kNet ? 1 : 0; number < ItemCount(kind); ++number) {
      SCOPED_TRACE(ItemName(kind, number));
      EXPECT_NEAR(ItemModel(kind, number)->bounds.min.y, 0, 1e-4F);
      const std::vector<Color>& pixels = ItemIcon(kind, number).Pixels()->pixels;
      // More than a twenty-fifth must be fully opaque: of 4096 pixels, at least 164.
      EXPECT_GT(std::ranges::count(pixels, 255, &Color::a), std::ssize(pixels) / 25);
      // The raw bytes serve as the key, with an explicit length because they may contain zeros.
      // The set spans all kinds, so a sword may not share a picture with a helmet.
      EXPECT_TRUE(
          pictures.emplace(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Color))
              .second);
    }
    // One past the last number must give an empty mesh and no icon.
    EXPECT_EQ(Triangles(*ItemModel(kind, ItemCount(kind))), 0U);
    EXPECT_FALSE(ItemIcon(kind, ItemCount(kind)));
  }
}

TEST(ItemArt, APortraitShowsTheNearestSurfaceFromTheFrontOnAClearGround) {
  // The nearer red box is built first, so painting in build order would cover it with blue.
  const MeshPtr model = BuildMesh([](const Pen& pen) {
    pen.Colored(Rgb(0xFF0000)).At({0.5F, 0, 1}).Box(Vec3(0.6F));
    pen.Colored(Rgb(0x0000FF)).Box({2, 1, 1});
  });
  const Bitmap picture = Portrait(*model, {0, 0}, 64);
  EXPECT_GT(picture.At(18, 32).r, 128) << "the model's right is the viewer's left";
  EXPECT_GT(picture.At(46, 32).b, 128);
  EXPECT_EQ(picture.At(32, 4).a, 0);
  EXPECT_EQ(Portrait(Mesh{}, {}, 8).At(4, 4).a, 0);
}

// Seen from opposite sides, a solid model covers the same ground: a board drawn only from the front would
// let the sand show through from behind.
TEST(ItemArt, EveryShieldIsAsSolidFromBehindAsFromTheFront) {
  const auto covered = [](const Mesh& model, float yaw, Lod lod) {
    return std::ranges::count(Portrait(model, {yaw, 0}, 96, lod).pixels, 255, &Color::a);
  };
  for (int number = 1; number < ItemCount(ItemKind::kShield); ++number) {
    const MeshPtr model = ItemModel(ItemKind::kShield, number);
    for (const Lod lod : {Lod::kNear, Lod::kMiddle}) {
      for (const float yaw : {0.F, 35.F, 70.F}) {
        SCOPED_TRACE(std::string(ItemName(ItemKind::kShield, number)) + " " + std::to_string(int(yaw)));
        // Opposite views mirror each other, so counts are compared, not pixels. The division is
        // whole: 3000 covered pixels allow a difference of 100.
        EXPECT_NEAR(covered(*model, yaw + 180, lod), covered(*model, yaw, lod),
                    covered(*model, yaw, lod) / 30);
      }
    }
  }
}

}  // namespace
}  // namespace lanista::art
