#include "scenes/estate/cast/player.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "player/look/player_ray.h"
#include "player/panels/player_camera_controller.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {

void AddPlayer(Estate& estate) {
  Object& body = estate.cast.AddChild("Player", estate.town.school.house.porch);
  Object& eyes = body.AddChild("PlayerCamera", {0, 1.65F, 0});

  PlayerCameraController& view = eyes.Add<PlayerCameraController>();
  view.cam = eyes.Add<Camera>();
  view.listener = eyes.Add<AudioListener>();
  view.firstPersonHud = estate.ui.firstPersonHud;
  eyes.Add<PlayerRay>().myCam = eyes;
}

}  // namespace lanista::scenes
