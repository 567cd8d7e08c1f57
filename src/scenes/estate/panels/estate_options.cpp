/*
 * Adds the options panel, with its button back to the main menu, and the manager for the trailer
 * camera. Both functions add a manager to the estate and wire existing parts of the scene into it.
 */
#include "scenes/estate/panels/estate_options.h"

#include "engine/render/camera.h"
#include "foundation/settings/display.h"
#include "foundation/settings/settings_menu.h"
#include "foundation/settings/trailer_manager.h"
#include "gladiators/routine/gladiator_poop.h"
#include "player/panels/player_camera_controller.h"
#include "scenes/common/cameras.h"
#include "scenes/common/options_panel.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {

void AddEstateOptions(Estate& estate) {
  SettingsMenu& settings = estate.AddManager<SettingsMenu>();
  const art::Box body = AddOptions(settings, estate.Panel(estate.player.optionsPanel), estate.ui.overlay,
                                   art::Call<&SettingsMenu::CloseButton>(settings));
  body.Actions().Secondary("Main menu", art::Call<&SettingsMenu::MenuButton>(settings), art::Glyph::kExit);

  // Reaches the camera through PlayerCameraController::Instance, so under touch the player's
  // camera must exist by now.
  if (settings.Display().touch) PlayerCameraController::Instance->cam->Owner().Add<CameraQuality>();
}

void AddTrailerKeys(Estate& estate) {
  TrailerManager& trailer = estate.AddManager<TrailerManager>();
  trailer.trailerCamera = AddCutAwayCamera(estate.cast, {.from = {-60, 15, -62}, .at = {-22, 0, -30}});
  trailer.canvas = estate.ui.hud;
  // Takes the first one found, and front() needs the list to hold at least one, so the gladiators
  // have to be in the cast before this runs.
  trailer.gladiatorpoop = *estate.cast.GetInChildren<GladiatorPoop>().front();
}

}  // namespace lanista::scenes
