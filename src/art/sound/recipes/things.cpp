/*
 * Composes the sounds of things being handled, opened, poured, walked on and worked. The helpers
 * at the top write one gesture each, such as a rustle or a slam, from a given start time, and the
 * recipes combine them with single strikes, creaks and noises. Times are seconds from the clip's
 * start, and the gestures have to fit within the length given in the clip's entry. AddThingSounds
 * runs the five groups in turn, which is also the order of the clips in the book.
 */
#include "art/sound/recipes/recipe_book.h"

namespace lanista::art {
namespace {

using enum Material;

// Two sweeps, one rising and one falling, share the middle fifth of the time, so the cloth seems
// to move out and back without a break. The grit ends 0.02 after `seconds`, which the clip's
// length has to allow for: fabric1 needs 0.38 of its 0.4.
void Rustle(Track& t, float at, float seconds, float hz) {
  t.Noise(at, 0.7F, seconds * 0.6F, {hz * 0.6F, hz}, 0.7F, 0.4F);
  t.Noise(at + seconds * 0.4F, 0.5F, seconds * 0.6F, {hz * 1.2F, hz * 0.5F}, 0.7F, 0.3F);
  t.Grit(at + 0.02F, 0.3F, seconds, hz * 2, 24);
}

// Each bounce is weaker and comes sooner.
void Bounce(Track& t, float at, float gap, int count, Material material, float hz, float ring) {
  // A gap of 0.16 gives hits at 0, 0.16, 0.28, 0.37 and 0.44. However many bounces there are, they
  // take less than 4.2 times the first gap. Only the pitch is left to chance, so two calls with
  // the same start and gap stay in step.
  for (float gain = 1; count > 0; --count, gain *= 0.68F, gap *= 0.76F) {
    t.Strike(at, gain, material, hz * t.Between(0.9F, 1.12F), ring);
    at += gap;
  }
}

void Bubbles(Track& t, float at, float seconds, int count, const Contour& hz) {
  for (int bubble = 0; bubble < count; ++bubble) {
    // One draw places the bubble and also sets its loudness and pitch. Late bubbles are therefore
    // quieter, down to 0.3 of the early ones, and follow the contour `hz` over the whole span.
    const float when = t.Between(0, 1);
    t.Bubble(at + when * seconds, t.Between(0.15F, 0.6F) * (1 - 0.7F * when),
             hz.At(when) * t.Between(0.6F, 1.7F));
  }
}

// The throat's falling tone lasts until 0.09, and the bubble comes in at 0.07, just before it
// ends.
void Gulp(Track& t, float at) {
  t.Tone(at, 0.8F, 0.09F, {330, 150}, 0.25F);
  t.Bubble(at + 0.07F, 1, t.Between(240, 300));
  t.Noise(at, 0.2F, 0.05F, 1500, 3);
}

// Three parts hang on one pitch: a thud at 0.6 of it, the wood itself, and 0.05 seconds later a
// latch at nine times it. A slam at 150 has them at 90, 150 and 1350, so a lower `hz` makes the
// whole door heavier.
void Slam(Track& t, float at, float hz) {
  t.Thud(at, 0.8F, hz * 0.6F, 0.22F);
  t.Strike(at, 1, kWood, hz, 0.28F);
  t.Strike(at + 0.05F, 0.22F, kIron, hz * 9, 0.12F);
}

void AddHandling(Sounds& s, RecipeBook& book) {
  s.fabric1 = book.Once({"fabric1", 0.4F, 0.6F}, [](Track& t) { Rustle(t, 0, 0.36F, 1500); });
  s.fabric2 = book.Once({"fabric2", 0.5F, 0.6F}, [](Track& t) { Rustle(t, 0, 0.45F, 1000); });
  s.fabric3 = book.Once({"fabric3", 0.45F, 0.6F}, [](Track& t) {
    Rustle(t, 0, 0.3F, 1900);
    t.Creak(0.15F, 0.4F, 0.2F, {90, 160}, 600);
  });
  s.takeItem = book.Once({"takeItem", 0.35F, 0.7F}, [](Track& t) {
    Rustle(t, 0, 0.2F, 1700);
    t.Tone(0.1F, 0.7F, 0.14F, {420, 700, 760}, 0.1F);
  });
  s.foodTake = book.Once({"foodTake", 0.4F, 0.7F}, [](Track& t) {
    Rustle(t, 0, 0.3F, 1200);
    Bounce(t, 0.1F, 0.08F, 3, kSkin, 210, 0.08F);
  });
  s.inventoryitemdrop = book.Once({"inventoryitemdrop", 0.25F, 0.7F}, [](Track& t) {
    t.Thud(0, 1, 140, 0.13F);
    t.Grit(0, 0.4F, 0.15F, 2200, 10);
  });
  s.inventoryChest = book.Once({"inventoryChest", 0.55F}, [](Track& t) {
    Rustle(t, 0, 0.25F, 1100);
    Bounce(t, 0.1F, 0.07F, 4, kIron, 620, 0.2F);
  });
  s.inventoryTakeKnife = book.Once({"inventoryTakeKnife", 0.7F, 0.6F}, [](Track& t) {
    // The blade's slide rises in pitch until 0.26, and the ring sets in at 0.2, while it is still
    // moving.
    t.Noise(0, 1, 0.26F, {2600, 4200, 6800}, 6, 0.7F);
    t.Strike(0.2F, 0.7F, kIron, 2350, 0.5F);
  });
  s.shieldWeaponInventorySfx = book.Once({"shieldWeaponInventorySfx", 0.6F}, [](Track& t) {
    t.Strike(0, 1, kWood, 190, 0.2F);
    Bounce(t, 0.01F, 0.09F, 2, kIron, 830, 0.4F);
  });
  s.bucketDrop = book.Once({"bucketDrop", 0.7F}, [](Track& t) {
    Bounce(t, 0, 0.16F, 5, kWood, 230, 0.18F);
    t.Strike(0.05F, 0.25F, kIron, 1500, 0.2F);
  });
  s.diceSfx = book.Once({"diceSfx", 0.8F}, [](Track& t) {
    // Both calls share start and gap, so the first six knocks of the dice each meet a knock of the
    // board. The last three are stone alone.
    Bounce(t, 0, 0.17F, 9, kStone, 1700, 0.04F);
    Bounce(t, 0, 0.17F, 6, kWood, 390, 0.07F);
  });
  s.fishingrod = book.Once({"fishingrod", 0.9F}, [](Track& t) {
    t.Noise(0, 1, 0.25F, {700, 3200, 1300}, 4, 0.5F);
    t.Creak(0.2F, 0.6F, 0.6F, {24, 50, 30}, 1700);
    // A single number serves as a contour that stays level.
    Bubbles(t, 0.3F, 0.4F, 8, 900);
  });
  s.syringe = book.Once({"syringe", 0.55F, 0.6F}, [](Track& t) {
    t.Strike(0, 0.6F, kCoin, 3300, 0.08F);
    t.Noise(0.08F, 1, 0.35F, {2500, 5200}, 7, 0.5F);
    t.Bubble(0.42F, 0.5F, 1400);
  });
}

void AddDoors(Sounds& s, RecipeBook& book) {
  s.chestOpen = book.Once({"chestOpen", 0.85F}, [](Track& t) {
    t.Strike(0, 0.7F, kIron, 1300, 0.1F);
    // The creak starts after the latch and ends at 0.63, just as the lid comes to rest at 0.62.
    t.Creak(0.08F, 0.8F, 0.55F, {35, 80, 130, 90}, 430);
    t.Strike(0.62F, 0.6F, kWood, 170, 0.2F);
  });
  s.chestClose = book.Once({"chestClose", 0.6F}, [](Track& t) {
    // The creak falls and is cut short by the slam, which comes 0.01 before its end.
    t.Creak(0, 0.4F, 0.2F, {120, 60}, 430);
    Slam(t, 0.19F, 150);
  });
  s.toiletOpen = book.Once({"toiletOpen", 0.75F, 0.7F}, [](Track& t) {
    t.Strike(0, 0.6F, kWood, 520, 0.08F);
    t.Creak(0.06F, 1, 0.65F, {70, 210, 170, 300}, 620);
  });
  s.toiletClose = book.Once({"toiletClose", 0.45F}, [](Track& t) {
    Slam(t, 0, 200);
    Bounce(t, 0.1F, 0.05F, 2, kWood, 480, 0.05F);
  });
  s.metalOpen = book.Once({"metalOpen", 1, 0.7F}, [](Track& t) {
    Bounce(t, 0, 0.07F, 2, kIron, 900, 0.2F);
    t.Creak(0.14F, 0.8F, 0.75F, {380, 620, 560, 760}, 1250);
  });
  s.metalClose = book.Once({"metalClose", 1}, [](Track& t) {
    t.Thud(0, 0.6F, 110, 0.15F);
    Bounce(t, 0, 0.08F, 3, kIron, 310, 0.8F);
  });
  s.metalCage = book.Once({"metalCage", 1.2F}, [](Track& t) {
    Bounce(t, 0, 0.06F, 5, kIron, 560, 0.35F);
    t.Creak(0.2F, 0.7F, 0.6F, {520, 700, 430}, 1050);
    t.Strike(0.75F, 0.6F, kIron, 350, 0.45F);
  });
  s.doorOpen = book.Once({"doorOpen", 2.8F, 0.7F}, [](Track& t) {
    Slam(t, 0, 120);
    // The creak ends at 2.25 and the rumble below it at 2.3, which leaves half a second of the
    // clip for the echo.
    t.Creak(0.25F, 0.9F, 2, {18, 45, 38, 75, 30}, 240);
    t.Noise(0.2F, 0.4F, 2.1F, 130, 1, 0.5F);
    t.Reverberate(1.2F, 0.6F);
  });
  s.doorShut = book.Once({"doorShut", 1.8F}, [](Track& t) {
    t.Creak(0, 0.35F, 0.45F, {60, 25}, 240);
    Slam(t, 0.42F, 95);
    t.Strike(0.6F, 0.3F, kIron, 330, 0.5F);
    t.Reverberate(1.3F, 0.8F);
  });
}

void AddWater(Sounds& s, RecipeBook& book) {
  s.waterSplash = book.Once({"waterSplash", 1}, [](Track& t) {
    t.Noise(0, 1, 0.7F, {900, 2600, 1800}, 0.6F, 0.05F);
    t.Bubble(0.02F, 0.7F, 190);
    // The bubbles rise from 700 toward 1700 while they grow fainter, under a splash that is
    // loudest near its start.
    Bubbles(t, 0.05F, 0.8F, 45, {700, 1700});
  });
  s.waterTake = book.Once({"waterTake", 0.9F, 0.7F}, [](Track& t) {
    t.Noise(0, 0.5F, 0.6F, {500, 1500, 900}, 1, 0.3F);
    Bubbles(t, 0.03F, 0.7F, 26, {380, 900});
  });
  s.waterbuy = book.Once({"waterbuy", 1.1F, 0.7F}, [](Track& t) {
    t.Noise(0, 0.3F, 1, {1300, 2400}, 2, 0.3F);
    Bubbles(t, 0, 0.95F, 70, {450, 1300});
  });
  s.drinkSfx = book.Once({"drinkSfx", 1.6F, 0.7F}, [](Track& t) {
    // The gulps are slightly uneven, at 0, 0.33 and 0.68. The breath follows at 1.02 and ends at
    // 1.52, within the clip's 1.6.
    for (const float at : {0.0F, 0.33F, 0.68F}) Gulp(t, at);
    t.Say(1.02F, 0.4F, {.sounds = "hahh", .seconds = 0.5F, .hz = {130, 95}, .breath = 0.9F});
  });
  s.drinkMedicine = book.Once({"drinkMedicine", 1, 0.7F}, [](Track& t) {
    t.Tone(0, 1, 0.07F, {500, 1100});
    t.Strike(0.08F, 0.3F, kCoin, 2100, 0.2F);
    for (const float at : {0.35F, 0.68F}) Gulp(t, at);
  });
}

// A step is a heel and then a toe.
void AddSteps(Sounds& s, RecipeBook& book) {
  // The peaks of the three kinds of step, 0.2 to 0.26, lie far below the default of 0.8.
  s.dirtFootsteps = book.Takes(5, {"dirtFootsteps", 0.26F, 0.2F}, [](Track& t) {
    t.Thud(0, 0.6F, t.Between(70, 95), 0.09F);
    t.Noise(t.Between(0.04F, 0.07F), 0.4F, 0.15F, {1300, 800}, 0.6F, 0.15F);
    t.Grit(0, 0.45F, 0.2F, 2000, 40);
  });
  s.woodFootsteps = book.Takes(5, {"woodFootsteps", 0.26F, 0.26F}, [](Track& t) {
    // Drawn once per take, so that the toe keeps its ratio of 1.5 to the heel whatever the pitch.
    const float hz = t.Between(125, 165);
    t.Strike(0, 1, kWood, hz, 0.18F);
    t.Strike(t.Between(0.06F, 0.085F), 0.4F, kWood, hz * 1.5F, 0.12F);
  });
  s.stoneFootsteps = book.Takes(5, {"stoneFootsteps", 0.22F, 0.22F}, [](Track& t) {
    t.Thud(0, 0.6F, 105, 0.05F);
    t.Noise(0, 1, 0.045F, t.Between(1100, 1600), 1.4F);
    t.Noise(t.Between(0.055F, 0.075F), 0.5F, 0.07F, t.Between(1900, 2600), 1.1F);
    t.Grit(0.05F, 0.12F, 0.12F, 4000, 8);
  });
}

void AddWork(Sounds& s, RecipeBook& book) {
  // A wooden knock with a short touch of iron far above it. The recipes below capture this by
  // copy, as they are kept after AddWork has returned.
  const auto hammerBlow = [](Track& t, float at, float hz) {
    t.Strike(at, 1, kWood, hz, 0.18F);
    t.Strike(at, 0.35F, kIron, hz * 6.3F, 0.09F);
  };
  s.hammer = book.Once({"hammer", 0.35F, 0.6F}, [=](Track& t) {
    hammerBlow(t, 0, 310);
    t.Reverberate(0.3F, 0.3F);
  });
  s.buildsfx = book.Once({"buildsfx", 1.1F}, [=](Track& t) {
    // The blows fall at 0, 0.21 and 0.42 with pitches of 280, 310 and 340, climbing as a nail does
    // when it goes in. The slam at 0.68 closes the row.
    for (const float blow : {0.0F, 1.0F, 2.0F}) hammerBlow(t, blow * 0.21F, 280 + blow * 30);
    Slam(t, 0.68F, 160);
  });
  s.anvil = book.Takes(3, {"anvil", 1.1F}, [](Track& t) {
    const float hz = t.Between(980, 1120);
    t.Thud(0, 0.4F, 170, 0.06F);
    t.Strike(0, 1, kIron, hz, 1.1F);
    // The hammer's rebound reuses `hz`, since it is the same anvil that rings again, only weaker
    // and shorter.
    t.Strike(t.Between(0.13F, 0.17F), 0.25F, kIron, hz, 0.6F);
  });
  s.woodChops = book.Takes(3, {"woodChops", 0.65F}, [](Track& t) {
    t.Thud(0, 0.9F, 120, 0.12F);
    t.Strike(0, 1.4F, kWood, t.Between(330, 420), 0.13F);
    t.Grit(0.01F, 1, 0.15F, 2100, 26);
    // The two halves of the log drop one after the other. Their ranges, 0.28 to 0.34 and 0.38 to
    // 0.45, don't overlap, so the lower knock comes first in each take.
    t.Strike(t.Between(0.28F, 0.34F), 0.4F, kWood, 520, 0.1F);
    t.Strike(t.Between(0.38F, 0.45F), 0.3F, kWood, 610, 0.1F);
  });
  s.pickaxe = book.Takes(3, {"pickaxe", 0.65F}, [](Track& t) {
    t.Strike(0, 1, kStone, t.Between(600, 800), 0.08F);
    t.Strike(0, 0.8F, kIron, t.Between(1900, 2400), 0.3F);
    // The chips start after the blow and trickle on until 0.55, inside the clip's 0.65.
    t.Grit(0.05F, 0.45F, 0.5F, 1700, 22);
  });
}

}  // namespace

void AddThingSounds(Sounds& sounds, RecipeBook& book) {
  // The list works because the five functions have the same signature; a group that needs other
  // parameters has to be called on its own.
  for (const auto add : {AddHandling, AddDoors, AddWater, AddSteps, AddWork}) add(sounds, book);
}

}  // namespace lanista::art
