/*
 * Lays the land, sea, rocky shores, hills, fields and aqueduct, all placed from one site on the
 * Countryside object.
 */
#include "art/kit/faces.h"
#include "art/landmarks/landscape.h"
#include "art/town/floors.h"
#include "art/town/plants.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/estate/places/harbour.h"
#include "scenes/estate/places/streets.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr float kLandLevel = -0.1F;
constexpr float kHorizon = 700;
// West of this line the land runs on southward, past the farm.
constexpr float kHeadlandX = -20;
constexpr float kHeadlandEnd = -135;

struct Summit {
  float x;
  float z;
  float radius;
  float height;
};

// Heights count from the sea level, where each hill is set, not from the land.
constexpr Summit kSummits[] = {
    {-75, -158, 48, 17},   {-135, -145, 62, 27},  {-170, -80, 62, 33}, {-160, -10, 60, 29},
    {-125, 65, 66, 38},    {-50, 120, 70, 42},    {35, 125, 66, 36},   {105, 115, 60, 40},
    {165, 40, 66, 34},     {175, -45, 62, 27},    {125, -105, 44, 15}, {205, -130, 70, 24},
    {-300, -50, 150, 84},  {-170, 260, 170, 110}, {90, 320, 180, 125}, {330, 60, 150, 88},
    {260, -420, 170, 105}, {-210, -300, 110, 36},
};

void LayLand(const Site& site) {
  const Pen land = site.DrawGround(kGrass).Grain(0);
  // Turns four edges into the centre and size that Level takes: the headland's -700 to -20 becomes
  // a centre at x -360 and a width of 680.
  const auto lay = [&](float west, float south, float east, float north) {
    Level(land.At({(west + east) / 2, kLandLevel, (south + north) / 2}), {east - west, north - south});
  };
  lay(-kHorizon, kShoreZ, kHorizon, kHorizon);
  lay(-kHorizon, kHeadlandEnd, kHeadlandX, kShoreZ);
}

// Sets rocks at even steps, both ends included. From x 52 to 90 is 38, and 38 / 4.5 is cut to 8
// steps, so 9 rocks stand 4.75 apart. The ends must be at least 4.5 apart, as zero steps would
// divide by zero.
void Shore(const Site& site, Vec3 from, Vec3 to) {
  const int rocks = int(Distance(from, to) / 4.5F);
  for (int i = 0; i <= rocks; ++i) {
    const Site spot = site.At(Lerp(from, to, float(i) / float(rocks)));
    Rng random = spot.Dice();
    Lump(spot.DrawGround(kCobble).At({0, -0.6F, 0}), random, {3, random.Range(0.9F, 2), 3});
  }
}

}  // namespace

void BuildCountryside(Object& parent) {
  Object& root = parent.AddChild("Countryside");
  const Site site(root);
  LayLand(site);
  const MeshPtr sea = BuildMesh([](const Pen& pen) {
    Level(pen.Colored(kSea).Grain(0), {kHorizon * 3, kHorizon * 2});
  });
  // The sheet is 1400 deep and centred 699 south of the shore, so its north edge runs 1 past the
  // shoreline and leaves no gap.
  root.AddChild("Sea", {0, kSeaLevel, kShoreZ + 1 - kHorizon})
      .Add<MeshRenderer>(sea, DrawAs::kWater)
      .castsShadow = false;
  Shore(site, {kHeadlandX + 0.5F, 0, kShoreZ - 2}, {kHeadlandX, 0, kHeadlandEnd});
  Shore(site, {kHeadlandX - 4, 0, kHeadlandEnd}, {-45, 0, kHeadlandEnd});
  Shore(site, {52, 0, kShoreZ}, {90, 0, kShoreZ});
  for (const Summit& summit : kSummits)
    Hill(site.At({summit.x, kSeaLevel, summit.z}), summit.radius, summit.height);
  // At -0.04 the fields lie 0.06 above the land, so it does not cover them.
  Fields(site.At({-98, -0.04F, -80}), {48, 88});
  Fields(site.At({-48, -0.04F, -118}), {48, 22});
  Fields(site.At({98, -0.04F, -45}), {48, 66});
  Aqueduct(site, {150, -1, -62}, {22, -1, 108});
}

}  // namespace lanista::scenes
