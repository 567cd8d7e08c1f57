#pragma once

#include "art/town/site.h"

namespace lanista::art {

// 11 m wide, and 14 m deep behind the foot of its steps, where the site is.
void Temple(const Site& site);
// About 5 m across, with a statue above its jets.
void Fountain(const Site& site);
// An open, roofed walk along X between two rows of columns.
void Stoa(const Site& site, float length);
// 9 m wide, over a road along Z.
void TriumphalArch(const Site& site, const char* words);
// The front of a temple above its columns: frieze, words, gable and roof. The pen is in the middle of their
// top.
void Pediment(const Pen& pen, Vec2 footprint, const char* words, Color stone, Color field);

}  // namespace lanista::art
