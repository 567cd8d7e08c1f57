/*
 * Builds all the farm's animals ahead of time as a hidden pool, with the farmer who sells them,
 * the trigger over the pen and the animals' card. AddLivestock walks the table of breeds and makes
 * a full herd of each through AddAnimal. Each animal goes both to the farmer's panel and to the
 * save manager, which therefore hold the same animals in the same order. Once the pool is
 * complete, a second pass tells the animals of one another.
 */
#include "art/animals/animals.h"
#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "estate/farm/animal_random_sfx.h"
#include "estate/farm/farmer_panel.h"
#include "foundation/save/save_manager.h"
#include "scenes/estate/cast/farm/farm_life.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/farm/farm_panels.h"

namespace lanista::scenes {
namespace {

struct Breed {
  AnimalKind kind;
  art::Animal model;
  const char* tag;
  Text name;
  // Width, height and length. Both colliders and the agent's radius come from it.
  Vec3 size;
  // This and the next field are pointers to members, so a constant table can say where to look in
  // sounds and places that exist only at run time.
  SoundList art::Sounds::*calls;
  std::array<Placement, FarmerPanel::kHerdSize> Livestock::*waitingSpots;
};

constexpr Breed kBreeds[] = {{AnimalKind::kCow,
                              art::Animal::kCow,
                              "cow",
                              "Cow"_t,
                              {0.7F, 1.4F, 1.9F},
                              &art::Sounds::cow,
                              &Livestock::newCows},
                             {AnimalKind::kSheep,
                              art::Animal::kSheep,
                              "sheep",
                              "Sheep"_t,
                              {0.6F, 0.9F, 1.1F},
                              &art::Sounds::sheep,
                              &Livestock::newSheep},
                             {AnimalKind::kChicken,
                              art::Animal::kChicken,
                              "chicken",
                              "Chicken"_t,
                              {0.45F, 0.55F, 0.5F},
                              &art::Sounds::chicken,
                              &Livestock::newChickens}};

// Raised by half its height, so that the box stands on the ground: a cow's, 1.4 high, has its
// middle at 0.7.
Collider& AddBody(Object& animal, Vec3 size) {
  return animal.Add<Collider>(Shape::Box(size, {0, size.y / 2, 0}), ColliderRole::kCharacter);
}

// Cow serves for all three breeds, and its kind tells them apart.
Cow& AddAnimal(const Estate& estate, const Breed& breed, size_t place, const DataNode& start) {
  const Livestock& livestock = estate.town.farm.livestock;
  Object& object = estate.cast.AddChild(breed.tag, (livestock.*breed.waitingSpots)[place]);
  object.Hide();
  Cow& cow = object.Add<Cow>();
  cow.kind = breed.kind;
  // Each kind has a block of kHerdSize numbers, so no two animals share one while place stays
  // below kHerdSize. Saves depend on it: another herd size or order of kinds would renumber
  // animals.
  cow.saveNumber = int(size_t(breed.kind) * FarmerPanel::kHerdSize + place);
  cow.health = start["health"].AsFloat();
  cow.starving = start["fullness"].AsFloat();
  cow.milk = start["ripeness"].AsFloat();
  cow.anim = art::AddAnimal(object, breed.model, int(place));
  cow.walker = AddWalker(object, *cow.anim);
  // Four tenths of the length: 0.76 for a cow, 0.2 for a chicken.
  cow.walker->agent->radius = breed.size.z * 0.4F;
  cow.walker->agent->angularSpeed = 150;
  cow.player = *estate.playerBody;
  cow.barnCowRandomPos = livestock.penSpots;
  cow.normalCollider = AddBody(object, breed.size);
  // Width and height change places for an animal lying on its side, so a cow's box becomes 1.4
  // wide and 0.7 high. It is off while the animal stands.
  cow.deathCollider = AddBody(object, {breed.size.y, breed.size.x, breed.size.z});
  cow.deathCollider->SetEnabled(false);
  MakeUsable(object, breed.tag, breed.name);

  auto& voice = object.Add<AnimalRandomSfx>();
  voice.cow = cow;
  voice.animalSfx = art::GetSounds().*breed.calls;
  voice.mySource = object.Add<AudioSource>(AudioSource::Settings{.range = 22});
  return cow;
}

void AddPenTrigger(const Estate& estate) {
  const Bounds& pen = estate.town.farm.livestock.pen;
  Object& trigger = estate.cast.AddChild("pen", pen.Center());
  // The trigger fills the whole pen, and without this layer it would stop rays meant for the
  // animals inside.
  trigger.SetLayer(Layer::kIgnoreRaycast);
  trigger.Add<Collider>(Shape::Box(pen.Size()), ColliderRole::kTrigger);
  trigger.Add<BarnController>();
}

}  // namespace

void AddLivestock(Estate& estate) {
  const Farm& farm = estate.town.farm;
  AddStandingPerson(estate,
                    {.role = art::Role::kFarmer, .at = farm.farmer, .tag = "farmer", .name = "Farmer"_t});
  FarmerPanel& shop = AddFarmerPanel(estate);
  shop.barn = *farm.barn.building;
  const DataNode tuning = DataNode::Load(AssetPath("data/farm.toml"));
  for (const Breed& breed : kBreeds) {
    for (size_t place = 0; place < FarmerPanel::kHerdSize; ++place)
      SaveManager::Instance->animals.Add(shop.animals.Add(AddAnimal(estate, breed, place, tuning["animal"])));
  }
  // Needs the finished pool, hence a pass of its own. The herd takes in all breeds and the animal
  // itself, so code that walks it will meet its owner too.
  for (Cow* animal : shop.animals) {
    for (Cow* other : shop.animals) animal->herd.Add(*other);
  }
  AddPenTrigger(estate);
  AddAnimalCard(estate);
}

}  // namespace lanista::scenes
