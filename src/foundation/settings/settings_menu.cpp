/*
 * Joins the options widgets to the display, the audio and the settings store. The first frame
 * applies the stored volume and quality; later frames only watch for the panel opening, which
 * refills the other widgets from the current state. The setters apply or store a change at once,
 * so there is no separate confirm step. Resolution and full screen go to the display alone, while
 * quality, volume and sensitivity are stored.
 */
#include "foundation/settings/settings_menu.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_director.h"
#include "engine/core/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/keys.h"
#include "foundation/text/text.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

struct QualityLevel {
  std::string_view stored;
  Text name;
};

// A row's position is both the display's quality number and the dropdown's index, while the store
// holds the word. Reordering rows therefore changes the numbers but not what a stored word means.
constexpr std::array<QualityLevel, DisplaySettings::kQualityLevels> kQualityLevels{{{"vlow", "Very low"_t},
                                                                                    {"low", "Low"_t},
                                                                                    {"medium", "Medium"_t},
                                                                                    {"high", "High"_t},
                                                                                    {"vhigh", "Very high"_t},
                                                                                    {"ultra", "Ultra"_t}}};

// "medium" gives 2. A name that matches no row gives 0, the lowest quality, so the result is
// always a valid index.
int QualityNamed(std::string_view stored) {
  const auto* level = std::find_if(kQualityLevels.begin(), kQualityLevels.end(),
                                   [stored](const QualityLevel& each) { return each.stored == stored; });
  return level == kQualityLevels.end() ? 0 : int(level - kQualityLevels.begin());
}

}  // namespace

void SettingsMenu::OnFirstFrame() {
  savedVolume = Store().Get(keys::kVolume);
  savedquality = Store().Get(keys::kQuality);
  volumeSlider->SetValueSilently(savedVolume);
  // Takes the volume back from the slider, so the slider must be set first.
  AudioOf(*this).SetMasterVolume(volumeSlider->Value());
  Display().quality = QualityNamed(savedquality);
}

void SettingsMenu::OnFrame() {
  const bool shown = optionsPanel->IsShown();
  // True only in the frame in which the panel turns from hidden to shown, so the lists are not
  // rebuilt while the player is using them.
  if (shown && !wasShown_) ShowSettings();
  // Escape closes the options from under the question.
  if (!shown) areyousurePanel->Hide();
  wasShown_ = shown;
}

// Afresh at each opening: the language, the window and a new game's sensitivity all change behind its back.
void SettingsMenu::ShowSettings() {
  ListResolutions();
  std::vector<std::string> names;
  for (const QualityLevel& level : kQualityLevels) names.emplace_back(Tr(level.name));
  qualityDropdown->SetOptions(std::move(names));
  qualityDropdown->SetValueSilently(Display().quality);
  fullScreenToggle->SetOnSilently(Display().fullScreen);
  // Asks whether the key exists instead of testing its value, so a stored 0 is shown as 0 and only
  // a missing one becomes 3.
  sensivitySlider->SetValueSilently(Store().Has(keys::kSensitivity) ? Store().Get(keys::kSensitivity)
                                                                    : kUsualSensitivity);
}

void SettingsMenu::ListResolutions() {
  // A view size still at its default means none was set, and the screen's own size is taken as the
  // current one.
  const Resolution current = Display().viewSize == Resolution{} ? Display().screen : Display().viewSize;
  resolutions_ = Display().resolutions;
  std::vector<std::string> names;
  int currentIndex = 0;
  for (const Resolution& resolution : resolutions_) {
    // The count of names so far is the row about to be added, which keeps rows and resolutions_ in
    // step. With no match the first row is selected.
    if (resolution == current) currentIndex = int(names.size());
    names.push_back(ScreenSize(Plain(resolution.width), Plain(resolution.height)));
  }
  resolutionDropdown->SetOptions(std::move(names));
  resolutionDropdown->SetValueSilently(currentIndex);
}

void SettingsMenu::SetResolution(int resolutionIndex) {
  // The index refers to the list of the latest opening; at() throws if it is out of range.
  Display().viewSize = resolutions_.at(size_t(resolutionIndex));
}

void SettingsMenu::SetQuality(int qualityIndex) {
  Display().quality = qualityIndex;
  savedquality = kQualityLevels.at(size_t(qualityIndex)).stored;
  Store().Set(keys::kQuality, savedquality);
}

void SettingsMenu::SetVolume(float volume) {
  AudioOf(*this).SetMasterVolume(volume);
  Store().Set(keys::kVolume, volume);
  savedVolume = volume;
}

void SettingsMenu::SetSensivity(float sens) { Store().Set(keys::kSensitivity, sens); }

void SettingsMenu::SetFullScreen(bool isFullscreen) { Display().fullScreen = isFullscreen; }

void SettingsMenu::OpenOptionsPanel() { optionsPanel->Show(); }

void SettingsMenu::CloseOptionsPanel() { optionsPanel->Hide(); }

// Goes through the player controller, unlike CloseOptionsPanel, which only hides the panel.
void SettingsMenu::CloseButton() { PlayerController::Instance->CloseOptionsPanel(); }

void SettingsMenu::MenuButton() { areyousurePanel->Show(); }

void SettingsMenu::NoBtn() { areyousurePanel->Hide(); }

void SettingsMenu::YesBtn() {
  // The time scale may have been changed while the options were open, so it is set to normal
  // before the scene changes.
  GetWorld().SetTimeScale(1);
  Scenes().Load("Menu");
}

}  // namespace lanista
