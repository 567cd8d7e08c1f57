/*
 * Builds the training yard as rings round one middle point: standing spots inside, then the mats
 * and the training pieces, then a running track with its dressing outside. OnRing turns a heading
 * and a radius into a site, and the places are set out with it, so the radii below decide what
 * fits between what. BuildTrainingYard paints the ground, fills the struct it returns and adds the
 * decoration last.
 */
#include "art/buildings/fixtures.h"
#include "art/kit/faces.h"
#include "art/town/masonry.h"
#include "art/town/props.h"
#include "art/training/training_pieces.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/estate/places/furnishing.h"
#include "scenes/estate/places/school/school_parts.h"

namespace lanista::scenes {
namespace {

using namespace art;

// The yard is rings within rings. These are their radii, from the middle out.
constexpr float kIdleRing = 2.5F;
constexpr float kDoctoreRing = 4;
constexpr float kMatRing = 5.6F;
constexpr float kPieceRing = 6.9F;
constexpr float kTrackInside = 8.1F;
constexpr float kWaypointRing = 9.7F;
constexpr float kTrackOutside = 10.5F;

constexpr float kStartHeading = 336;

constexpr Color kCinders = Rgb(0xBE8458);
constexpr Color kRakedSand = Rgb(0xE6CD98);

// At that heading from the middle and that far out, facing the middle.
Site OnRing(const Site& yard, float heading, float radius) {
  // Heading 0 is +Z and 90 is +X. The turn of 180 points the site's own +Z at the middle, so
  // moving along it goes inward, and a further turn of -90 faces along the ring, the way the
  // headings grow.
  return yard.Turned(heading).At({0, 0, radius}, 180);
}

void PaintRing(const Site& yard, Vec2 radii, float lift, Color color, int pieces = 48) {
  const float half = 180.F / float(pieces);
  const Vec3 left = Yaw(-half) * kForward;
  const Vec3 right = Yaw(half) * kForward;
  for (int i = 0; i < pieces; ++i) {
    // The two moves by radii.y cancel out, so the corners are still measured from the middle. An
    // inner radius of 0 shrinks the quads to triangles and gives a full disc.
    yard.Turned(2 * half * float(i))
        .At({0, lift, radii.y})
        .DrawGround(color)
        .Grain(0.025F)
        .At({0, 0, -radii.y})
        .Face({left * radii.x, left * radii.y, right * radii.y, right * radii.x});
  }
}

void PaintGround(const Site& yard) {
  // The lifts decide what covers what: where layers overlap, the upper one needs the higher value,
  // or they flicker. The star's points end at 1.08, inside the ring that starts at 1.15, so both
  // can lie at 0.032.
  PaintRing(yard, {0, kTrackInside}, 0.012F, kRakedSand);
  PaintRing(yard, {kTrackInside, kTrackOutside}, 0.012F, kCinders);
  for (const float edge : {kTrackInside, kTrackOutside})
    PaintRing(yard, {edge - 0.14F, edge + 0.14F}, 0.03F, kTravertine);
  PaintRing(yard, {9.27F, 9.33F}, 0.024F, kLinen);
  PaintRing(yard, {3.3F, 3.45F}, 0.024F, kWallRed, 24);
  PaintRing(yard, {0, 1.4F}, 0.024F, kTravertine, 16);
  PaintRing(yard, {1.15F, 1.28F}, 0.032F, kWallRed, 16);
  yard.DrawGround(kWallRed).At({0, 0.032F, 0}).Around(8, [](const Pen& ray, int i) {
    ray.Colored(i % 2 ? kBronze : kWallRed)
        .Face({{0, 0, 0}, {-0.16F, 0, 0.4F}, {0, 0, i % 2 ? 0.8F : 1.08F}, {0.16F, 0, 0.4F}});
  });
}

template <class Piece>
TrainingPlace PlaceForPieces(const Site& site, const std::string& name, size_t count, Color mark) {
  TrainingPlace place{site.Spot({0, 0, kTraineeDistance}, 180)};
  const Pen pad = site.DrawGround(kStone).At({0, 0.026F, 0});
  Disc(pad.Rotated(-90, 0, 0), 0.62F, 10);
  Disc(pad.At({0, 0.006F, 0}).Rotated(-90, 0, 0).Colored(mark), 0.45F, 10);
  Disc(pad.At({0, 0.012F, 0}).Rotated(-90, 0, 0).Colored(kUmber), 0.1F, 6);
  for (size_t step = 0; step < count; ++step) {
    Object& piece = site.Child(name + "Step" + std::to_string(step + 1));
    piece.Hide();
    // `step` is both the Piece value and the index in `pieces`, so `count` must not exceed the
    // kinds that Piece has.
    piece.Add<MeshRenderer>(TrainingPieceMesh(Piece(step)));
    piece.Add<Collider>(Shape::Cylinder(0.28F, 1.9F, {0, 0.95F, 0}));
    place.pieces.push_back(&piece);
  }
  return place;
}

TrainingPlace StandingPlace(const Site& site, const std::string& name, const Drawing& draw) {
  Object& piece = site.Child(name);
  draw(Site(piece).Draw().At({0, 0.014F, 0}));
  return {site.Spot(), {&piece}};
}

void Dress(const Site& yard) {
  constexpr float kOutside = kTrackOutside + 0.9F;
  constexpr float kTrackWidth = kTrackOutside - kTrackInside + 0.5F;
  for (const float heading : {56.F, 124.F, 236.F, 304.F}) {
    // The cosine is positive in the northern half, on the side of the strength pieces: 56 and 304
    // get their red, 124 and 236 the kSea of the defense side.
    const Color pennant = std::cos(Radians(heading)) > 0 ? kWallRed : kSea;
    Put(OnRing(yard, heading, kTrackInside - 0.4F), {0.15F, 2, 0.15F},
        [&](const Pen& pen) { DrawCoursePost(pen, pennant); });
  }
  for (const float heading : {0.F, 180.F}) Torch(OnRing(yard, heading, kPieceRing - 0.3F));
  // With this turn the gate's width lies along the radius, across the track. It is the track's 2.4
  // plus 0.5, which puts both posts just outside the edges.
  const Site start = OnRing(yard, kStartHeading, (kTrackInside + kTrackOutside) / 2).Turned(90);
  DrawStartingGate(start.Draw(), kTrackWidth);
  for (const float side : {-0.5F, 0.5F}) start.At({side * kTrackWidth, 0, 0}).Solid({0.15F, 3, 0.15F});

  for (const float heading : {52.F, 128.F, 232.F, 308.F}) {
    const Site edge = OnRing(yard, heading, kOutside);
    Put(edge, {2, 1.4F, 0.7F}, DrawWeaponRack);
    Torch(edge.At({1.6F, 0, 0}));
  }
  // Bunting runs between standards on the north and the south side, which leaves the view to the house open.
  for (const float side : {0.F, 180.F}) {
    const Site half = yard.Turned(side);
    const auto foot = [&](float heading) { return Yaw(heading) * kForward * kOutside; };
    for (const float heading : {-62.F, -21.F, 21.F, 62.F}) {
      Standard(OnRing(half, heading, kOutside));
      if (heading > 60) break;
      const Vec3 reach{Distance(foot(heading), foot(heading + 41.3F)) / 2, 0, 0};
      DrawBunting(half.Between(foot(heading), foot(heading + 41.3F)).Draw().At({0, 4.55F, 0}), -reach, reach,
                  0.7F);
    }
  }
  Put(OnRing(yard, 218, kOutside + 0.7F), kClimbingFrameSize, DrawClimbingFrame);
  for (const float heading : {316.F, 322.F})
    Put(OnRing(yard, heading, kOutside + 2), {1, 1.7F, 0.8F}, DrawJavelinButt);
  for (const float heading : {8.F, 165.F}) Bench(OnRing(yard, heading, kOutside - 0.2F), 2.2F);
}

}  // namespace

TrainingYard BuildTrainingYard(const Site& site) {
  constexpr float kMatHeadings[] = {72, 108, 252, 288};
  constexpr Color kMatColors[] = {kWallRed, kSea, kOlive, kPurple};
  PaintGround(site);
  TrainingYard yard;
  for (size_t i = 0; i < 4; ++i) {
    const std::string slot = "Slot" + std::to_string(i + 1);
    // Gives -42, -14, 14 and 42, so the pieces stand clear of the torches at 0 and 180.
    const float heading = 28 * (float(i) - 1.5F);
    yard.strength[i] = PlaceForPieces<StrengthPiece>(OnRing(site, heading, kPieceRing), "Strength" + slot,
                                                     kStrengthPieceCount, kWallRed);
    yard.defense[i] = PlaceForPieces<DefensePiece>(OnRing(site, 180 + heading, kPieceRing), "Defense" + slot,
                                                   kDefensePieceCount, kSea);
    yard.vitality[i] = StandingPlace(OnRing(site, kMatHeadings[i], kMatRing), "Vitality" + slot,
                                     [&](const Pen& pen) { DrawExerciseMat(pen, kMatColors[i]); });
    OnRing(site, kMatHeadings[i], kMatRing).At(kWeightStand).Solid({1.4F, 1.1F, 0.4F});
    // The sills are at 330, 325, 320 and 315, short of the starting gate at 336 and facing it. The
    // alternating radius puts neighbours in different lanes, on either side of the line at 9.3.
    const Site sill = OnRing(site, kStartHeading - 6 - 5 * float(i), i % 2 ? 8.8F : 9.8F).Turned(-90);
    yard.agility[i] = StandingPlace(sill, "Agility" + slot, DrawStartingSill);
    yard.doctoreRound[i] = OnRing(site, 45 + 90 * float(i), kDoctoreRing).Spot();
  }
  for (size_t i = 0; i < yard.runningCourse.size(); ++i) {
    // The turn faces each waypoint towards the next. A straight run between two comes as near the
    // middle as 9.7 * cos(180 / 7) = 8.74, still outside the track's inner edge at 8.1. With only
    // five waypoints it would be 7.85, and runners would cut across the sand.
    yard.runningCourse[i] = OnRing(site, 360.F * float(i) / 7, kWaypointRing).Spot(Vec3(0), -90);
  }
  // The headings go 22.5, 157.5, 292.5, 427.5 (that is 67.5) and so on. Steps of three places out
  // of eight use none twice, as 3 and 8 have no common factor; another number of spots may need
  // another step.
  for (size_t i = 0; i < yard.idleSpots.size(); ++i) {
    // Each is three places on from the last, so that a few gladiators already fill the ring evenly.
    yard.idleSpots[i] = OnRing(site, 22.5F + 135 * float(i), kIdleRing).Spot();
  }
  Dress(site);
  return yard;
}

}  // namespace lanista::scenes
