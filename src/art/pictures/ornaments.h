#pragma once

#include "engine/ui/sprite.h"

namespace lanista::art {

// A bronze rim with a rosette in each corner, sliced to fit any panel.
const Sprite& PanelRim();
// One repeat of a Greek key, square and white.
const Sprite& MeanderTile();
// Twice as wide as high, pointing left or right.
const Sprite& LaurelSprig(bool pointsRight);
// Its tip is the top left pixel.
BitmapPtr PointerImage();

}  // namespace lanista::art
