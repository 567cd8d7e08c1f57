/*
 * Builds the whole set on the first call, group by group, and returns that same set from then on.
 */
#include "art/sound/sounds.h"

#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {

const Sounds& GetSounds() {
  static const Sounds kSounds = [] {
    Sounds sounds;
    RecipeBook book(sounds.all);
    for (const auto add :
         {AddInterfaceSounds, AddThingSounds, AddFightSounds, AddVoices, AddAmbience, AddMusic}) {
      add(sounds, book);
    }
    return sounds;
  }();
  return kSounds;
}

}  // namespace lanista::art
