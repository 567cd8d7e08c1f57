/*
 * Runs the main menu up to the loading of the estate scene. Continue opens the gate and loads the
 * estate, while a new game opens the gate and then the war sign, where the player picks an emblem
 * and a name before GameStartButton loads the same scene. What has been chosen lives in the store,
 * and how far the menu has opened is read back from the animators' "open" flags, so the order in
 * which the coroutines set those flags decides which buttons respond.
 */
#include "foundation/menu/menu_panel.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene_director.h"
#include "engine/kits/loading_screen.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"
#include "foundation/settings/settings_menu.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

constexpr int kEstateScene = 1;
// HasGame only asks whether the stored value is above 0.
constexpr int kGameStarted = 50;

}  // namespace

void MenuPanel::OnFirstFrame() {
  if (!HasGame() && Store().Get(keys::kLanguage).empty()) LanguageBTN(Language::kEnglish);
  if (Store().OpenTrouble() != DiskTrouble::kNone) ShowSaveTrouble();
}

void MenuPanel::ShowSaveTrouble() {
  saveTroubleFileTxt->SetText(Store().Path());
  switch (Store().OpenTrouble()) {
    case DiskTrouble::kReadOnly:
      saveTroubleReasonTxt->SetText(Tr("The file or its folder is read-only."_t));
      break;
    case DiskTrouble::kNoSpace:
      saveTroubleReasonTxt->SetText(Tr("There is no space left on the disk."_t));
      break;
    default:
      saveTroubleReasonTxt->SetText(Tr("The file or its folder cannot be read."_t));
  }
  saveTroublePanel->Show();
}

// Reads the store each frame, so the buttons follow a new game or a change of language without
// being told. When no known language is stored, the language buttons keep their last state.
void MenuPanel::OnFrame() {
  continueButton->SetInteractable(HasGame());
  const std::optional<Language> chosen = StoredLanguage(Store());
  if (!chosen) return;
  for (size_t i = 0; i < languageBtn.size(); ++i) {
    languageBtn[i].SetChosen(Language(i) == chosen);
    languageBtn[i].SetInteractable(Language(i) != chosen);
  }
}

void MenuPanel::LanguageBTN(Language language) {
  Store().Set(keys::kLanguage, kLanguageNames.at(size_t(language)));
}

void MenuPanel::ContinueButton() {
  if (!IsGateOpen()) StartRoutine(Continue());
}

void MenuPanel::StartGameButton() {
  if (IsGateOpen()) return;
  if (HasGame()) return areYouSurePanel->Show();
  StartRoutine(Game_StartAnimationn(Store().Get(keys::kLanguage)));
  Store().Set(keys::kGameStart, kGameStarted);
}

void MenuPanel::AreYouSureStart() {
  // Read before the wipe, which would take it too. The coroutine writes it back.
  const std::string language = Store().Get(keys::kLanguage);
  Store().DeleteAll();
  Store().Set(keys::kGameStart, kGameStarted);
  // Clears the mark of the old game's emblem, whose stored number went with the wipe.
  MarkIcon(0);
  areYouSurePanel->Hide();
  StartRoutine(Game_StartAnimationn(language));
}

void MenuPanel::CloseSurePanel() { areYouSurePanel->Hide(); }

void MenuPanel::SelectedIcon(int number) {
  Store().Set(keys::kSelectedIcon, number);
  MarkIcon(number);
}

void MenuPanel::MarkIcon(int number) {
  for (size_t i = 0; i < iconBtn.size(); ++i) {
    // Emblems count from 1 and the list from 0: number 3 marks index 2, and 0 matches nothing.
    const bool chosen = int(i) + 1 == number;
    iconBtn[i].SetInteractable(!chosen);
    iconSelected[i].SetActive(chosen);
  }
}

void MenuPanel::NextButton() {
  // The name step is never reached without an emblem: a stored number of 0 or less becomes the
  // first one.
  if (Store().Get(keys::kSelectedIcon) <= 0) SelectedIcon(1);
  ShowNameStep(true);
}

void MenuPanel::GameStartButton() {
  const std::string& name = ludusNameInputField->Text();
  Store().Set(keys::kLudusName, name.empty() ? "Ludus" : name);
  loadingScreenBar->LoadScene(kEstateScene);
}

void MenuPanel::BackGameButton() {
  // The sign opens half a second after the gate starts to, and closes first on the way back, so a
  // press during either movement is ignored.
  if (warSign->GetBool("open")) StartRoutine(Game_BackAnimation());
}

void MenuPanel::QuitGameButton() { Scenes().Quit(); }

Routine MenuPanel::Continue() {
  OpenGate();
  co_await Seconds(1.5F);
  settingsMenu->CloseOptionsPanel();
  loadingScreenBar->LoadScene(kEstateScene);
}

// The language is taken by value, so the coroutine has its own copy when the caller's string is
// gone.
Routine MenuPanel::Game_StartAnimationn(std::string language) {
  OpenGate();
  // These three outlive a wipe.
  Store().Set(keys::kVolume, settingsMenu->savedVolume);
  Store().Set(keys::kQuality, settingsMenu->savedquality);
  Store().Set(keys::kLanguage, language);
  co_await Seconds(0.5F);
  settingsMenu->CloseOptionsPanel();
  warSign->SetBool("open", true);
}

Routine MenuPanel::Game_BackAnimation() {
  warSign->SetBool("open", false);
  cam->SetBool("open", false);
  co_await Seconds(0.5F);
  SwingGate(false);
  co_await Seconds(0.5F);
  mainSource->PlayOneShot(doorShut);
  // Cleared last, because IsGateOpen reads this flag: Continue and Start stay blocked for the
  // whole second that the way back takes.
  buttonPanel->SetBool("open", false);
}

void MenuPanel::OpenGate() {
  settingsMenu->CloseOptionsPanel();
  SwingGate(true);
  cam->SetBool("open", true);
  buttonPanel->SetBool("open", true);
}

void MenuPanel::SwingGate(bool open) {
  // Plays for both directions. The sound of shutting follows later, from Game_BackAnimation.
  mainSource->PlayOneShot(doorOpen);
  cheerAnim->SetBool("open", open);
  for (Animator* leaf : door) leaf->SetBool("open", open);
}

void MenuPanel::ShowNameStep(bool name) {
  for (Object* ofEmblem : {iconsPanel.Get(), nextButton.Get(), backMenuButton.Get()})
    ofEmblem->SetActive(!name);
  for (Object* ofName : {ludusNamePanels.Get(), gameStartButton.Get(), backIconsButton.Get()})
    ofName->SetActive(name);
}

bool MenuPanel::HasGame() const { return Store().Get(keys::kGameStart) > 0; }

bool MenuPanel::IsGateOpen() const { return buttonPanel->GetBool("open"); }

}  // namespace lanista
