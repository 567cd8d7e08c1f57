#pragma once

#include "art/animals/animals.h"
#include "art/items/items.h"
#include "art/people/role.h"
#include "engine/ui/sprite.h"

// Each icon is a picture of the model itself, painted when first drawn. Asking again gives the same sprite.
namespace lanista::art {

// Empty for a number beyond the kind's list.
Sprite ItemIcon(ItemKind kind, int number);
Sprite ResourceIcon(Resource resource);
Sprite ThingIcon(Thing thing);
Sprite AnimalIcon(Animal animal);
// Head and shoulders.
Sprite PersonIcon(Role role);

}  // namespace lanista::art
