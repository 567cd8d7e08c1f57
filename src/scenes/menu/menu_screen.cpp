/*
 * Lays out the widgets of the main menu and ties them to MenuPanel: the button board, the two
 * steps of a new game, options, the question before overwriting, the loading sheet and the notice
 * about an unreadable save. Each helper builds one part, stores the widgets in the panel's fields
 * and binds the buttons to its methods. Much of it starts hidden and waits for the panel to show
 * it. AddMenuScreen fixes the order, which matters for the settings menu.
 */
#include "scenes/menu/menu_screen.h"

#include "art/motion/graphs.h"
#include "art/pictures/ornaments.h"
#include "art/pictures/pictures.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "engine/kits/loading_screen.h"
#include "foundation/menu/menu_panel.h"
#include "foundation/settings/display.h"
#include "foundation/settings/settings_menu.h"
#include "scenes/common/fading.h"
#include "scenes/common/options_panel.h"

namespace lanista::scenes {
namespace {

using art::Call;
using art::Glyph;

// What the HUD's name label can hold.
constexpr int kLongestName = 16;

// The widget's name, and the language's name as its own speakers write it, so that a player can
// find it whatever language is showing.
struct LanguageChoice {
  const char* button;
  const char* ownName;
};

// The position in this list is cast to Language when the buttons are made, so the order has to
// match that enum. A missing entry would still compile and leave null names at the end.
constexpr std::array<LanguageChoice, kLanguageNames.size()> kLanguages{
    {{"LanguageEnglishBTN", "English"},
     {"LanguageGermanBTN", "Deutsch"},
     {"LanguageSpanishBTN", "Español"},
     {"LanguageFrenchBTN", "Français"},
     {"LanguagePolishBTN", "Polski"},
     {"LanguageChineseBTN", "中文"},
     {"LanguageRussianBTN", "Русский"},
     {"LanguagePortugueseBTN", "Português"},
     {"LanguageTurkishBTN", "Türkçe"}}};

void AddTitle(const art::Pane& column) {
  const art::Box title = column.Row(6).Content(anchor::kCenter);
  title.Picture(art::LaurelSprig(false), {44, 22});
  title.Title(art::Verbatim("LANISTA")).TextSize(40).Colored(art::theme::kAccent);
  title.Picture(art::LaurelSprig(true), {44, 22});
  column.Text("Master of a gladiator school").Centered();
}

// Needs `menu.settingsMenu` to be set already, because the Options button is bound to the object
// behind it.
void AddMainButtons(MenuPanel& menu, const art::Pane& screen) {
  const art::Box board = screen.Column()
                             .Named("buttonPanel")
                             .Filled(art::theme::kPlate)
                             .Pad(16)
                             .Width(316)
                             .At(anchor::kLeft, {20, 0});
  AddTitle(board);
  board.Rule();
  menu.continueButton =
      board.Primary("Continue", Call<&MenuPanel::ContinueButton>(menu), Glyph::kPlay).Height(44);
  board.Primary("New game", Call<&MenuPanel::StartGameButton>(menu), Glyph::kSwords).Height(44);
  const art::Box lesser = board.Columns();
  lesser.Secondary("Options", Call<&SettingsMenu::OpenOptionsPanel>(*menu.settingsMenu), Glyph::kGear);
  lesser.Secondary("Quit", Call<&MenuPanel::QuitGameButton>(menu), Glyph::kExit);
  board.Rule();

  const art::Box languages = board.Grid(3);
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const auto choose = Call<&MenuPanel::LanguageBTN>(menu, Language(i));
    // Added in list order, so a button's index here is also its language's number.
    menu.languageBtn.Add(languages.Secondary(art::Verbatim(kLanguages[i].ownName), choose)
                             .Named(kLanguages[i].button)
                             .Pad(4)
                             .MinSize(0, 36));
  }

