/*
 * Builds one shared mesh of nine discs on the first call and returns it afterwards; the fixed seed
 * gives the same stain in every run.
 */
#include "art/gear/blood.h"

#include "art/kit/faces.h"

namespace lanista::art {

MeshPtr BloodStain() {
  static const MeshPtr stain = BuildMesh([](const Pen& pen) {
    const Pen ink = pen.Colored(Rgb(0x8E2418)).Grain(0).Only(Detail::kAlways);
    Rng random(7);
    for (int drop = 0; drop < 9; ++drop) {
      const float thrown = float(drop) * 0.09F;
      const Vec3 spot{random.Range(-1, 1) * (0.06F + thrown / 2), 0.035F, -thrown};
      // The factor falls from 0.13 to about 0.027 at the ninth drop; a twelfth would make it
      // negative.
      const float radius = random.Range(0.5F, 1) * (0.13F - thrown / 7);
      Disc(ink.At(spot).Scaled({1, 1, 1.4F}).Rotated(-90, 0, 0), radius, 7);
    }
  });
  return stain;
}

}  // namespace lanista::art
