/*
 * Adds a hidden mesh to a smith's model, drawn in the left grip as iron tongs and a blade in two
 * glowing pieces.
 */
#include "art/people/workpiece.h"

#include "art/kit/palette.h"
#include "art/people/body.h"
#include "engine/animation/rig.h"

namespace lanista::art {
namespace {

void DrawWorkpiece(const Limbs& limbs) {
  const Pen pen = limbs.leftGrip;
  // The sign flips between the ends, from 0.02 to -0.012, so the two rods cross.
  for (const float side : {-1.F, 1.F})
    pen.Colored(kIron).Rod({side * 0.02F, -0.08F, 0}, {-side * 0.012F, 0.24F, 0}, 0.009F, 0.009F);
  pen.Colored(Rgb(0xC8401C)).Glowing(0.6F).At({0, 0.26F, 0}).Box({0.035F, 0.1F, 0.016F}, 0.004F);
  pen.Colored(Rgb(0xFF9A30)).Glowing().At({0, 0.42F, 0}).Box({0.055F, 0.24F, 0.016F}, 0.006F);
}

}  // namespace

Object& AddWorkpiece(const Figure& smith) {
  Object& piece = smith.rig.Owner().AddChild();
  piece.Hide();
  piece.Add<SkinnedMesh>([] { return BuildSkinned(DrawWorkpiece); });
  return piece;
}

}  // namespace lanista::art
