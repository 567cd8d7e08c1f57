/*
 * Fills the fields for shouts, bodily noises and animal cries, with recipes that speak strings of
 * mouth shapes into a Track. Most draw a base pitch first and write the pitch contour as multiples
 * of it, so a take moves up or down as a whole and keeps its melody. The draws come from the
 * track's own generator in the order written, so a draw added or moved changes what the later ones
 * give. AddVoices runs the three groups over the same Sounds and book.
 */
#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {
namespace {

// The 17 Hz tremble at 0.4 sways the loudness by 28% and the pitch by about 3%, which makes the
// flutter. At a drawn 80 Hz the voice starts at 104, drops to 80, wanders to somewhere from 64 to
// 120 and sinks to 36.
void Fart(Track& t, float at, float seconds) {
  const float hz = t.Between(60, 95);
  t.Say(at, 1,
        {.sounds = "u@ou",
         .seconds = seconds,
         .hz = {hz * 1.3F, hz, hz * t.Between(0.8F, 1.5F), hz * 0.45F},
         .size = 1.5F,
         .rasp = 0.8F,
         .breath = 0.15F,
         .tremble = 0.4F,
         .trembleHz = 17});
}

void AddShouts(Sounds& s, RecipeBook& book) {
  s.attacksets = book.Takes(6, {"attacksets", 0.6F, 0.7F}, [](Track& t) {
    // Each letter must have an entry in kMouths, and letters share the time evenly. A repeated
    // letter holds the mouth still: "haaa@" stays on the open vowel from a quarter to three
    // quarters of the cry.
    constexpr std::string_view kCries[] = {"haaa@", "hiaaa", "h@@rh", "raaah", "heea@"};
    const float hz = t.Between(165, 225);
    t.Say(0, 1,
          {.sounds = t.Pick(kCries),
           .seconds = t.Between(0.32F, 0.5F),
           .hz = {hz * 0.8F, hz * 1.1F, hz, hz * 0.7F},
           .size = t.Between(0.94F, 1.06F),
           .rasp = 0.5F,
           .breath = 0.4F});
    // Must follow Say, since a layer laid afterwards would stay dry.
    t.Reverberate(0.5F, 0.25F);
  });
  s.deads = book.Takes(4, {"deads", 1.6F, 0.75F}, [](Track& t) {
    const float hz = t.Between(210, 270);
    // Pitch and loudness are spread over the same time whatever their number of points: six
    // pitches fall a fifth apart, eleven levels a tenth apart. Three fifths of the way through,
    // the pitch is at 0.85 of the base and the loudness at 0.5.
    t.Say(0, 1,
          {.sounds = "aaaa@orh",
           .seconds = t.Between(1.1F, 1.4F),
           .hz = {hz * 0.8F, hz * 1.1F, hz, hz * 0.85F, hz * 0.55F, hz * 0.3F},
           .loudness = {0, 1, 1, 0.9F, 0.8F, 0.7F, 0.5F, 0.4F, 0.3F, 0.15F, 0},
           .rasp = 0.6F,
           .breath = 0.45F,
           .tremble = 0.2F,
           .trembleHz = 8});
    t.Reverberate(0.8F, 0.35F);
  });
  s.win = book.Takes(3, {"win", 1.6F, 0.75F}, [](Track& t) {
    constexpr std::string_view kRoars[] = {"ieeaaaa@", "uraaaaah", "heeeeeii"};
    const float hz = t.Between(190, 240);
    // The pitch climbs until three fifths of the way and is still above the base at four fifths,
    // so the roar stays up where the death cry sinks.
    t.Say(0, 1,
          {.sounds = t.Pick(kRoars),
           .seconds = t.Between(1.05F, 1.3F),
           .hz = {hz * 0.65F, hz, hz * 1.08F, hz * 1.1F, hz * 1.05F, hz * 0.75F},
           .rasp = 0.45F,
           .breath = 0.35F});
    t.Reverberate(0.9F, 0.4F);
  });
  s.gladiatorHurts = book.Takes(4, {"gladiatorHurts", 0.42F, 0.55F}, [](Track& t) {
    constexpr std::string_view kGroans[] = {"aauh", "o@uh", "@@rh", "aarh"};
    const float hz = t.Between(160, 215);
    t.Say(0, 1,
          {.sounds = t.Pick(kGroans),
           .seconds = t.Between(0.28F, 0.4F),
           .hz = {hz, hz * 1.05F, hz * 0.7F, hz * 0.5F},
           .loudness = {0, 1, 1, 0.8F, 0.7F, 0.5F, 0.4F, 0.3F, 0.1F, 0},
           .rasp = 0.45F,
           .breath = 0.35F});
  });
  s.efforts = book.Takes(4, {"efforts", 0.36F}, [](Track& t) {
    const float hz = t.Between(115, 155);
    // Starts with nearly closed lips and spends its last quarter on the voiceless "h", so the
    // grunt ends as pure breath.
    t.Say(0, 1,
          {.sounds = "m@@hh",
           .seconds = t.Between(0.24F, 0.34F),
           .hz = {hz, hz * 1.2F, hz * 0.7F},
           .rasp = 0.55F,
           .breath = 0.6F});
  });
}

void AddBodies(Sounds& s, RecipeBook& book) {
  s.farts = book.Takes(3, {"farts", 0.6F}, [](Track& t) { Fart(t, 0, t.Between(0.3F, 0.58F)); });
  s.bigFart = book.Once({"bigFart", 1.7F}, [](Track& t) {
    // One long burst and two short ones, with silences of 0.07 and 0.08 seconds between them. Each
    // call draws its own pitch, so the afterthoughts don't match the first.
    Fart(t, 0, 1.15F);
    Fart(t, 1.22F, 0.15F);
    Fart(t, 1.45F, 0.1F);
  });
  s.kissSfx = book.Once({"kissSfx", 0.55F, 0.6F}, [](Track& t) {
    // The parts overlap slightly to sound like one gesture: a hum to 0.2 seconds, a squeak of the
    // lips from 0.14, the smack at 0.22 and a breathy release from 0.24.
    t.Say(0, 0.3F, {.sounds = "mm", .seconds = 0.2F, .hz = {250, 300}, .size = 0.85F, .rasp = 0});
    t.Creak(0.14F, 0.5F, 0.09F, {500, 1100}, 1900);
    t.Noise(0.22F, 1, 0.03F, {1800, 3400}, 4);
    t.Say(0.24F, 0.35F,
          {.sounds = "uahh", .seconds = 0.24F, .hz = {320, 260}, .size = 0.85F, .rasp = 0, .breath = 0.5F});
  });
  // A laugh in parting.
  s.endFemaleSfx = book.Once({"endFemaleSfx", 0.95F, 0.6F}, [](Track& t) {
    // Beats of 0.14 seconds start 0.16 apart, which leaves a short gap between them. From first to
    // last the base pitch falls from 430 to 318 Hz and the gain from 1 to 0.4.
    for (const float beat : {0.0F, 1.0F, 2.0F, 3.0F, 4.0F}) {
      const float hz = 430 - 28 * beat;
      t.Say(beat * 0.16F, 1 - beat * 0.15F,
            {.sounds = "heeh",
             .seconds = 0.14F,
             .hz = {hz * 1.1F, hz, hz * 0.85F},
             .size = 0.83F,
             .rasp = 0.03F,
             .breath = 0.35F});
    }
  });
  s.snoring = book.Loop({"snoring", 4, 0.5F}, [](Track& t) {
    // At 28 to 44 Hz the pulses are slow enough to be heard as a rattle and not as a note.
    t.Say(0.1F, 1,
          {.sounds = "hoo@r",
           .seconds = 1.35F,
           .hz = {28, 36, 44, 34},
           .loudness = {0, 0.4F, 0.8F, 1, 0.8F, 0},
           .size = 1.2F,
           .rasp = 0.4F,
           .breath = 0.2F});
    // The breath out starts 0.3 seconds after the snore ends. Its crest of 0.25 is late enough for
    // Envelope to let it fall smoothly and not like a blow.
    t.Noise(1.75F, 0.25F, 1.5F, {1700, 1200, 800}, 3, 0.25F);
  });
}

void AddAnimals(Sounds& s, RecipeBook& book) {
  s.cow = book.Takes(3, {"cow", 1.8F}, [](Track& t) {
    const float hz = t.Between(115, 145);
    // The closed "m" at both ends dims the upper formants, so the call opens out of a hum and
    // shuts again.
    t.Say(0, 1,
          {.sounds = "mmuoooum",
           .seconds = t.Between(1.3F, 1.75F),
           .hz = {hz * 0.7F, hz * 0.8F, hz * 1.08F, hz * 1.1F, hz, hz * 0.7F},
           .loudness = {0, 0.5F, 0.8F, 1, 1, 0.7F, 0},
           .size = 1.15F,
           .rasp = 0.15F,
           .breath = 0.08F});
  });
  s.sheep = book.Takes(3, {"sheep", 1}, [](Track& t) {
    const float hz = t.Between(230, 320);
    // With a tremble of 0.9 the loudness swings by 63% and the pitch by about 6%, which is the
    // bleat.
    t.Say(0, 1,
          {.sounds = "meeaeeee",
           .seconds = t.Between(0.7F, 0.95F),
           .hz = {hz * 0.85F, hz, hz, hz * 0.97F, hz * 0.85F},
           .size = 0.8F,
           .rasp = 0.3F,
           .breath = 0.2F,
           .tremble = 0.9F,
           .trembleHz = t.Between(9, 12)});
  });
  s.chicken = book.Takes(3, {"chicken", 1.25F, 0.7F}, [](Track& t) {
    const float hz = t.Between(330, 400);
    float at = 0;
    // The step also runs after the last cluck, so `at` ends one gap later, at 0.56 to 0.8 seconds,
    // where the squawk begins.
    for (int cluck = 0; cluck < 4; ++cluck, at += t.Between(0.14F, 0.2F)) {
      t.Say(
          at, 0.6F,
          {.sounds = "uou", .seconds = 0.08F, .hz = {hz * 1.2F, hz, hz * 0.7F}, .size = 0.6F, .rasp = 0.4F});
    }
    t.Say(at, 1,
          {.sounds = "oaaa@",
           .seconds = 0.36F,
           .hz = {hz, hz * 2, hz * 1.95F, hz * 1.85F, hz * 1.5F},
           .size = 0.55F,
           .rasp = 0.35F});
  });
  s.camel = book.Takes(2, {"camel", 1.6F}, [](Track& t) {
    const float hz = t.Between(70, 90);
    // A size of 1.3 divides the formants: the first one of "a" drops from 760 to about 585 Hz, as
    // in a longer throat.
    t.Say(0, 1,
          {.sounds = "mr@aa@rr",
           .seconds = 1.5F,
           .hz = {hz * 0.7F, hz * 1.3F, hz * 1.1F, hz, hz * 0.6F},
           .size = 1.3F,
           .rasp = 0.9F,
           .breath = 0.3F,
           .tremble = 0.7F,
           .trembleHz = 19});
  });
}

}  // namespace

void AddVoices(Sounds& sounds, RecipeBook& book) {
  for (const auto add : {AddShouts, AddBodies, AddAnimals}) add(sounds, book);
}

}  // namespace lanista::art
