/*
 * Opens a recruited gladiator's page and compares its gear hint, word for word, with a table of
 * English and German sentences. The language is given when a Game is built, so the table is gone
 * through twice, each time in a new game.
 */
#include <gtest/gtest.h>

#include "support/game.h"
#include "support/gladiators.h"

namespace lanista {
namespace {

struct Case {
  GladiatorType type;
  const char* english;
  const char* german;
};

// The sentences are matched whole, so a hint reworded in the game has to be reworded here too.
constexpr Case kCases[] = {
    {GladiatorType::Slave, "A slave carries only a sword. At level 3 he chooses how to fight.",
     "Ein Sklave führt nur ein Schwert. Ab Stufe 3 wählt er seine Kampfart."},
    {GladiatorType::Dimachaerus, "A Dimachaerus fights with a dagger in each hand.",
     "Ein Dimachaerus kämpft mit einem Dolch in jeder Hand."},
    {GladiatorType::Retiarius, "A Retiarius fights with a spear and a net.",
     "Ein Retiarius kämpft mit Speer und Netz."},
    {GladiatorType::Murmillo, "A Murmillo fights with a sword and a shield.",
     "Ein Murmillo kämpft mit Schwert und Schild."},
    {GladiatorType::Hoplomachus, "A Hoplomachus fights with a spear and a shield.",
     "Ein Hoplomachus kämpft mit Speer und Schild."},
    {GladiatorType::Gallus, "A Gallus fights with an axe or a spear, and carries no shield.",
     "Ein Gallus kämpft mit Axt oder Speer und trägt keinen Schild."},
};

// The gear page tells what the open man's hands may hold, by his type, and follows a type just chosen.
TEST(GladiatorPages, TheGearHintIsTrueForEachType) {
  for (const bool german : {false, true}) {
    Game game({}, german ? "german" : "english");
    Gladiator& man = RecruitGladiator();
    game.Do("goto " + man.Owner().Name() + "\npress interact\nwait 0.2");
    for (const Case& fighter : kCases) {
      // The type is written straight into the man while his page stays open, and nothing reopens
      // it between rows. A single step must be enough for the hint to change.
      man.gladiatorEnum = fighter.type;
      game.Step();
      EXPECT_EQ(game.Text("gearHint"), german ? fighter.german : fighter.english);
    }
  }
}

}  // namespace
}  // namespace lanista
