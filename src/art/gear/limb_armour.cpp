/*
 * Holds the designs for arms and legs and the pieces they share. A design picks the colours and
 * calls a helper, which draws layers round the arm or leg form at fixed heights. Mirrored pens
 * dress both limbs alike; the manicas instead treat the two arms differently. Fine parts are drawn
 * only from nearby, with plainer layers left for greater distances.
 */
#include "art/gear/gear.h"

namespace lanista::art {
namespace {

using enum Detail;

// Overlapping hoops up a limb, which merge into one sleeve from afar.
void Hoops(const Pen& pen, const Form& limb, Vec2 span, int count, Color other, float tilt = 0) {
  // A span from 0.9 to 1.38 in 8 hoops gives steps of 0.06. `count` must be above 0. Hoops
  // alternate between the pen's colour and `other`, starting with the pen's.
  const float step = (span.y - span.x) / float(count);
  for (int i = 0; i < count; ++i) {
    const float y = span.x + step * float(i);
    limb.Draw(i % 2 ? pen.Colored(other) : pen, {.from = Edge(y).Tilted(tilt),
                                                 .to = Edge(y + step).Tilted(tilt),
                                                 .puff = 0.008F,
                                                 .flare = 0.007F,
                                                 .detail = kNearOnly});
  }
  // Takes over at the distances where the hoops are not drawn, in the pen's colour alone and
  // without the tilt.
  limb.Draw(pen, {.from = span.x, .to = span.y, .puff = 0.012F, .detail = kFromMiddle});
}

void Bracer(const Pen& pen, const Body& body, Color rim) {
  body.arm.Draw(pen, {.from = 0.91F, .to = 1.07F, .puff = 0.008F, .detail = kUpToMiddle});
  body.arm.Draw(pen.Colored(rim),
                {.from = 1.07F, .to = 1.09F, .puff = 0.013F, .collar = 0.013F, .detail = kNearOnly});
}

void Pauldron(const Pen& pen, const Body& body, Color rim) {
  // The plate starts at 1.38, where a manica's hoops end. The rim below it overlaps the last hoop
  // and stands further out, at 0.036, than the plate's 0.022 and flare of 0.012 together.
  body.arm.Draw(pen, {.from = 1.38F, .to = 1.5F, .puff = 0.022F, .flare = 0.012F});
  body.arm.Draw(
      pen.Colored(rim),
      {.from = 1.355F, .to = 1.38F, .puff = 0.036F, .flare = 0.008F, .hem = 0.03F, .detail = kNearOnly});
}

// The sword arm is armoured to the shoulder; the other has a shield to hide behind.
void Manica(const Limbs& limbs, const Body& body, Color color, Color other, Color guard) {
  Hoops(limbs.arm.Colored(color), body.arm, {0.9F, 1.38F}, 8, other);
  Pauldron(limbs.arm.Colored(guard), body, other);
  // The negative X scale carries the pen over to the other arm, which gets a bracer and nothing
  // more.
  Bracer(limbs.arm.Scaled({-1, 1, 1}).Colored(guard), body, other);
}

constexpr ArmourDesign kArms[] = {
    {"Bare Arms", [](const Limbs&, const Body&) {}},
    {"Linen Arm Wraps",
     [](const Limbs& limbs, const Body& body) {
       limbs.arm.Colored(kLinen).Mirror([&](const Pen& arm) {
         Hoops(arm, body.arm, {0.9F, 1.1F}, 4, kRag, 0.01F);
       });
     }},
    {"Leather Bracers",
     [](const Limbs& limbs, const Body& body) {
       limbs.arm.Colored(kOxblood).Mirror([&](const Pen& arm) {
         Bracer(arm, body, kDarkLeather);
         // Both studs must stay within the bracer's span, 0.91 to 1.07.
         for (float y : {0.95F, 1.02F})
           body.arm.On(arm, 50, y, 0.008F).Colored(kSteel).Only(kNearOnly).Ball(Vec3(0.011F), 4);
       });
     }},
    {"Padded Manica",
     [](const Limbs& limbs, const Body& body) { Manica(limbs, body, kLinen, kRag, kOxblood); }},
    {"Iron Manica", [](const Limbs& limbs, const Body& body) { Manica(limbs, body, kSteel, kIron, kSteel); }},
    {"Gilded Manica",
     [](const Limbs& limbs, const Body& body) {
       Manica(limbs, body, kGold, kBronze, kGold);
       // An upright plate beside the shoulder. It is not mirrored, so only the arm with the full
       // sleeve has it.
       limbs.arm.Colored(kGold)
           .At({0.25F, 1.49F, 0})
           .Rotated(20, 90, 0)
           .Extrude({{-0.085F, 0}, {0.085F, 0}, {0.075F, 0.08F}, {0, 0.125F}, {-0.075F, 0.08F}}, 0.016F,
                    0.006F);
     }},
};

void Greaves(const Limbs& limbs, const Body& body, Color plate, Color padding, float top) {
  limbs.leg.Colored(plate).Mirror([&](const Pen& leg) {
    body.leg.Draw(leg.Colored(padding),
                  {.from = 0.11F, .to = 0.44F, .puff = 0.007F, .pleat = 0.9F, .detail = kUpToMiddle});
    // The arc leaves the back of the leg open, and the padding, which goes all the way round,
    // shows there. The upper edge falls away from the front: a top of 0.57 gives 0.48 at the
    // sides.
    body.leg.Draw(leg, {.from = 0.125F,
                        .to = Edge(top, top - 0.09F, 0.3F),
                        .puff = 0.016F,
                        .arc = {-103, 103},
                        .collar = 0.016F,
                        .pleat = 0.88F});
    // The boss is centred at 0.5, so a lower plate would leave it on bare skin.
    if (top > 0.5F)
      body.leg.On(leg, 0, 0.5F, 0.012F)
          .Colored(plate.Shaded(1.15F))
          .Only(kNearOnly)
          .Ball({0.042F, 0.046F, 0.024F}, 6);
    // The diamond is laid 0.024 from the leg, in front of the plate's 0.016.
    if (top > 0.6F)
      body.leg.Paint(leg.Colored(padding), {{0, 0.18F}, {20, 0.35F}, {0, 0.42F}, {-20, 0.35F}}, 0.024F);
  });
}

constexpr ArmourDesign kLegs[] = {
    {"Bare Legs", [](const Limbs&, const Body&) {}},
    {"Linen Leg Wraps",
     [](const Limbs& limbs, const Body& body) {
       limbs.leg.Colored(kLinen).Mirror([&](const Pen& leg) {
         Hoops(leg, body.leg, {0.12F, 0.42F}, 5, kRag, 0.012F);
       });
     }},
    {"Leather Greaves",
     [](const Limbs& limbs, const Body& body) { Greaves(limbs, body, kOxblood, kRag, 0.47F); }},
    {"Iron Greaves",
     [](const Limbs& limbs, const Body& body) { Greaves(limbs, body, kSteel, kDarkLeather, 0.49F); }},
    {"Bronze Greaves",
     [](const Limbs& limbs, const Body& body) { Greaves(limbs, body, kBrass, kLinen, 0.57F); }},
    {"Gilded Greaves",
     [](const Limbs& limbs, const Body& body) { Greaves(limbs, body, kGold, kPlume, 0.62F); }},
};

}  // namespace

// The spans point at constant tables that last for the whole run, so callers may keep them.
std::span<const ArmourDesign> ArmDesigns() { return kArms; }
std::span<const ArmourDesign> LegDesigns() { return kLegs; }

}  // namespace lanista::art
