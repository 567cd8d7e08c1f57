/*
 * Walks one game per language through a chain of panels and compares the numbers written there
 * with fixed forms. Values with fractions are planted first, then a table pairs a script with a
 * way to read a widget and the text expected. The rows run in order within the same game, so a row
 * may rely on the panel that an earlier one opened.
 */
#include <functional>

#include <gtest/gtest.h>

#include "arena/expeditions/monk.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "estate/family/mother_in_law.h"
#include "estate/farm/cow.h"
#include "estate/ship/ship_panel.h"
#include "foundation/keys.h"
#include "gladiators/care/mediscus_panel.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "support/game.h"

namespace lanista {
namespace {

// The gauges, cards and rows that write a number in one form whatever the language, read in languages whose
// own forms differ: "57 %" and "2,5" in German, "кг" in Russian.
TEST(NumberForms, ReadAlikeInEveryLanguageButForTheWordsOfDaysAndHours) {
  // Two texts vary by language; the other number forms are the same in the three games.
  struct Language {
    const char* name;
    const char* fourDays;
    const char* twoHours;
  };
  for (const Language& language : {Language{"english", "4 day", "2 hour"},
                                   {"german", "4 Tag", "2 stunde"},
                                   {"russian", "4 день", "2 час"}}) {
    Game game({}, language.name);
    game.Do("lategame\nset fishlevel float 2\nset fishexp float 45.5");
    game.store.Set(keys::kTournamentNumber, 1);
    game.display.resolutions = {{1920, 1080}, {800, 500}};
    Gladiator& man = *GladiatorManager::Instance->Active().front();
    man.gladiatorStats->gladiatorExp = 12.5F;
    // Health is shown without its fraction, 57.4 as %57, while experience keeps it, 12.5 as %12.5.
    man.gladiatorStats->currentHealth = 57.4F;

    struct Form {
      const char* script;
      std::function<std::string()> shown;
      std::string expected;
    };
    // Returns a reader and not the text, because the widget has its value only after the row's
    // script has run. The game is held by reference and must outlive the table.
    const auto text = [&game](const char* widget) { return [&game, widget] { return game.Text(widget); }; };
    // Reordering the rows changes what they test: the health text is empty until the next row
    // chooses a man, and the empty script reads a second label of the fishing panel left open.
    const Form forms[] = {
        {"press timepanel\nslide timerSlider 1", text("timerTxt"), "1 hours"},
        {"press escape\ngoto mediscus\npress interact",
         [] { return MediscusPanel::Instance->healthTxt->Text(); }, ""},
        {"click SelectMediscus1", [] { return MediscusPanel::Instance->healthTxt->Text(); }, "%57"},
        {"press escape\ngoto Gladiator1\npress interact\nclick StatsButton", text("gladiatorExpTxt"),
         "%12.5"},
        {"click TrainButton\nslide trainingTimeSlider 2", text("trainingHourtxt"), language.twoHours},
        {"press escape\ngoto cow",
         [&game] {
           // The milk grows, but not by a tenth in one frame.
           for (Cow* animal : game.GetWorld().Root().GetInChildren<Cow>()) animal->milk = 2.5F;
           game.Step();
           return game.Text("milkPercent");
         },
         "%2.5"},
        {"goto motherinlaw\npress interact", [] { return MotherInLaw::Instance->percentTxt->Text(); }, "0kg"},
        {"press escape\ngoto shipofficer\npress interact",
         [] { return ShipPanel::Instance->totalCapacityTxt->Text(); }, "0/0KG"},
        {"press escape\ngoto dungeon\npress interact\nclick DungeonRow1",
         [] { return Monk::Instance->selectGladiatorNameTxt->Text(); }, "-" + man.gladiatorName + "-"},
        {"press escape\ngoto warsign\npress interact", text("tournamentDayTxt"), language.fourDays},
        {"click SignBoardClose\ngoto fishingrod\nkey E", text("fishingLvltxt"), "lvl:2"},
        {"", text("fishingStatsSliderValue"), "%45.5"},
        {"press escape", [&game] { return game.Get<Dropdown>("resolutionDropdown").Options().front(); },
         "1920 X 1080"},
    };
    for (const Form& form : forms) {
      game.Do(form.script);
      EXPECT_EQ(form.shown(), form.expected) << language.name << ", after: " << form.script;
    }
  }
}

}  // namespace
}  // namespace lanista
