/*
 * Wraps recipes in clips that carry their own synthesis, and appends these to the shared list.
 */
#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {

SoundList RecipeBook::Takes(int count, const Entry& entry, const Recipe& recipe) {
  SoundList takes;
  for (int take = 1; take <= count; ++take) {
    takes.push_back(Once({entry.name + std::to_string(take), entry.seconds, entry.peak}, recipe));
  }
  return takes;
}

SoundPtr RecipeBook::Enter(const Entry& entry, bool loops, Recipe recipe) {
  // Copies entry and recipe, because the clip outlives the caller's arguments.
  const auto synthesise = [entry, loops, recipe = std::move(recipe)] {
    // The seed depends on the name alone, so a clip sounds the same on each synthesis, while
    // "whoosh1" and "whoosh2" differ.
    uint64_t seed = 0;
    for (const char letter : entry.name) seed = (seed + uint8_t(letter)) * 0x9E3779B97F4A7C15;
    Track track(entry.seconds, loops, seed);
    recipe(track);
    return track.Finish(entry.peak);
  };
  return all_.emplace_back(std::make_shared<AudioClip>(AudioClip{entry.name, entry.seconds, synthesise}));
}

}  // namespace lanista::art
