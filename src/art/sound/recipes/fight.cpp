/*
 * Composes the sounds of combat, the blows in several takes and the powers as single clips. A
 * recipe stacks a few layers at or near time 0, such as a low thud for weight and a strike for the
 * material. What varies between takes is drawn from the Track within the recipe, so a value that
 * layers share must be drawn once and kept.
 */
#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {
namespace {

using enum Material;

// Used for both humanhit and punchs. They still differ, because the chance is seeded by the clip's
// name.
void Punch(Track& t) {
  t.Thud(0, 1, t.Between(75, 110), 0.2F);
  t.Noise(0, 0.8F, 0.06F, t.Between(900, 1500), 0.8F);
  t.Strike(0.004F, 0.5F, kSkin, t.Between(170, 230), 0.12F);
}

void AddBlows(Sounds& s, RecipeBook& book) {
  s.whoosh = book.Takes(4, {"whoosh", 0.38F, 0.7F}, [](Track& t) {
    const float hz = t.Between(900, 1600);
    const float seconds = t.Between(0.25F, 0.36F);
    t.Noise(0, 1, seconds, {hz * 0.3F, hz * 0.6F, hz, hz * 0.45F, hz * 0.25F}, 2.5F, 0.5F);
    t.Noise(0, 0.4F, seconds, {150, 330, 130}, 2, 0.5F);
  });
  s.humanhit = book.Takes(4, {"humanhit", 0.3F}, Punch);
  s.punchs = book.Takes(3, {"punchs", 0.3F}, Punch);
  s.swordhitbody = book.Takes(4, {"swordhitbody", 0.42F}, [](Track& t) {
    t.Noise(0, 1, 0.2F, {t.Between(4000, 5500), 1800, 900}, 1.8F);
    t.Strike(0, 0.35F, kIron, t.Between(1700, 2400), 0.25F);
    t.Thud(0.01F, 0.7F, 120, 0.13F);
    t.Grit(0.03F, 0.5F, 0.2F, 1000, 14);
  });
  s.swordhitshield = book.Takes(4, {"swordhitshield", 0.9F}, [](Track& t) {
    t.Strike(0, 0.9F, kWood, t.Between(160, 210), 0.22F);
    t.Strike(0, 1, kIron, t.Between(520, 760), 0.6F);
    t.Strike(0.003F, 0.6F, kIron, t.Between(1500, 2100), 0.8F);
    t.Reverberate(0.6F, 0.3F);
  });
}

void AddPowers(Sounds& s, RecipeBook& book) {
  s.stunsfx = book.Once({"stunsfx", 1.3F}, [](Track& t) {
    t.Thud(0, 1, 110, 0.15F);
    t.Strike(0, 0.9F, kBell, 330, 1.1F);
    // The ringing fades as `at` grows; stopping before 1 keeps the factor 1.2 - at positive.
    for (float at = 0.15F; at < 1; at += 0.17F)
      t.Tone(at, 0.35F * (1.2F - at), 0.16F, {2100, 2900, 2200}, 0.4F);
  });
  s.lifestealsfx = book.Once({"lifestealsfx", 1.4F, 0.7F}, [](Track& t) {
    t.Noise(0, 0.7F, 0.7F, {300, 700, 2800}, 5, 0.85F);
    for (const float hz : {220.0F, 262.0F, 333.0F}) t.Tone(0, 0.3F, 0.75F, {hz, hz * 1.2F, hz * 2}, 0.8F);
    // The two heartbeats wait until the rising noise ends at 0.7.
    t.Thud(0.7F, 1, 70, 0.16F);
    t.Thud(0.9F, 0.7F, 62, 0.2F);
    t.Reverberate(0.9F, 0.6F);
  });
}

}  // namespace

void AddFightSounds(Sounds& sounds, RecipeBook& book) {
  AddBlows(sounds, book);
  AddPowers(sounds, book);
}

}  // namespace lanista::art
