/*
 * Composes the sounds of buttons, panels and notices, nearly all as single short clips with little
 * or no chance in them, so that they stay recognisable. AddInterfaceSounds fills its fields of
 * Sounds group by group, and the book lists the clips in that same order. Coins and TurnPage are
 * shared building blocks that take a start time, so that recipes can place them among other
 * layers.
 */
#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {
namespace {

using enum Material;

// Gives each coin a slot of seconds / count and lets it fall within the first 0.8 of it, so the
// coins keep their order. Eight coins in 0.33 seconds have slots of about 0.04.
void Coins(Track& t, float at, float seconds, int count) {
  for (int coin = 0; coin < count; ++coin) {
    const float when = at + seconds * (float(coin) + t.Between(0, 0.8F)) / float(count);
    t.Strike(when, t.Between(0.4F, 1), kCoin, t.Between(2500, 4300), t.Between(0.15F, 0.4F));
  }
}

void TurnPage(Track& t, float at, float seconds) {
  t.Noise(at, 0.6F, seconds, {1400, 3200, 2200}, 0.9F, 0.45F);
  // The crackle starts a fifth of the way in and ends together with the sweep.
  t.Grit(at + seconds * 0.2F, 0.45F, seconds * 0.8F, 3800, 16);
}

void AddClicks(Sounds& s, RecipeBook& book) {
  s.btnDistinct = book.Once({"btnDistinct", 0.16F, 0.5F}, [](Track& t) {
    t.Strike(0, 1, kWood, 740, 0.09F);
    t.Strike(0.035F, 0.45F, kWood, 1110, 0.07F);
  });
  s.simpleClick =
      book.Once({"simpleClick", 0.07F, 0.6F}, [](Track& t) { t.Strike(0, 1, kWood, 1300, 0.05F); });
  s.uiHover = book.Once({"uiHover", 0.08F}, [](Track& t) { t.Tone(0, 1, 0.07F, {1300, 1550}, 0.1F); });
  s.popOpen = book.Once({"popOpen", 0.12F, 0.9F}, [](Track& t) {
    t.Tone(0, 1, 0.1F, {280, 720, 900}, 0.06F);
    t.Noise(0, 0.3F, 0.015F, 1800, 1);
  });
}

void AddPanels(Sounds& s, RecipeBook& book) {
  s.ludusManagerOpen = book.Once({"ludusManagerOpen", 0.8F}, [](Track& t) {
    TurnPage(t, 0, 0.28F);
    t.Pluck(0.1F, 0.5F, Note(-7), 0.6F);
    t.Pluck(0.17F, 0.5F, Note(0), 0.6F);
  });
  s.panelClose = book.Once({"panelClose", 0.3F, 0.45F}, [](Track& t) {
    t.Noise(0, 0.5F, 0.14F, {2800, 900}, 0.9F, 0.6F);
    t.Strike(0.11F, 1, kWood, 260, 0.14F);
  });
  s.switchLudusManagerPanel =
      book.Once({"switchLudusManagerPanel", 0.22F, 0.6F}, [](Track& t) { TurnPage(t, 0, 0.18F); });
  s.gladiatorPanelChange = book.Once({"gladiatorPanelChange", 0.5F, 0.7F}, [](Track& t) {
    TurnPage(t, 0, 0.16F);
    t.Strike(0.09F, 0.5F, kIron, 1250, 0.35F);
  });
}

void AddSignals(Sounds& s, RecipeBook& book) {
  // The returned recipe must copy the two notes: the clip keeps it after this call's parameters
  // are gone.
  const auto chime = [](float first, float second) {
    return [=](Track& t) {
      t.Strike(0, 0.9F, kBell, Note(first), 0.7F);
      t.Strike(0.13F, 1, kBell, Note(second), 0.9F);
      t.Reverberate(0.7F, 0.4F);
    };
  };
  // This one falls by three semitones, the next by five.
  s.warningInfo1 = book.Once({"warningInfo1", 1, 0.5F}, chime(8, 5));
  s.warningInfo2 = book.Once({"warningInfo2", 1}, chime(5, 0));
  s.unlock = book.Once({"unlock", 1.2F, 0.7F}, [](Track& t) {
    float at = 0;
    for (const float note : {5.0F, 9.0F, 12.0F, 17.0F}) {
      t.Pluck(at, 0.8F, Note(note), 0.8F);
      at += 0.07F;
    }
    // Rings with the last pluck, at 0.21, and an octave above it.
    t.Strike(0.21F, 0.4F, kBell, Note(29), 0.8F);
    t.Reverberate(0.9F, 0.5F);
  });
  s.failure = book.Once({"failure", 0.8F, 0.6F}, [](Track& t) {
    t.Horn(0, 0.9F, Note(-14), 0.18F);
    // Starts just after the first note ends at 0.18, six semitones lower and more than twice as
    // long.
    t.Horn(0.19F, 1, Note(-20), 0.42F);
    t.Reverberate(0.5F, 0.3F);
  });
  s.takeCoin = book.Once({"takeCoin", 0.7F, 0.7F}, [](Track& t) { Coins(t, 0, 0.33F, 8); });
  s.buyItem = book.Once({"buyItem", 0.7F}, [](Track& t) {
    t.Thud(0, 1, 150, 0.12F);
    // Five coins land with the thud and two stragglers follow.
    Coins(t, 0, 0.1F, 5);
    Coins(t, 0.2F, 0.12F, 2);
  });
}

}  // namespace

void AddInterfaceSounds(Sounds& sounds, RecipeBook& book) {
  AddClicks(sounds, book);
  AddPanels(sounds, book);
  AddSignals(sounds, book);
}

}  // namespace lanista::art
