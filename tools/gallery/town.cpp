/*
 * Lists the town's exhibits: the same town seen from many fixed cameras, and once more at each of
 * three hours of the day. BuildLitTown does the shared work and reads the world's lighting to
 * decide on the lamps, so the light must be set before it runs. Each view gives a name, where the
 * camera stands and what it looks at.
 */
#include "scenes/estate/places/town.h"

#include "art/town/daylight.h"
#include "exhibit.h"

namespace lanista::gallery {
namespace {

constexpr float kEye = 1.7F;

scenes::Town BuildLitTown(World& world) {
  scenes::Town town = scenes::BuildTown(world);
  // Decided once, while building: changing the lighting afterwards doesn't switch these lamps. A
  // lampStrength of exactly 0.5 counts as off.
  for (Object* light : town.nightLights) light->SetActive(LightingOf(world).lampStrength > 0.5F);
  return town;
}

void BuildEmptyTown(World& world) { BuildLitTown(world); }
void BuildTownWithCrowd(World& world) { BuildLitTown(world).arena.crowd->Show(); }

const Wing kTown([](Exhibits& all) {
  all.push_back({.name = "town-forum",
                 .build = BuildEmptyTown,
                 .views = {{"east", {-12, kEye, -45}, {0, 2.5F, -44}},
                           {"north", {-2, kEye, -55}, {2, 3.5F, -35}},
                           {"temple", {6, kEye, -41}, {-4, 3.5F, -59}},
                           {"west", {14, kEye, -48}, {-10, 2.5F, -43}},
                           {"food", {-7, kEye, -42.5F}, {-7.3F, 1.4F, -37}},
                           {"goods", {9, kEye, -43.5F}, {10, 1.4F, -37}},
                           {"arms", {12, kEye, -46.5F}, {17, 1.4F, -48}},
                           {"alchemist", {-4, kEye, -50}, {-8, 1.6F, -55}}}});
  // The one exhibit here whose build shows the crowd.
  all.push_back({.name = "town-arena",
                 .build = BuildTownWithCrowd,
                 .views = {{"spectator", {0, 3.4F, -10.2F}, {0, 1.7F, 0}},
                           {"sand", {-5, kEye, -4}, {12, 3.5F, 5}},
                           {"gate", {10, kEye, -2}, {16, 2, 0}},
                           {"front", {0, kEye, -31.5F}, {0, 4, -23}},
                           {"sign", {-4, kEye, -29.5F}, {-7, 2, -24}},
                           {"street", {22, kEye, -26.5F}, {12, 4, -20}}}});
  all.push_back({.name = "town-harbour",
                 .build = BuildEmptyTown,
                 .views = {{"arch", {7, kEye, -57}, {8, 3, -80}},
                           {"quay", {5, kEye, -75}, {12, 1.5F, -90}},
                           {"pier", {8, kEye, -97}, {6, 3, -75}},
                           {"bay", {8, kEye, -92}, {-10, 2, -115}}}});
  all.push_back({.name = "town-outskirts",
                 .build = BuildEmptyTown,
                 .views = {{"crypt", {-25, kEye, -17}, {-36, 2.6F, -12}},
                           {"gate", {27, kEye, -56}, {49, 4, -56}},
                           {"whole", {46, kEye, -56}, {0, 2, -45}},
                           {"air", {50, 70, -135}, {-8, 0, -40}}}});
  for (int hour : {6, 13, 19}) {
    // Named town-hour-6, town-hour-13 and town-hour-19. They share the camera of the forum's
    // "north" view, so the pictures can be compared with it.
    all.push_back({.name = "town-hour-" + std::to_string(hour),
                   .build =
                       [hour](World& world) {
                         // Must come before BuildLitTown, which reads lampStrength. It replaces
                         // the whole lighting, so a night chosen in Settings has no effect on
                         // these.
                         LightingOf(world) = art::LightingAt(float(hour));
                         BuildLitTown(world);
                       },
                   .views = {{"forum", {-2, kEye, -55}, {2, 3.5F, -35}}}});
  }
});

}  // namespace
}  // namespace lanista::gallery
