#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "foundation/text/language.h"

namespace lanista {

class Animator;
class AudioSource;
class Button;
class InputField;
class Label;
class LoadingScreen;
class SettingsMenu;

// The main menu: language, continue, and a new game's emblem and name. Its animators all have an "open".
class MenuPanel : public Component {
 public:
  void LanguageBTN(Language language);
  void ContinueButton();
  void StartGameButton();
  void AreYouSureStart();
  void CloseSurePanel();
  // From 1.
  void SelectedIcon(int number);
  void NextButton();
  void BackIconsButton() { ShowNameStep(false); }
  void GameStartButton();
  void BackGameButton();
  void QuitGameButton();

  void OnFirstFrame() override;
  void OnFrame() override;

  Wire<Button> continueButton{this, "continueButton"};
  WireList<Animator> door{this, "door"};
  Wire<Animator> cheerAnim{this, "cheerAnim"};
  Wire<Animator> buttonPanel{this, "buttonPanel"};
  Wire<Animator> cam{this, "cam"};
  Wire<Animator> warSign{this, "warSign"};
  WireList<Button> iconBtn{this, "iconBtn"};
  WireList<Object> iconSelected{this, "iconSelected"};
  Wire<Object> gameStartButton{this, "gameStartButton"};
  Wire<Object> nextButton{this, "nextButton"};
  SoundPtr doorOpen;
  SoundPtr doorShut;
  Wire<AudioSource> mainSource{this, "mainSource"};
  Wire<Object> iconsPanel{this, "iconsPanel"};
  Wire<Object> ludusNamePanels{this, "ludusNamePanels"};
  Wire<InputField> ludusNameInputField{this, "ludusNameInputField"};
  Wire<Object> backMenuButton{this, "backMenuButton"};
  Wire<Object> backIconsButton{this, "backIconsButton"};
  Wire<SettingsMenu> settingsMenu{this, "settingsMenu"};
  Wire<Object> areYouSurePanel{this, "areYouSurePanel"};
  Wire<LoadingScreen> loadingScreenBar{this, "loadingScreenBar"};
  // In the order of Language.
  WireList<Button> languageBtn{this, "languageBtn"};
  // Shown instead of the menu when the saved game cannot be opened.
  Wire<Object> saveTroublePanel{this, "saveTroublePanel"};
  Wire<Label> saveTroubleFileTxt{this, "saveTroubleFileTxt"};
  Wire<Label> saveTroubleReasonTxt{this, "saveTroubleReasonTxt"};

 private:
  Routine Continue();
  Routine Game_StartAnimationn(std::string language);
  Routine Game_BackAnimation();
  void OpenGate();
  void SwingGate(bool open);
  // Zero marks none.
  void MarkIcon(int number);
  void ShowNameStep(bool name);
  bool HasGame() const;
  void ShowSaveTrouble();
  // The buttons can still be pressed for the moment in which they slide away.
  bool IsGateOpen() const;
};

}  // namespace lanista
