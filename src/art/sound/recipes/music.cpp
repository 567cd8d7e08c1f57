#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {
namespace {

// Tunes are in the Dorian mode on D, a character to a beat: a digit is a degree of the scale (1 is D, 8 the
// D above, 0 the C below), a dash holds the note, a dot rests. Spaces mark the bars.
constexpr std::string_view kShepherdsAir =
    "5--43- 4-5--. 7-65-4 5----. 5-78-7 6-54-3 4-32-0 1----. 3-45-3 4-32-. 3-21-0 1---..";
constexpr std::string_view kDance =
    "1-3543 4-2020 1-3567 8-75-. 878656 7-5434 5-3420 1--1.. "
    "8-8987 6-7865 7-7876 5-675. 8-8987 6-754- 543420 1--1..";
constexpr std::string_view kDanceRoots = "1013 1401 1435 1401";
constexpr std::string_view kProcession =
    "........ ........ 1--15--- 4-345--- 7--65-4- 5------. "
    "8--87-5- 6-543--- 4--32-0- 1------.";
constexpr std::string_view kProcessionRoots = "11 1135 1401";

using Instrument = void (Track::*)(float at, float gain, float hz, float seconds);

float Degree(int degree, int octave) {
  constexpr int kDorian[] = {0, 2, 3, 5, 7, 9, 10};
  const int step = degree - 1 + 7;
  return Note(float(kDorian[step % 7] + 12 * (step / 7 - 1 + octave) - 7));
}

std::string Beats(std::string_view score) {
  std::string beats(score);
  std::erase(beats, ' ');
  return beats;
}

// The tune fills the loop exactly.
void PlayTune(Track& t, std::string_view score, Instrument instrument, float gain, int octave) {
  const std::string beats = Beats(score);
  const float beat = t.Seconds() / float(beats.size());
  for (size_t i = 0; i < beats.size(); ++i) {
    if (beats[i] == '-' || beats[i] == '.') continue;
    const size_t held = std::min(beats.find_first_not_of('-', i + 1), beats.size()) - i;
    (t.*instrument)(float(i) * beat, gain * t.Between(0.85F, 1), Degree(beats[i] - '0', octave),
                    float(held) * beat + 0.03F);
  }
}

// In each bar the lyre picks the given steps above the bar's root, over a drum: 'D' its middle, 't' its rim.
void Accompany(Track& t, std::string_view roots, std::string_view picking, std::string_view drumming) {
  const std::string bars = Beats(roots);
  const float beat = t.Seconds() / float(bars.size() * picking.size());
  float at = 0;
  for (const char root : bars) {
    for (size_t i = 0; i < picking.size(); ++i, at += beat) {
      t.Pluck(at + t.Between(0, 0.012F), i == 0 ? 0.6F : 0.38F, Degree(root - '0' + picking[i] - '0', -1),
              1.5F);
      if (drumming[i] == 'D') t.Strike(at, 0.6F, Material::kSkin, 82, 0.5F);
      if (drumming[i] == 't') t.Strike(at, 0.22F, Material::kSkin, 240, 0.12F);
    }
  }
}

}  // namespace

void AddMusic(Sounds& s, RecipeBook& book) {
  s.flute = book.Loop({"flute", 19, 0.4F}, [](Track& t) {
    PlayTune(t, kShepherdsAir, &Track::Pipe, 1, 1);
    t.Reverberate(1, 0.4F);
  });
  s.tavernMusic = book.Loop({"tavernMusic", 19.2F, 0.6F}, [](Track& t) {
    PlayTune(t, kDance, &Track::Pipe, 0.36F, 1);
    Accompany(t, kDanceRoots, "047947", "D.tDtt");
    t.Reverberate(0.9F, 0.5F);
  });
  s.menuMusic = book.Loop({"menuMusic", 30, 0.55F}, [](Track& t) {
    PlayTune(t, kProcession, &Track::Horn, 0.5F, 0);
    Accompany(t, kProcessionRoots, "04797974", "D..tD.tt");
    t.Reverberate(1.8F, 0.8F);
  });
}

}  // namespace lanista::art
