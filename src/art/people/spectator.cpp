/*
 * Builds one cheap member of a crowd: LookOf gives the colours, two coarse forms make the tunic
 * and head, and a loop over both sides adds the arms and eyes.
 */
#include "art/people/look.h"
#include "art/people/people.h"

namespace lanista::art {

MeshPtr Spectator(int variant) {
  using enum Detail;
  const Look look = LookOf(variant % 3 == 1 ? Role::kTownswoman : Role::kTownsman, variant);
  const Form tunic({{0, 0.19F, 0.13F, -0.13F},
                    {0.95F, 0.18F, 0.13F, -0.13F},
                    {1.42F, 0.26F, 0.14F, -0.14F, 0, kUpToMiddle},
                    {1.54F, 0.2F, 0.08F, -0.08F}},
                   {6, 4, 4}, 0);
  const Form head({{1.52F, 0.07F, 0.1F, -0.05F},
                   {1.7F, 0.125F, 0.135F, -0.135F},
                   {1.79F, 0.11F, 0.12F, -0.13F, 0, kAlways},
                   {1.85F, 0, 0, 0}},
                  {6, 4, 4}, 0);
  // The skin ends and the hair starts at this one edge, so the two meet without a gap.
  const Edge hairline(1.77F, 1.68F, 1.58F);
  return BuildMesh([&](const Pen& pen) {
    const Pen skin = pen.Colored(look.features.skin);
    tunic.Draw(pen.Colored(look.cloth), {.from = 0, .to = 1.54F, .collar = 0.08F});
    head.Draw(skin, {.from = 1.52F, .to = hairline});
    head.Draw(pen.Colored(look.features.hairColor), {.from = hairline, .to = 1.85F});
    for (int side : {-1, 1}) {
      // Multiples of 4 raise both arms, variants such as 3 and 7 raise one, and the rest none.
      const bool raised = variant % 4 == 0 || (variant % 4 == 3 && side > 0);
      const Pen arm = skin.Scaled({float(side), 1, 1});
      const Vec3 hand = raised ? Vec3(0.4F, 2, 0.12F) : Vec3(0.26F, 0.95F, 0.16F);
      arm.Only(kNearOnly).Rod({0.22F, 1.43F, 0}, hand, 0.065F, 0.04F, 3);
      // Below the nearest detail, a flat triangle to the same hand replaces the rod.
      arm.Only(kFromMiddle).Sheet({{0.14F, 1.45F, 0.05F}, {0.3F, 1.4F, 0.05F}, hand});
      head.Paint(arm.Colored(kUmber), {{14, 1.68F}, {32, 1.68F}, {23, 1.715F}});
    }
  });
}

}  // namespace lanista::art
