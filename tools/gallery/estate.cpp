/*
 * Registers the pictures of the school, its farm, the market, the tavern and the menu. TownAt
 * turns a stage of progress into a scene builder, and the exhibits pair such builders with camera
 * views. Most views are written out as coordinates, but AddGameViews first builds the sets in a
 * throwaway engine to learn where the game puts its own cameras. The Wing at the end only stores
 * its function, which runs when the whole list is asked for, so no scene is built at program
 * start.
 */
#include "art/ships/ships.h"
#include "art/training/training_pieces.h"
#include "engine/engine.h"
#include "exhibit.h"
#include "scenes/estate/places/furnishing.h"
#include "scenes/estate/places/town.h"
#include "scenes/menu/menu_set.h"

namespace lanista::gallery {
namespace {

using namespace scenes;

// How far every building site in the town has come; one value applies to all of them at once.
enum class Progress : uint8_t { kNewGame, kBuilding, kFinished };

// At most one of the two objects is active: the construction while building, the building once
// finished, and neither in a new game. Both are set each time, so the state the town was built
// with doesn't matter.
void Advance(const BuildingSite& site, Progress progress) {
  site.construction->SetActive(progress == Progress::kBuilding);
  site.building->SetActive(progress == Progress::kFinished);
}

void Open(const Hinge& hinge) { hinge.leaf->SetLocalRotation(Yaw(hinge.openYaw)); }

Build TownAt(Progress progress) {
  // The progress is captured by value because the builder outlives this call and runs again for
  // each view that is photographed.
  return [progress](World& world) {
    const Town town = BuildTown(world);
    const School& school = town.school;
    const Farm& farm = town.farm;
    for (const Hut& shed : school.sheds) Advance(shed, progress);
    // The list holds copies of the sites, which is enough because Advance works through their
    // pointers.
    for (const BuildingSite& site :
         std::initializer_list<BuildingSite>{school.toilet, school.forge, school.house.secondChest, farm.barn,
                                             farm.woodshed, town.marketCart}) {
      Advance(site, progress);
    }
    // What follows belongs only to the finished school: doors and a chest lid stand open, and the
    // training pieces are on show.
    if (progress != Progress::kFinished) return;
    for (const Hinge& hinge : {school.house.chest.lid, school.sheds[1].door, school.toilet.door}) Open(hinge);
    // Each stand shows a different piece: the strength stands show pieces 1 to 4 and the defense
    // stands pieces 0 to 3. The strength stands therefore need at least five pieces each.
    for (size_t i = 0; i < 4; ++i) {
      school.yard.strength[i].pieces[i + 1]->Show();
      school.yard.defense[i].pieces[i]->Show();
    }
  };
}

// The views that the game itself will use, which are known only once their sets are built.
void AddGameViews(Exhibits& all) {
  Town town;
  MenuSet menu;
  // The builder fills the two locals by reference, and they are read straight after this
  // statement, so the engine has to have built the set by the time its constructor returns. The
  // engine is kept to the end of the function, so the objects that the town and menu point to stay
  // alive while they are used.
  const Engine engine({{"Sets",
                        [&](World& world) {
                          town = BuildTown(world);
                          menu = BuildMenuSet(world.Root());
                        }}},
                      {});
  const TavernPlace& tavern = town.tavern;
  const Placement cart = town.forum.marketCart;
  for (const auto& [name, progress] : {std::pair{"new", Progress::kNewGame},
                                       {"building", Progress::kBuilding},
                                       {"finished", Progress::kFinished}}) {
    // The camera is given in the cart's own space and turned into world space, so it follows the
    // cart if the forum is rearranged. It aims one kUp above the cart's position.
    all.push_back({.name = std::string("school-cart-") + name,
                   .build = TownAt(progress),
                   .views = {{"front", cart.ToWorld({1.5F, 1.7F, 4.5F}), cart.position + kUp}}});
  }
  // Copies the points into a plain View, so no exhibit refers to the engine above after it is
  // gone. The field of view stays at the default 60.
  const auto view = [](const char* name, Viewpoint point) { return View{name, point.from, point.at}; };
  all.push_back({.name = "school-tavern-game",
                 .build = [](World& world) { BuildTavern(world.Root()).alcove.curtain->Show(); },
                 .views = {view("throw", tavern.dice.throwView), view("result", tavern.dice.resultView),
                           view("alcove", tavern.alcove.view)}});
  all.push_back({.name = "school-menu",
                 .build = [](World& world) { BuildMenuSet(world.Root()); },
                 .views = {view("gate", menu.view)}});
  // Builds the same set as the exhibit before, but with the gate swung open, and adds the view
  // from which the menu is seen once entered.
  all.push_back({.name = "school-menu-open",
                 .build = [](World& world) { SwingOpen(BuildMenuSet(world.Root()).gate); },
                 .views = {view("gate", menu.view), view("entered", menu.enteredView)}});
}

// Views used by more than one exhibit, so that the same spot can be compared between stages. The
// name ends up in the file name, as in school-new-yard.png, and the optional last number is the
// field of view.
const View kYard{"yard", {-30, 1.7F, -45.5F}, {-45, 2, -44}};
const View kSheds{"sheds", {-57.5F, 1.7F, -35}, {-57, 1.5F, -28}, 70};
const View kForge{"forge", {-51, 1.7F, -54}, {-55, 1.8F, -61}};
const View kBarn{"barn", {-44.5F, 1.7F, -78}, {-29, 2.4F, -86}};
const View kChests{"chests", {-59.5F, 1.7F, -45}, {-63.5F, 1, -50}};

const Wing kEstate([](Exhibits& all) {
  all.push_back({.name = "school-new",
                 .build = TownAt(Progress::kNewGame),
                 .views = {kYard,
                           kSheds,
                           {"porch", {-55.3F, 1.7F, -45}, {-30, 2.5F, -46}},
                           {"house", {-46, 1.7F, -44.5F}, {-60, 3.4F, -45}},
                           {"room", {-58.9F, 1.7F, -45.6F}, {-65, 1.3F, -43}, 70},
                           {"portico", {-41, 1.7F, -56.8F}, {-35, 1.8F, -62}},
                           {"well", {-34.5F, 1.7F, -44.5F}, {-28, 2.4F, -41}},
                           {"mess", {-55, 1.7F, -56}, {-62, 1.5F, -56}},
                           {"above", {-15, 38, -20}, {-46, 0, -58}}}});
  all.push_back({.name = "school-building",
                 .build = TownAt(Progress::kBuilding),
                 .views = {kSheds, kForge, kBarn, kChests}});
  all.push_back({.name = "school-finished",
                 .build = TownAt(Progress::kFinished),
                 .views = {kYard,
                           kSheds,
                           kForge,
                           kChests,
                           {"pieces", {-45, 1.7F, -46}, {-42, 1.5F, -38}},
                           {"toilet", {-62, 1.7F, -32.5F}, {-62.6F, 1.2F, -28}},
                           {"shed", {-52.6F, 1.7F, -31.6F}, {-51.6F, 0.9F, -28}},
                           {"corner", {-29, 1.7F, -58}, {-55, 1.7F, -38}}},
                 .warmUp = 0.1F});
  // Uses the new-game stage, in which the market cart's construction and building are both
  // inactive.
  all.push_back({.name = "school-market",
                 .build = TownAt(Progress::kNewGame),
                 .views = {{"street", {-11, 1.7F, -45}, {-27, 3, -45}},
                           {"north", {-24, 1.7F, -45}, {-18, 1.8F, -35}},
                           {"south", {-22, 1.7F, -46}, {-20, 1.5F, -52}}}});
  all.push_back({.name = "school-farm",
                 .build = TownAt(Progress::kFinished),
                 .views = {kBarn,
                           {"lane", {-46, 1.7F, -66}, {-46, 3, -98}},
                           {"stand", {-46, 1.7F, -68}, {-38, 1.5F, -70}},
                           {"cottage", {-47, 1.7F, -69.5F}, {-60, 2, -72}},
                           {"woodshed", {-55, 1.7F, -78}, {-64, 1.5F, -84}},
                           {"mine", {-53, 1.7F, -93.5F}, {-62, 2, -98}},
                           {"mill", {-48, 1.7F, -85}, {-42, 4.5F, -98}},
                           {"back", {-43, 1.7F, -94.5F}, {-48, 2, -64}}}});
  all.push_back({.name = "school-tavern",
                 .build = TownAt(Progress::kNewGame),
                 .views = {{"front", {16, 1.7F, -41.5F}, {27, 3.4F, -40}},
                           {"room", {27.4F, 1.7F, -39.6F}, {38, 1.5F, -41}, 70},
                           {"bar", {32.5F, 1.7F, -40}, {36, 1.4F, -45}},
                           {"dice", {28, 1.7F, -37.5F}, {36, 1.1F, -35.5F}},
                           {"door", {35, 1.7F, -38.5F}, {28, 1.4F, -43}, 70}}});
  // This builds the town and the menu once more just to read their viewpoints, whenever the
  // exhibits are listed.
  AddGameViews(all);

  std::vector<MeshPtr> pieces;
  // Strength pieces fill the first cells and defense pieces follow, in the order of their enums.
  for (size_t i = 0; i < art::kStrengthPieceCount; ++i)
    pieces.push_back(TrainingPieceMesh(art::StrengthPiece(i)));
  for (size_t i = 0; i < art::kDefensePieceCount; ++i)
    pieces.push_back(TrainingPieceMesh(art::DefensePiece(i)));
  all.push_back({.name = "school-pieces", .cells = MeshCells(pieces)});
  std::vector<MeshPtr> ships;
  for (int rank = 0; rank < art::kShipCount; ++rank) ships.push_back(art::ShipMesh(rank));
  // Every cell uses this one view, so the ships are seen from the same distance and their sizes
  // can be compared.
  all.push_back(
      {.name = "school-ships", .views = {{"side", {23, 5, 15}, {0, 4, 0}, 50}}, .cells = MeshCells(ships)});
});

}  // namespace
}  // namespace lanista::gallery
