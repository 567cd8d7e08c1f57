#pragma once

#include "art/kit/palette.h"
#include "art/kit/pen.h"

// Ribbed tile roofs. The pen is in the middle of the walls' top, and the eaves reach beyond `footprint`.
namespace lanista::art {

// The ridge runs along X; the gable ends are filled in `gable`.
void GableRoof(const Pen& pen, Vec2 footprint, float rise, Color gable = kPlaster);
void HipRoof(const Pen& pen, Vec2 footprint, float rise);
// One slope, which falls toward +Z.
void LeanToRoof(const Pen& pen, Vec2 footprint, float rise);

}  // namespace lanista::art
