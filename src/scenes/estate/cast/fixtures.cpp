#include "scenes/estate/cast/fixtures.h"

#include "engine/animation/animator.h"
#include "scenes/common/cameras.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

Animator& AddChest(const StorageChest& chest, std::string tag) {
  MakeUsable(*chest.box, std::move(tag), "Chest"_t);
  return AddSwing(chest.lid, "open", 0.5F);
}

}  // namespace

void AddFixtures(Estate& estate) {
  const MastersHouse& house = estate.town.school.house;
  MakeUsable(*house.bed, "bed", "Bed"_t);
  estate.player.chestAnim = AddChest(house.chest, "chest");
  estate.player.chestAnim2 = AddChest(house.secondChest.chest, "chest2");

  const WarSignBoard& sign = estate.town.arena.warSign;
  MakeUsable(*sign.board, "warsign", "Arena sign board"_t);
  estate.player.signCamera = AddCutAwayCamera(estate.cast, sign.view);
}

}  // namespace lanista::scenes
