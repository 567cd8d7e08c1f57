/*
 * Composes the background loops: voices, elements and wildlife. AddAmbience runs three groups,
 * which hand RecipeBook a name, a length in seconds, a peak and a lambda, and store the resulting
 * clip in Sounds. The lambda writes onto a Track, mostly by laying steady beds of noise and
 * scattering small events over them. Where a recipe reverberates, it does so last, after all its
 * sources are written.
 */
#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {
namespace {

// Calls `event(at)` at `count` moments, spread loosely over the loop.
template <class Event>
void Scatter(Track& t, int count, Event event) {
  // Cuts the loop into `count` equal slots and puts one event at a chance point in each, which
  // avoids long silences and heavy clumps. With 44 events in 11 seconds, each falls within its own
  // quarter of a second.
  for (int i = 0; i < count; ++i) event(t.Seconds() * (float(i) + t.Between(0, 1)) / float(count));
}

// A phrase of nonsense, by a man or a woman.
void Remark(Track& t, float at) {
  constexpr std::string_view kWords[] = {"mae", "ro", "hia", "um@", "ea", "hom", "ari", "e@", "mio"};
  const bool woman = t.Between(0, 1) < 0.3F;
  const float gain = t.Between(0.25F, 1);
  // A woman's range is 189 to 288 where a man's is 105 to 160.
  float hz = t.Between(105, 160) * (woman ? 1.8F : 1);
  // Says syllables until the phrase's time is up; the last may run a little over. The pitch sinks
  // by 2.5% a syllable, to about 0.82 of its start after eight, as a spoken sentence falls.
  for (const float end = at + t.Between(0.8F, 1.8F); at < end; hz *= 0.975F) {
    const float seconds = t.Between(0.12F, 0.26F);
    t.Say(at, gain * t.Between(0.5F, 1),
          {.sounds = t.Pick(kWords),
           .seconds = seconds,
           .hz = {hz * t.Between(0.9F, 1.25F), hz * t.Between(0.85F, 1.1F)},
           .size = woman ? 0.85F : 1,
           .breath = 0.25F});
    // Some syllables begin with a short hiss in place of a consonant.
    if (t.Between(0, 1) < 0.25F) t.Noise(at, gain * 0.15F, 0.07F, 4500, 2, 0.5F);
    // A factor below 1 lets the next syllable overlap this one, a factor above 1 leaves a small
    // pause.
    at += seconds * t.Between(0.85F, 1.2F);
  }
}

// One draw sets both pitch and size, so that the voices above 300 also sound smaller. The cry
// swells and sinks: 200 becomes 160, 220, 200, 150.
void Cheer(Track& t, float at) {
  constexpr std::string_view kCheers[] = {"heeeii", "uoooa", "iaaaa", "raaa@"};
  const float hz = t.Between(170, 400);
  t.Say(at, t.Between(0.15F, 0.5F),
        {.sounds = t.Pick(kCheers),
         .seconds = t.Between(0.8F, 2),
         .hz = {hz * 0.8F, hz * 1.1F, hz, hz * 0.75F},
         .size = hz > 300 ? 0.86F : 1,
         .rasp = 0.35F,
         .breath = 0.5F});
}

void AddPeople(Sounds& s, RecipeBook& book) {
  s.tavernChatter = book.Loop({"tavernChatter", 11, 0.55F}, [](Track& t) {
    // Four remarks start each second and last 0.8 to 1.8 seconds, so about five voices overlap and
    // no single one stands out.
    Scatter(t, 44, [&](float at) { Remark(t, at); });
    t.Muffle(2200);
    Scatter(t, 7, [&](float at) { t.Strike(at, 0.45F, Material::kCoin, t.Between(1300, 2100), 0.15F); });
    Scatter(t, 5, [&](float at) { t.Strike(at, 0.6F, Material::kWood, t.Between(180, 300), 0.15F); });
    t.Reverberate(0.8F, 1);
  });
  s.market = book.Loop({"market", 12, 0.4F}, [](Track& t) {
    Scatter(t, 52, [&](float at) { Remark(t, at); });
    Scatter(t, 4, [&](float at) { Cheer(t, at); });
    t.Bed(0.3F, 450, 0.7F);
    t.Muffle(1700);
    t.Reverberate(1.1F, 1.2F);
  });
  s.crowd = book.Loop({"crowd", 9, 0.6F}, [](Track& t) {
    Scatter(t, 70, [&](float at) { Cheer(t, at); });
    t.Bed(1, 650, 1.4F);
    t.Bed(0.6F, 1250, 2);
    Scatter(t, 3, [&](float at) { t.Noise(at, 1.3F, 3.5F, {650, 1050, 700}, 1.5F, 0.35F); });
    // Bursts of 25 milliseconds, some 24 a second, make the clapping.
    Scatter(t, 220, [&](float at) { t.Noise(at, t.Between(0.1F, 0.5F), 0.025F, t.Between(1000, 2400), 2); });
    Scatter(t, 3, [&](float at) { t.Tone(at, 0.12F, 0.6F, {1700, 2600, 2500, 1900}, 0.3F); });
    t.Reverberate(1.6F, 1.4F);
  });
}

void AddElements(Sounds& s, RecipeBook& book) {
  s.fire = book.Loop({"fire", 6, 0.45F}, [](Track& t) {
    t.Bed(0.4F, 130, 0.8F);
    t.Bed(0.04F, 2800, 0.5F);
    Scatter(t, 10, [&](float at) { t.Noise(at, 0.25F, 0.7F, {180, 380, 200}, 1, 0.4F); });
    Scatter(t, 34, [&](float at) { t.Grit(at, t.Between(0.2F, 1), 0.14F, 2600, 3); });
  });
  s.sea = book.Loop({"sea", 14, 0.5F}, [](Track& t) {
    t.Bed(0.25F, 260, 0.6F);
    // The waves start at fixed times, 4.4, 5.1 and, across the seam, 4.5 seconds apart, so the
    // restart of the loop doesn't break their rhythm.
    for (const float at : {0.0F, 4.4F, 9.5F}) {
      t.Noise(at, t.Between(0.7F, 1), 4.2F, {220, 420, 950, 600}, 0.6F, 0.55F);
      t.Noise(at + 1.9F, 0.35F, 3.8F, {1600, 3000, 3800}, 0.6F, 0.22F);
    }
    Scatter(t, 40, [&](float at) { t.Bubble(at, t.Between(0.02F, 0.08F), t.Between(300, 900)); });
    for (const float at : {6.0F, 6.45F, 6.8F}) {
      t.Say(at, 0.1F,
            {.sounds = "iea", .seconds = 0.3F, .hz = {1000, 1350, 1100, 850}, .size = 0.5F, .rasp = 0.3F});
    }
  });
  s.fountain = book.Loop({"fountain", 5, 0.35F}, [](Track& t) {
    t.Bed(0.5F, 2400, 0.6F);
    // The exponent spreads the drops evenly over the octaves from 500 to about 2830; a plain draw
    // would crowd them into the high ones.
    Scatter(t, 520,
            [&](float at) { t.Bubble(at, t.Between(0.05F, 0.4F), 500 * std::exp2(t.Between(0, 2.5F))); });
  });
  s.crypt = book.Loop({"crypt", 10, 0.4F}, [](Track& t) {
    t.Bed(0.4F, 110, 5);
    Scatter(t, 3, [&](float at) { t.Noise(at, 0.3F, 5, {260, t.Between(340, 460), 240}, 12, 0.5F); });
    Scatter(t, 6, [&](float at) { t.Bubble(at, 0.6F, t.Between(900, 1500)); });
    t.Reverberate(2.5F, 1.5F);
  });
}

void AddWildlife(Sounds& s, RecipeBook& book) {
  s.birds = book.Loop({"birds", 19, 0.2F}, [](Track& t) {
    t.Bed(0.1F, 420, 0.6F);
    Scatter(t, 11, [&](float at) {
      // Pitch, loudness, beat and contour are drawn once per call, so its notes repeat alike.
      const float hz = t.Between(2400, 4200);
      const float gain = t.Between(0.25F, 1);
      const float beat = t.Between(0.07F, 0.19F);
      const Contour call{hz * t.Between(0.7F, 1.3F), hz * t.Between(0.9F, 1.3F), hz * t.Between(0.7F, 1.1F)};
      // `at` is the lambda's own copy and moves on with the notes. With a beat of 0.1 and a length
      // of 0.35 they fall at 0, 0.1, 0.2 and 0.3, and the closing note at 0.45.
      for (const float end = at + t.Between(0.3F, 0.8F); at < end; at += beat)
        t.Tone(at, gain, beat * 0.7F, call, 0.4F);
      t.Tone(at + 0.05F, gain, 0.2F, {hz, hz * 1.3F, hz * 0.8F}, 0.3F);
    });
    t.Reverberate(0.9F, 0.5F);
  });
  s.crickets = book.Loop({"crickets", 8, 0.12F}, [](Track& t) {
    t.Bed(0.15F, 300, 0.6F);
    // Three insects with different whole numbers of chirps drift against each other yet fit the
    // loop exactly. The narrow jitter keeps each one regular, and its last chirp ends before the
    // seam.
    for (const int chirps : {13, 17, 22}) {
      const float hz = t.Between(3900, 4900);
      for (int chirp = 0; chirp < chirps; ++chirp) {
        const float at = t.Seconds() * (float(chirp) + t.Between(0.3F, 0.4F)) / float(chirps);
        // Pulses last 0.024 of their 0.032 seconds, so they stay separate. Dividing the gain by
        // the number of chirps makes the busier insects quieter.
        for (const float pulse : {0.0F, 0.032F, 0.064F, 0.096F})
          t.Tone(at + pulse, 10 / float(chirps), 0.024F, hz, 0.4F);
      }
    }
    t.Reverberate(0.6F, 0.6F);
  });
}

}  // namespace

void AddAmbience(Sounds& sounds, RecipeBook& book) {
  for (const auto add : {AddPeople, AddElements, AddWildlife}) add(sounds, book);
}

}  // namespace lanista::art
