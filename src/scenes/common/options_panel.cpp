/*
 * Builds the options window and the yes-or-no dialog. AddOptions stores its controls in fields of
 * SettingsMenu, then sends their changes to the menu's setters through callbacks that hold it by
 * reference, so the menu has to outlive the controls. AddQuestion returns the scrim that holds the
 * dialog, so showing or hiding that one box is enough.
 */
#include "scenes/common/options_panel.h"

#include "art/pictures/ornaments.h"
#include "art/ui/blocks.h"
#include "foundation/settings/display.h"
#include "foundation/settings/settings_menu.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

constexpr float kQuietestVolume = -60;
constexpr float kControlWidth = 210;

// The caption takes the spare width, so a control that the caller adds to the returned row lands
// at its far end.
art::Box AddSetting(const art::Pane& column, Glyph glyph, const art::Caption& caption) {
  const art::Box row = column.Row();
  row.Icon(glyph);
  row.Text(caption).Grow();
  return row;
}

}  // namespace

art::Box AddOptions(SettingsMenu& settings, const art::Pane& panel, const art::Pane& overlay,
                    art::Handler close) {
  settings.Owner().Add<CursorChanger>(art::PointerImage());
  settings.optionsPanel = panel;
  const art::Window window = art::AddWindow(panel, "Options", std::move(close), 480);

  const art::Box picture = window.body.Card();
  settings.resolutionDropdown =
      AddSetting(picture, Glyph::kCamera, "Resolution").Select().Width(kControlWidth);
  settings.qualityDropdown = AddSetting(picture, Glyph::kStar, "Quality").Select().Width(kControlWidth);
  settings.fullScreenToggle = picture.Check("Full screen");

  const art::Box feel = window.body.Card();
  // Runs from kQuietestVolume up to 0 and hands SetVolume that number as it is, not a share
  // between 0 and 1.
  settings.volumeSlider =
      AddSetting(feel, Glyph::kSpeaker, "Volume").Slide(kQuietestVolume, 0, false).Width(kControlWidth);
  settings.sensivitySlider =
      AddSetting(feel, Glyph::kEye, "Look sensitivity").Slide(0.5F, 10, false).Width(kControlWidth);

  settings.resolutionDropdown->onChanged = [&settings](int index) { settings.SetResolution(index); };
  settings.qualityDropdown->onChanged = [&settings](int index) { settings.SetQuality(index); };
  settings.fullScreenToggle->onChanged = [&settings](bool on) { settings.SetFullScreen(on); };
  settings.volumeSlider->onChanged = [&settings](float volume) { settings.SetVolume(volume); };
  settings.sensivitySlider->onChanged = [&settings](float sens) { settings.SetSensivity(sens); };

  // Laid on the overlay instead of in the window, so the question isn't bound by the window's
  // layout.
  settings.areyousurePanel = AddQuestion(
      overlay, "Return to the main menu? Gladiators, animals and items go back to how they were last night.",
      art::Call<&SettingsMenu::YesBtn>(settings), art::Call<&SettingsMenu::NoBtn>(settings));
  return window.body;
}

art::Box AddQuestion(const art::Pane& screen, const art::Caption& question, art::Handler yes,
                     art::Handler no) {
  const art::Box scrim = art::AddScrim(screen).Hidden();
  // The close handler is empty, so the question is answered through Yes or No. Hiding the scrim
  // afterwards is left to those two handlers.
  const art::Window window = art::AddWindow(scrim, "Are you sure?", {}, 420);
  window.body.Text(question).Centered().Pad({8, 10});
  const art::Box answers = window.body.Actions();
  answers.Primary("Yes", std::move(yes), Glyph::kCheck);
  answers.Secondary("No", std::move(no), Glyph::kClose);
  return scrim;
}

}  // namespace lanista::scenes
