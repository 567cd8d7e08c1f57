#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/display_settings.h"

namespace lanista {

class Dropdown;
class Slider;
class Toggle;

// The options, in the menu and in the estate. It applies the stored ones as its scene starts.
class SettingsMenu : public Component {
 public:
  static constexpr float kUsualSensitivity = 3;

  void SetResolution(int resolutionIndex);
  void SetQuality(int qualityIndex);
  // In decibels.
  void SetVolume(float volume);
  void SetSensivity(float sens);
  void SetFullScreen(bool isFullscreen);
  void OpenOptionsPanel();
  void CloseOptionsPanel();
  void CloseButton();
  void MenuButton();
  void NoBtn();
  void YesBtn();

  void OnFirstFrame() override;
  void OnFrame() override;

  Wire<Dropdown> resolutionDropdown{this, "resolutionDropdown"};
  Wire<Dropdown> qualityDropdown{this, "qualityDropdown"};
  Wire<Slider> volumeSlider{this, "volumeSlider"};
  Wire<Slider> sensivitySlider{this, "sensivitySlider"};
  Wire<Toggle> fullScreenToggle{this, "fullScreenToggle"};
  Wire<Object> optionsPanel{this, "optionsPanel"};
  Wire<Object> areyousurePanel{this, "areyousurePanel"};
  // What a new game writes back after its wipe.
  std::string savedquality;
  float savedVolume = 0;

 private:
  void ShowSettings();
  void ListResolutions();

  std::vector<Resolution> resolutions_;
  bool wasShown_ = false;
};

}  // namespace lanista
