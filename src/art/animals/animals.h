#pragma once

#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace lanista {
class Animator;
}

namespace lanista::art {

enum class Animal : uint8_t { kCow, kSheep, kChicken, kCamel, kCount };

// At rest, standing on the origin and facing +Z. Variants differ in coat.
MeshPtr AnimalModel(Animal animal, int variant = 0);

Animator& AddAnimal(Object& object, Animal animal, int variant = 0);

}  // namespace lanista::art
