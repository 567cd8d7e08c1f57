/*
 * Puts together the rig, mesh and animator of an animal, with skeleton and graph chosen alike so
 * that they fit each other.
 */
#include "art/animals/animals.h"

#include "art/motion/graphs.h"
#include "engine/animation/rig.h"

namespace lanista::art {

Animator& AddAnimal(Object& object, Animal animal, int variant) {
  using quadruped::Species;
  const bool bird = animal == Animal::kChicken;
  // A chicken ends up as a camel here, which is harmless since species is then not used.
  const Species species =
      animal == Animal::kCow ? Species::kCow : (animal == Animal::kSheep ? Species::kSheep : Species::kCamel);
  object.Add<Rig>(bird ? ChickenSkeleton() : QuadrupedSkeleton(species));
  object.Add<SkinnedMesh>([=] { return AnimalModel(animal, variant); });
  return object.Add<Animator>(bird ? ChickenGraph() : QuadrupedGraph(species));
}

}  // namespace lanista::art
