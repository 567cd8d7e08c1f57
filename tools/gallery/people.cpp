/*
 * Photographs the people and animals: every role, fighters by rank, working and walking figures,
 * hands holding things, and the models at each level of detail. Most exhibits place up to six
 * figures with Stand and share the front and back views of RowViews. Poses come from animator
 * triggers set while the scene is built, and the warm-up gives the animation time to get going
 * before the picture.
 */
#include "art/people/people.h"

#include "art/animals/animals.h"
#include "art/items/portrait.h"
#include "art/people/hands.h"
#include "art/people/look.h"
#include "engine/kits/equipment_part.h"
#include "exhibit.h"

namespace lanista::gallery {
namespace {

using namespace art;

constexpr int kInRow = 6;

// Left to right as the camera sees them.
Object& Stand(World& world, int place) {
  // The row is centered on x = 0: place 0 stands at 2.5 * 0.95 = 2.375 and place 5 at -2.375.
  return world.Root().AddChild("figure", {(2.5F - float(place)) * 0.95F, 0, 0}, 12);
}

std::vector<View> RowViews() {
  return {{"front", {0, 1.4F, 5}, {0, 1, 0}, 42}, {"back", {1, 1.8F, -5}, {0, 1, 0}, 42}};
}

// Rank runs from 0, in rags, to 11, in gold.
void Equip(const Wardrobe& gear, int rank) {
  // Spreads ranks 0 to 11 evenly over a list of any length: for five items, rank 6 gives 6 * 4 /
  // 11 = 2, and rank 11 gives the last. The first item is hidden before the choice is shown,
  // because for low ranks they can be the same object. The list must not be empty.
  const auto pick = [rank](const std::vector<Object*>& list) {
    list.front()->Hide();
    list[size_t(rank) * (list.size() - 1) / 11]->Show();
  };
  for (const auto* list : {&gear.arms, &gear.chests, &gear.legs, &gear.helmets}) pick(*list);
  // Baking comes after the choices above, when it is settled which pieces of each part are shown.
  for (EquipmentPart* part : {gear.arm, gear.chest, gear.leg, gear.helmet}) part->Bake();
  // The weapons repeat every four ranks: an axe alone, two daggers, spear with net, sword with
  // shield. Set 0 has nothing for the other hand, hence the shift by one in the second array.
  const int set = rank % 4;
  pick(*std::array{&gear.axe, &gear.daggerRight, &gear.spear, &gear.sword}[size_t(set)]);
  if (set > 0) pick(*std::array{&gear.daggerLeft, &gear.net, &gear.shield}[size_t(set - 1)]);
}

// Shows six ranks from firstRank on. Equip divides by 11, so firstRank may be 6 at most.
Exhibit Fighters(std::string name, int firstRank, bool fighting) {
  const Build build = [=](World& world) {
    for (int i = 0; i < kInRow; ++i) {
      const Fighter fighter = AddFighter(Stand(world, i), firstRank + i);
      Equip(fighter.wardrobe, firstRank + i);
      if (fighting) fighter.animator.SetTrigger("fight");
    }
  };
  return {.name = std::move(name), .build = build, .views = RowViews(), .floor = true, .warmUp = 1};
}

// The props that a role carries only while it works.
void BuildWorkers(World& world) {
  struct Job {
    Role role;
    std::vector<Prop> props;
    const char* trigger;
  };
  const Job jobs[] = {{Role::kWife, {Prop::kYoke, Prop::kEggs}, "yoke"},
                      {Role::kSon, {Prop::kFlute}, "flute"},
                      {Role::kGrandfather, {}, "mine"},
                      {Role::kBlacksmith, {}, "hammer"},
                      {Role::kMotherInLaw, {Prop::kHay}, ""}};
  // The five jobs take places 0 to 4, which leaves place 5 for the seated woman.
  int place = 0;
  for (const Job& job : jobs) {
    const Figure worker = AddPerson(Stand(world, place++), job.role, 0, Manner::kFeeding);
    for (Prop prop : job.props) worker.Holding(prop).Show();
    worker.animator.SetTrigger(job.trigger);
  }
  AddPerson(Stand(world, place), Role::kTownswoman, 0, Manner::kSeated);
}

void BuildStrollers(World& world) {
  for (int i = 0; i < kInRow; ++i) {
    Object& place = Stand(world, i);
    // Replaces the angle of 12 that Stand gave, turning the walkers further so that their stride
    // can be seen.
    place.SetLocalRotation(Yaw(50));
    AddPerson(place, i < 4 ? Role::kTownsman : Role::kTownswoman, i).animator.SetBool("walk", true);
  }
}

Exhibit Cast(int row) {
  const Build build = [=](World& world) {
    // Roles are taken in the order of their enum: row 1 starts at role 6 and is named
    // people-cast2.
    for (int i = 0; i < kInRow; ++i) AddPerson(Stand(world, i), Role(row * kInRow + i));
  };
  return {.name = "people-cast" + std::to_string(row + 1),
          .build = build,
          .views = RowViews(),
          .floor = true,
          .warmUp = 1};
}

Build Holding(const char* held, const char* trigger) {
  return [=](World& world) {
    // The hands are placed at the same point as the camera of the people-hands exhibits, so they
    // are seen as the player sees his own. The two names are kept as bare pointers and must be
    // string literals.
    const Hands hands = AddHands(world.Root().AddChild("hands", {0, 1.7F, 0}));
    world.Root().FindChild(held)->Show();
    hands.animator.SetTrigger(trigger);
  };
}

// Puts three pictures of each model side by side, from near to far. Eight models make 24 pictures.
std::vector<BitmapPtr> Levels() {
  std::vector<BitmapPtr> pictures;
  const auto add = [&](const MeshPtr& mesh) {
    for (Lod lod : {Lod::kNear, Lod::kMiddle, Lod::kFar})
      pictures.push_back(std::make_shared<Bitmap>(Portrait(*mesh, {25, 5}, 256, lod)));
  };
  for (Role role : {Role::kSlaveHigh, Role::kWife, Role::kGuard, Role::kMonk, Role::kBettor})
    add(PersonMesh(LookOf(role, 0)));
  for (Animal animal : {Animal::kCow, Animal::kSheep}) add(AnimalModel(animal));
  add(Spectator(0));
  return pictures;
}

const Wing kPeople([](Exhibits& all) {
  // A last row that isn't full still gets its exhibit.
  for (int row = 0; row * kInRow < int(Role::kCount); ++row) all.push_back(Cast(row));
  all.push_back(Fighters("people-novices", 0, false));
  all.push_back(Fighters("people-champions", 6, true));
  all.push_back(
      {.name = "people-workers", .build = BuildWorkers, .views = RowViews(), .floor = true, .warmUp = 1});
  all.push_back({.name = "people-strollers",
                 .build = BuildStrollers,
                 .views = RowViews(),
                 .floor = true,
                 .warmUp = 0.8F});
  all.push_back({.name = "people-levels", .pictures = Levels});
  all.push_back({.name = "people-close",
                 .build =
                     [](World& world) {
                       AddPerson(world.Root().AddChild("wife", {0.7F, 0, 0}, -15), Role::kWife);
                       AddFighter(world.Root().AddChild("fighter"), 1);
                       AddPerson(world.Root().AddChild("smith", {-0.75F, 0, 0}, 15), Role::kBlacksmith);
                     },
                 .views = {{"eye", {0, 1.68F, 1.5F}, {0, 1.3F, 0}}},
                 .floor = true,
                 .warmUp = 1});
  all.push_back({.name = "people-animals",
                 .build =
                     [](World& world) {
                       for (int i = 0; i < 7; ++i)
                         AddAnimal(world.Root().AddChild("animal", {4.2F - float(i) * 1.5F, 0, 0}, 40),
                                   Animal(i % 4), i / 4);
                     },
                 .views = {{"front", {0, 1.7F, 7}, {0, 0.9F, 0}, 45}},
                 .floor = true,
                 .warmUp = 0.2F});
  for (auto [held, trigger] : {std::pair{"bucketHand", "bucket"},
                               {"fishingrodHand", "rod"},
                               {"sackHand", "sack"},
                               {"syringeHand", "syringe"},
                               {"medicineHand", "bottle"},
                               {"drinkHand", "drink"}}) {
    // All six exhibits share one name, and the view's name, which is the trigger, keeps their
    // files apart, as in people-hands-rod.png.
    all.push_back({.name = "people-hands",
                   .build = Holding(held, trigger),
                   .views = {{trigger, {0, 1.7F, 0}, {0, 1.7F, 1}}},
                   .floor = true,
                   .warmUp = 0.5F});
  }
});

}  // namespace
}  // namespace lanista::gallery
