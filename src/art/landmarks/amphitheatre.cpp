#include "art/landmarks/amphitheatre.h"

#include "art/items/items.h"
#include "art/kit/faces.h"
#include "art/landmarks/arena_facade.h"
#include "art/people/people.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/props.h"
#include "art/town/roofs.h"
#include "engine/render/mesh_renderer.h"

namespace lanista::art::amphitheatre {
namespace {

constexpr float kBayAngle = 360.0F / kBays;
constexpr float kWallThickness = 0.5F;
constexpr float kWallHeight = 4;
constexpr float kStandsFloor = 3.45F;
constexpr int kRows = 6;
constexpr float kRowDepth = 1.05F;
constexpr float kRowRise = 0.62F;
constexpr float kStandsDepth = kWallThickness + kRows * kRowDepth;

// Half a bay's width, that far behind its wall's face.
float HalfWidth(float depth) { return (kWallRadius + depth) * std::tan(Radians(kBayAngle / 2)); }

// The middle of a row's front edge.
Vec3 RowEdge(int row) {
  return {0, kStandsFloor + kRowRise * float(row), -kWallThickness - kRowDepth * float(row)};
}

// A face across the whole bay, between two of its middle points.
std::vector<Vec3> Across(Vec3 from, Vec3 to) {
  const Vec3 near = kRight * HalfWidth(-from.z);
  const Vec3 far = kRight * HalfWidth(-to.z);
  return {from - near, from + near, to + far, to - far};
}

// A flat, ragged mark.
void Blot(const Pen& pen, Rng& random, float radius) {
  constexpr int kCorners = 7;
  std::vector<Vec3> corners;
  for (int i = 0; i < kCorners; ++i) {
    corners.push_back(Yaw(360.0F * float(i) / kCorners) * kForward * (radius * random.Range(0.75F, 1.1F)));
  }
  pen.Face(corners);
}

// What past fights have left: scuffs, old stains and pebbles.
void Wear(const Pen& sand, Rng& random) {
  float lift = 0.004F;
  sand.Scatter(random, 60, Vec2(18), [&](const Pen& spot) {
    const Pen scuff = spot.At(kUp * (lift += 0.00015F)).Scaled({1, 1, random.Range(0.3F, 0.8F)});
    Blot(scuff.Colored(kSand.Shaded(random.Range(0.85F, 0.98F))), random, random.Range(0.5F, 1.5F));
  });
  sand.At(kUp * 0.016F)
      .Colored(Mix(kSand, kWallRed, 0.4F).Shaded(0.85F))
      .Scatter(random, 6, Vec2(17), [&](const Pen& spot) {
        for (float z : {0.0F, 0.65F, 1.05F}) Blot(spot.At({z * z * 0.3F, 0, z}), random, 0.38F - z * 0.28F);
      });
  sand.Colored(kSand.Shaded(0.82F)).Scatter(random, 36, Vec2(21), [](const Pen& spot) {
    spot.Only(Detail::kUpToMiddle).Taper({0.14F, 0.1F}, {0.06F, 0.04F}, 0.04F);
  });
}

void Sand(const Site& centre) {
  // The rim is raked into rings; the middle is trodden flat.
  constexpr Vec2 kRings[] = {{10.6F, 0.92F}, {10.9F, 0.8F},  {12, 0.97F},    {12.2F, 0.86F},
                             {13.2F, 0.98F}, {13.4F, 0.86F}, {14.5F, 0.96F}, {15.9F, 0.86F}};
  const Pen pen = centre.DrawGround(kSand).Grain(0).At({0, 0.01F, 0});
  float inner = 0;
  for (Vec2 ring : kRings) {
    pen.Colored(kSand.Shaded(ring.y))
        .Grain(inner > 0 ? 0.015F : 0)
        .Around(kBays, [&](const Pen& sector, int) {
          const Vec3 left = Yaw(kBayAngle / -2) * kForward;
          const Vec3 right = Yaw(kBayAngle / 2) * kForward;
          sector.Face({left * inner, left * ring.x, right * ring.x, right * inner});
        });
    inner = ring.x;
  }
  Rng random = centre.Dice();
  Wear(pen, random);
  centre.At({0, 0.01F, 0}).Floor({31, 31}, Ground::kDirt);
}

// Arms that were lost in the arena lie where they were kicked, against the wall.
void Spoils(const Site& bay, int variant) {
  const Pen pen = bay.Draw().Only(Detail::kUpToMiddle);
  const auto lay = [](const Pen& at, ItemKind kind, int number) {
    const MeshPtr model = ItemModel(kind, number);
    at.At(-model->bounds.Center()).Stamp(*model);
  };
  lay(pen.At({0.6F, 0.36F, 0.24F}).Rotated(-20, 0, 15), ItemKind::kShield, 2 + variant % 3);
  lay(pen.At({-0.6F, 0.85F, 0.3F}).Rotated(-14, 0, 9), ItemKind::kSpear, 2);
}

void Stands(const Site& bay) {
  const Pen pen = bay.Draw(kTravertine);
  for (int row = 0; row < kRows; ++row) {
    const Vec3 edge = RowEdge(row);
    const Vec3 back = edge - kForward * kRowDepth;
    pen.Face(Across(edge, back));
    pen.Colored(kStone).Face(Across(back, RowEdge(row + 1)));
    const Pen aisle = pen.Colored(kBrick).Only(Detail::kUpToMiddle).At(back + kRight * HalfWidth(-back.z));
    aisle.Turned(kBayAngle / -2).At({0, 0, 0.22F}).Block({0.7F, kRowRise / 2, 0.5F});
  }

  const Vec3 top = RowEdge(kRows);
  const Vec3 eaves{0, kFacadeHeight, top.z};
  pen.Colored(kPlaster).Face(Across(top, eaves));
  const Pen gallery = pen.At(top + kForward * 0.03F);
  Upright(gallery.Colored(kWallRed), {HalfWidth(-top.z) * 2, 0.9F});
  gallery.Mirror([](const Pen& side) {
    RoundTopped(side.At({1.4F, 0.9F, 0}).Colored(kArchShade), {1.5F, 2.3F}, 4);
    ArchRing(side.At({1.4F, 0.9F, 0}), {1.5F, 2.3F}, 0.22F);
  });
}

void Sail(const Site& bay, Color color) {
  const Vec3 root{0, kFacadeHeight + 0.9F, -kStandsDepth};
  const Vec3 hem = root + Vec3(0, -1.3F, 2.6F);
  const Pen cloth = bay.Draw(color).Glowing(0.25F);
  cloth.Sheet(Across(root, hem));
  cloth.Face(Across(hem - kUp * 0.3F, hem));
  cloth.Glowing(0)
      .Colored(kTimber)
      .Only(Detail::kUpToMiddle)
      .Rod(root + Vec3(HalfWidth(-root.z), -1.8F, 0), hem + kRight * HalfWidth(-hem.z), 0.08F, 0.06F, 3);
}

void Podium(const Site& bay, bool open) {
  const float width = HalfWidth(kWallThickness) * 2;
  const Site wall = bay.At({0, 0, -kWallThickness / 2});
  const Pen pen = bay.Draw(kTravertine);
  if (open) {
    Archway(wall, {width, kWallHeight, kWallThickness}, kGateSize);
  } else {
    Rng random = bay.Dice();
    wall.Draw(kTravertine).Block({width, kWallHeight, kWallThickness});
    wall.Solid({width, kWallHeight, kWallThickness});
    wall.Draw(kMarble)
        .At({0, kWallHeight, 0})
        .Taper({width, kWallThickness}, {width, kWallThickness + 0.3F}, 0.2F);
    Upright(pen.At({0, 0, 0.02F}).Colored(kWallRed), {width, 1.35F});
    Upright(pen.At({0, 1.35F, 0.02F}).Colored(kGold.Shaded(0.85F)), {width, 0.08F});
    Ashlar(pen.At({0, 1.5F, 0}), random, {width - 0.6F, 2.3F}, 4);
  }
  pen.At({HalfWidth(0), 0, 0})
      .Turned(kBayAngle / -2)
      .Only(Detail::kUpToMiddle)
      .Block({0.42F, kWallHeight + 0.3F, 0.36F});
}

// A passage under the stands.
void Vault(const Site& bay, float depth, bool closed) {
  const Site middle = bay.At({0, 0, -(depth + kWallThickness) / 2});
  const float length = depth - kWallThickness;
  const float width = kGateSize.x + 0.7F;
  const Pen pen = bay.Draw(kStone);
  for (float side : {-1.0F, 1.0F}) {
    const Site wall = middle.At({side * (width / 2 + 0.15F), 0, 0}, side * -90);
    Rng random = wall.Dice();
    Upright(wall.Draw(kStone).At({0, 0, 0.15F}), {length, kStandsFloor - 0.05F});
    Ashlar(wall.Draw(kStone).At({0, 0.2F, 0.15F}), random, {length - 0.5F, 3}, 6);
    wall.Solid({length, kWallHeight, 0.3F});
  }
  pen.At({0, kStandsFloor - 0.1F, -(depth + kWallThickness) / 2}).Box({width + 0.3F, 0.1F, length});
  WallTorch(middle.At({width / 2, 2, 0.9F}, -90));
  if (!closed) {
    // The arch in the outer wall is taller than the passage, and would show the sky over it.
    pen.At({0, kStandsFloor - 0.1F, -depth + 0.05F}).Block({width + 0.3F, 1.5F, 0.1F});
    return;
  }
  Upright(pen.At({0, 0, -depth}).Colored(kArchShade), {width, kStandsFloor});
  bay.At({0, 0, -depth - 0.15F}).Solid({width, kWallHeight, 0.3F});
  // Beyond the sand, the passages and cells would stand on the meadow.
  Paving(middle, {width + 0.3F, length}, kCobble, 0.8F);
}

// The magistrate's box, which faces the entrance across the sand.
void Tribune(const Site& bay) {
  const Site floor = bay.At({0, kWallHeight + 0.2F, -1.5F});
  floor.Draw(kMarble).At({0, -0.3F, 0}).Box({5.6F, 0.62F, 3.9F}, 0.06F);
  for (float x : {-2.4F, -0.95F, 0.95F, 2.4F}) Column(floor.At({x, 0, 1.55F}), 3);
  const Pen pen = floor.Draw(kMarble);
  pen.Colored(kPurple).At({0, 0, -1.6F}).Block({5.3F, 3, 0.3F});
  pen.At({0, 3, 0}).Block({5.5F, 0.5F, 3.7F});
  Inscription(pen.At({0, 3.25F, 1.85F}).Colored(kWallRed), "S P Q R", 0.3F);
  GableRoof(pen.At({0, 3.5F, 0}).Turned(90), {3.7F, 5.5F}, 1.1F, kWallRed);
  Disc(pen.At({0, 3.95F, 1.88F}).Colored(kGold), 0.3F);
  pen.Colored(kGold).Block({0.9F, 0.55F, 0.8F}, 0.05F);
  pen.Colored(kGold).At({0, 0, -0.4F}).Block({0.9F, 1.6F, 0.14F}, 0.05F);
  Banner(bay.Draw().At({0, kWallHeight - 0.35F, 0.1F}), {2.4F, 2.9F}, kPurple);
}

// The crowd is shown only to a camera over the sand: within the wall and under the ceiling that keeps the
// free camera in, lowered by the most a spectator jumps.
constexpr Vec3 kSandsMiddle{0, 0, kWallRadius};
constexpr float kLowestEye = -0.5F;
constexpr float kHighestEye = 12.5F;

// Whether a triangle turns its face to some place the camera may be, from a bay's point of view. The place
// that sees most of its front is on the rim of that round, towards where the face looks, at the top or the
// bottom.
bool FacesTheSand(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const Vec3 toMiddle = kSandsMiddle - a;
  const float most = toMiddle.x * normal.x + toMiddle.z * normal.z +
                     kWallRadius * glm::length(Vec2(normal.x, normal.z)) +
                     std::max(kLowestEye * normal.y, kHighestEye * normal.y) - a.y * normal.y;
  return most > 0;
}

// The rows of one bay's spectators, from `first` up to but not including `end`. Each seat keeps its
// spectator, turn and number whatever rows are asked for.
MeshPtr CrowdMesh(int seed, int first, int end) {
  return SeenFromTheSand(*BuildMesh([&](const Pen& pen) {
    Rng random(uint64_t(seed) + 1);
    int seat = 0;
    for (int row = 0; row < kRows; ++row) {
      for (float across : {-0.64F, -0.22F, 0.22F, 0.64F}) {
        const Vec3 edge = RowEdge(row);
        const Vec3 spot = edge + Vec3((across + random.Range(-0.08F, 0.08F)) * HalfWidth(-edge.z), 0, -0.4F);
        const float turn = random.Range(-20, 20);
        const int variant = random.IntExclusive(0, kSpectatorCount);
        // From afar a third of them are enough to fill the stands.
        const Detail detail = ++seat % 3 ? Detail::kUpToMiddle : Detail::kAlways;
        if (row < first || row >= end) continue;
        pen.At(spot).Turned(turn).Only(detail).OnBone(seat).Stamp(*Spectator(variant));
      }
    }
  }));
}

}  // namespace

MeshPtr SeenFromTheSand(const Mesh& whole) {
  auto seen = std::make_shared<Mesh>();
  std::vector<uint32_t> renumbered(whole.vertices.size(), UINT32_MAX);
  for (size_t level = 0; level < kLodCount; ++level) {
    const std::vector<uint32_t>& from = whole.indices[level];
    for (size_t i = 0; i + 2 < from.size(); i += 3) {
      const std::array corners{from[i], from[i + 1], from[i + 2]};
      const auto at = [&](uint32_t corner) { return whole.vertices[corner].position; };
      if (!FacesTheSand(at(corners[0]), at(corners[1]), at(corners[2]))) continue;
      for (const uint32_t corner : corners) {
        if (renumbered[corner] == UINT32_MAX) {
          renumbered[corner] = uint32_t(seen->vertices.size());
          seen->vertices.push_back(whole.vertices[corner]);
          seen->bounds.Include(at(corner));
        }
        seen->indices[level].push_back(renumbered[corner]);
      }
    }
  }
  seen->Trim();
  return seen;
}

Site BayAt(const Site& centre, int bay) {
  return centre.Turned(kBayAngle * float(bay)).At({0, 0, kWallRadius}, 180);
}

void Build(const Site& centre) {
  Sand(centre);
  ArenaFacade(centre, kOuterRadius);
  for (int i = 0; i < kBays; ++i) {
    const Site bay = BayAt(centre, i);
    const bool tunnel = i == kEastTunnel || i == kWestTunnel;
    const bool cell = i == kEastCell || i == kWestCell;
    const bool open = tunnel || cell || i == kEntrance;
    Podium(bay, open);
    Stands(bay);
    Sail(bay, i % 2 ? kLinen : kWallRed);
    if (open) Vault(bay, cell ? 3.6F : kStandsDepth + 0.35F, i != kEntrance);
    if (tunnel)
      Archway(bay.At({0, 0, -kInnerGateDepth}), {kGateSize.x + 0.7F, kStandsFloor - 0.15F, 0.3F}, kGateSize,
              kStone);
    if (i % 6 == 3) Spoils(bay, i / 6);
    if (!open && i != 0 && i % 2 == 0) Banner(bay.Draw().At({0, kWallHeight - 0.15F, 0}), {1.3F, 2.2F});
  }
  Tribune(BayAt(centre, 0));
}

// Each bay's rows come in a few parts, so that those above or below the picture are left out whole.
void SeatCrowd(Object& crowd) {
  constexpr int kRowsAPart = 2;
  constexpr int kVariants = 3;
  std::array<std::array<MeshPtr, kRows / kRowsAPart>, kVariants> meshes;
  for (int variant = 0; variant < kVariants; ++variant) {
    for (int part = 0; part < kRows / kRowsAPart; ++part) {
      meshes[size_t(variant)][size_t(part)] = CrowdMesh(variant, part * kRowsAPart, (part + 1) * kRowsAPart);
    }
  }
  const Site centre(crowd);
  for (int bay = 1; bay < kBays; ++bay) {
    const Site seats = BayAt(centre, bay);
    for (const MeshPtr& rows : meshes[size_t(bay % kVariants)])
      seats.Child("Spectators").Add<MeshRenderer>(rows, DrawAs::kCrowd).castsShadow = false;
  }
}

}  // namespace lanista::art::amphitheatre