  // The value counts how far the board is gone, so "open" takes it away. At 0 it is fully visible
  // and in place; at 0.5 it is half faded and 60 to the left; at 1 it is invisible and 120 to the
  // left.
  menu.buttonPanel = board.Owner().AddChild().Add<Animator>(art::FadeGraph("open", 0.35F));
  menu.buttonPanel->OnValue([board](float gone) {
    board->SetOpacity(1 - gone);
    board.Owner().SetLocalPosition({-120 * gone, 0, 0});
  });
}

// Both steps live in one window, and only the emblem step is visible at first. Back and Next
// belong to it, while the second Back and Begin are hidden along with the naming step. When the
// step changes, the panels and the buttons have to be switched together.
void AddNewGameSteps(MenuPanel& menu, const art::Pane& screen) {
  const art::Window window = art::AddWindow(screen, "Your school", {}, 560);
  window.frame.Named("warSign").At(anchor::kTop, {0, 24});
  menu.warSign = AddFading(window.frame, {0, -160}, 0.5F, "open");

  const art::Box emblems = window.body.Column().Height(116);
  menu.iconsPanel = emblems;
  emblems.Heading("Choose an emblem").Centered();
  const art::Box choices = emblems.Columns(6);
  // Emblems count from 1 but the lists from 0: emblem 3 has its button and its mark at index 2.
  // The two lists are filled in the same pass and so stay in step.
  for (int number = 1; number <= art::kEmblemCount; ++number) {
    const art::Choice choice = art::AddChoice(choices, Call<&MenuPanel::SelectedIcon>(menu, number));
    choice.button.Named("SelectedIcon" + Plain(number)).Icon(art::Emblem(number), 64);
    menu.iconBtn.Add(choice.button);
    menu.iconSelected.Add(choice.mark);
  }

  // As high as the emblem step, so the window keeps its size when one replaces the other.
  const art::Box naming = window.body.Column(18).Height(116).Hidden();
  menu.ludusNamePanels = naming;
  naming.Heading("Give it a name").Centered();
  menu.ludusNameInputField = naming.Field(art::Verbatim("Ludus"), kLongestName).Size(320, 44);
  // Submitting the field does the same as pressing Begin; the text handed over is not used here.
  menu.ludusNameInputField->onSubmit = [&menu](const std::string&) { menu.GameStartButton(); };

  const art::Box actions = window.body.Actions();
  menu.backMenuButton = actions.Secondary("Back", Call<&MenuPanel::BackGameButton>(menu), Glyph::kLeft);
  menu.backIconsButton =
      actions.Secondary("Back", Call<&MenuPanel::BackIconsButton>(menu), Glyph::kLeft).Hidden();
  menu.nextButton = actions.Primary("Next", Call<&MenuPanel::NextButton>(menu), Glyph::kRight);
  menu.gameStartButton =
      actions.Primary("Begin", Call<&MenuPanel::GameStartButton>(menu), Glyph::kPlay).Hidden();
}

// The sheet starts hidden. The LoadingScreen sits on the sheet itself and gets the gauge as its
// bar.
LoadingScreen& AddLoadingScreen(const art::Pane& screen) {
  const art::Box sheet = screen.Sheet().Filled({.color = Rgb(0x4A1A14), .bottom = art::theme::kInk}).Hidden();
  const art::Box column = sheet.Column(12).Width(380).At(anchor::kCenter);
  column.Icon(art::Emblem(1), 120);
  AddTitle(column);
  LoadingScreen& loading = sheet.Owner().Add<LoadingScreen>();
  loading.bar = column.Gauge();
  const art::Box status = column.Actions();
  status.Icon(Glyph::kSun).Owner().Add<RotateBar>().speed = 180;
  status.Note("Loading...");
  // The pixels are asked for and dropped: the entry is there for the work the call causes, not for
  // its result.
  loading.preparations = {[] { art::SeaMap().Pixels(); }};
  return loading;
}

// Over everything, for a saved game that could not be opened: which file, why, and a way out.
void AddSaveTrouble(MenuPanel& menu, const art::Pane& screen) {
  const art::Box scrim = art::AddScrim(screen).Named("saveTroublePanel").Hidden();
  menu.saveTroublePanel = scrim;
  const art::Window window = art::AddWindow(scrim, "The saved game cannot be opened", {}, 540);
  menu.saveTroubleFileTxt = window.body.Text(art::Verbatim("")).Centered().Colored(art::theme::kAccent);
  menu.saveTroubleReasonTxt = window.body.Text(art::Verbatim("")).Centered();
  window.body.Text("Nothing has been changed. Quit, set it right and start the game again.").Centered();
  window.body.Actions().Primary("Quit", Call<&MenuPanel::QuitGameButton>(menu), Glyph::kExit);
}

}  // namespace

void AddMenuScreen(MenuPanel& menu, const art::Pane& screen) {
  // Sits on the same object as the menu panel and must come first: AddMainButtons reads it through
  // the panel.
  SettingsMenu& settings = menu.Owner().Add<SettingsMenu>();
  menu.settingsMenu = settings;
  AddMainButtons(menu, screen);
  AddNewGameSteps(menu, screen);
  // The scrim is made here and hidden, then handed to AddOptions as the place to build in. Closing
  // goes through the same SettingsMenu that the Options button opens.
  const art::Box options = art::AddScrim(screen).Hidden();
  AddOptions(settings, options, screen, Call<&SettingsMenu::CloseOptionsPanel>(settings));
  menu.areYouSurePanel =
      AddQuestion(screen, "A new game erases the one you have saved.",
                  Call<&MenuPanel::AreYouSureStart>(menu), Call<&MenuPanel::CloseSurePanel>(menu));
  menu.loadingScreenBar = AddLoadingScreen(screen);
  // Comes after the other parts because it has to lie above them.
  AddSaveTrouble(menu, screen);
}

}  // namespace lanista::scenes
