#pragma once

#include "art/sound/sounds.h"
#include "art/sound/synth/track.h"

namespace lanista::art {

// Enters recipes as the clips of a Sounds. A recipe's chance is seeded by its clip's name.
class RecipeBook {
 public:
  using Recipe = std::function<void(Track&)>;
  struct Entry {
    std::string name;
    float seconds;
    float peak = 0.8F;
  };

  explicit RecipeBook(SoundList& all) : all_(all) {}

  SoundPtr Once(const Entry& entry, Recipe recipe) { return Enter(entry, false, std::move(recipe)); }
  SoundPtr Loop(const Entry& entry, Recipe recipe) { return Enter(entry, true, std::move(recipe)); }
  // Several takes of one recipe, differing by its chance.
  SoundList Takes(int count, const Entry& entry, const Recipe& recipe);

 private:
  SoundPtr Enter(const Entry& entry, bool loops, Recipe recipe);

  SoundList& all_;
};

void AddInterfaceSounds(Sounds& sounds, RecipeBook& book);
void AddThingSounds(Sounds& sounds, RecipeBook& book);
void AddFightSounds(Sounds& sounds, RecipeBook& book);
void AddVoices(Sounds& sounds, RecipeBook& book);
void AddAmbience(Sounds& sounds, RecipeBook& book);
void AddMusic(Sounds& sounds, RecipeBook& book);

}  // namespace lanista::art
