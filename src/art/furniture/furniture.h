#pragma once

#include "art/kit/pen.h"

// Furniture stands on the pen, centred, with its front to +Z.
namespace lanista::art {

constexpr float kSeatHeight = 0.45F;
constexpr float kTableHeight = 0.8F;

// The head of a bed is at -Z. Each size reaches to the top of the mattress.
constexpr Vec3 kCouchSize{1.4F, 0.6F, 2.2F};
constexpr Vec3 kCotSize{0.9F, 0.4F, 2.1F};
void DrawCouch(const Pen& pen, Color cover);
void DrawCot(const Pen& pen, Color blanket);

// The lid is drawn from its hinge, the top rear edge of the chest.
constexpr Vec3 kChestSize{1.2F, 0.55F, 0.7F};
void DrawChest(const Pen& pen, Color wood, Color bands);
void DrawChestLid(const Pen& pen, Color wood, Color bands);

constexpr Vec3 kDeskSize{1.9F, 0.85F, 0.95F};
void DrawDesk(const Pen& pen);
void DrawStool(const Pen& pen);

// Both are 0.4 deep and 2 high.
void DrawScrollCase(const Pen& pen, float width);
void DrawPotShelves(const Pen& pen, float width);

void DrawRug(const Pen& pen, Vec2 size, Color field, Color border);
// Hangs in folds in the XY plane, from `size.y` down to the pen.
void DrawCurtain(const Pen& pen, Vec2 size, Color cloth);

// Cups, a jug, bread and fruit, spread over about half a metre.
void DrawMeal(const Pen& pen, Rng& random);
void DrawOilLamp(const Pen& pen);
void DrawLampStand(const Pen& pen);
// A ring of lamps that hangs `drop` below the pen.
void DrawLampRing(const Pen& pen, float drop);

// Hams, garlic and herbs on a pole along X that hangs `drop` below the pen.
void DrawLarder(const Pen& pen, float length, float drop);
// A pot over a fire, and a shelf of jugs on the hood above it. The pen is on the hearth.
void DrawCookware(const Pen& pen);

// A masonry bar with jars sunk in its top; it runs along X.
constexpr Vec2 kCounterSection{0.85F, 1.05F};
void DrawCounter(const Pen& pen, float length);

// The rim stands around the felt, whose top is at kTableHeight.
constexpr Vec2 kDiceFeltSize{1.2F, 1.8F};
constexpr Vec2 kDiceRimSection{0.1F, 0.16F};
void DrawDiceTable(const Pen& pen);

}  // namespace lanista::art
