#pragma once

#include "art/town/site.h"

// The arena's building, centred on its site. Its inside is a ring of bays, numbered clockwise from +Z.
namespace lanista::art::amphitheatre {

constexpr int kBays = 24;
constexpr int kEastTunnel = 6;
constexpr int kEntrance = 12;
constexpr int kWestTunnel = 18;
constexpr int kEastCell = 2;
constexpr int kWestCell = 22;
constexpr float kWallRadius = 15.2F;
constexpr float kOuterRadius = 23;
constexpr Vec2 kGateSize{3, 3.2F};
// How far into a tunnel its second arch stands.
constexpr float kInnerGateDepth = 4;

void Build(const Site& centre);
// At the foot of a bay's wall, facing the sand.
Site BayAt(const Site& centre, int bay);
// Fills an object with cheering spectators.
void SeatCrowd(Object& crowd);
// The triangles of a mesh laid out as a bay is that some camera over the sand sees from the front, with only
// the corners that they use. The crowd is shown to no other camera.
MeshPtr SeenFromTheSand(const Mesh& bay);

}  // namespace lanista::art::amphitheatre
