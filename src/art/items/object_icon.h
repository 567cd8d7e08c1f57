#pragma once

#include "engine/core/object.h"
#include "engine/ui/sprite.h"

namespace lanista::art {

// A picture of all the meshes under an object, shown or not. The object must outlive the sprite.
Sprite ObjectIcon(const Object& object);

}  // namespace lanista::art
