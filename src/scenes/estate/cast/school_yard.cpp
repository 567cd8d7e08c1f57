/*
 * Turns the buildings and equipment of the school into places that can be used: idle spots, sheds,
 * the toilet and the training places for four stats. Each model gets a component that holds its
 * positions, and the idle, shed and training managers collect what belongs to them.
 */
#include "engine/animation/animator.h"
#include "gladiators/routine/idle_manager.h"
#include "gladiators/routine/shed_manager.h"
#include "gladiators/routine/toilet.h"
#include "gladiators/training/training_object.h"
#include "gladiators/training/training_registry.h"
#include "scenes/estate/cast/gladiators.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

Animator& AddDoor(const Hut& hut) {
  // Sheds and the toilet share this. The leaf is made usable with a tag but no name.
  MakeUsable(*hut.door.leaf, "door");
  return AddSwing(hut.door, "on", 0.9F);
}

void AddSheds(Estate& estate) {
  ShedManager& sheds = estate.AddManager<ShedManager>();
  for (const Hut& hut : estate.town.school.sheds) {
    GladiatorHouse& house = sheds.gladiatorHouses.Add(hut.building->Add<GladiatorHouse>());
    house.shedPositions = hut.doorstep;
    house.bedPositions = hut.inside;
    house.doorAnim = AddDoor(hut);
  }
}

void AddToilet(const Hut& hut) {
  Toilet& toilet = hut.building->Add<Toilet>();
  toilet.toiletPos = hut.doorstep;
  toilet.toiletHolePos = hut.inside;
  toilet.toiletDoor = AddDoor(hut);
}

template <MainStat kStat>
void AddTrainingPlaces(Estate& estate, const std::array<TrainingPlace, 4>& places) {
  // Each stat has a manager of its own type, used here through the common registry.
  TrainingRegistry& registry = estate.AddManager<StatTraining<kStat>>();
  int slot = 0;
  for (const TrainingPlace& place : places) {
    ++slot;
    int quality = 0;
    for (Object* model : place.pieces) {
      TrainingObject& piece = model->Add<TrainingObject>();
      piece.kind = kStat;
      piece.slotValue = slot;
      // Slots count from 1 across the places, and quality starts again at 1 in each. The third
      // piece of the second place has slot 2 and quality 3.
      piece.quality = ++quality;
      piece.trainingStartPos = place.trainee;
      // Hidden pieces are fully set up but not registered. Registering comes last, once the fields
      // are filled.
      if (model->IsActive()) registry.Register(piece);
    }
  }
}

}  // namespace

void AddSchoolYard(Estate& estate) {
  const TrainingYard& yard = estate.town.school.yard;
  IdleManager& idles = estate.AddManager<IdleManager>();
  for (const Placement& spot : yard.idleSpots) idles.allidles.push_back({spot});

  AddSheds(estate);
  AddToilet(estate.town.school.toilet);
  AddTrainingPlaces<MainStat::kAgility>(estate, yard.agility);
  AddTrainingPlaces<MainStat::kDefense>(estate, yard.defense);
  AddTrainingPlaces<MainStat::kStrength>(estate, yard.strength);
  AddTrainingPlaces<MainStat::kVitality>(estate, yard.vitality);
}

}  // namespace lanista::scenes
