/*
 * Gathers texts the game shows and holds them against the phrasebook, then checks the phrasebook
 * itself and the writing of numbers, units and key names by language. The texts come from two
 * sources: literals marked _t, found by a small scanner over the source folder, and captions of
 * the translators in running games. The later tests start a game in a language and mostly call the
 * formatting functions directly.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/paths.h"
#include "engine/ui/label.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"
#include "foundation/text/translator.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

// Reads the literal that opens at `at`, and leaves `at` just past it.
std::string ReadLiteral(const std::string& code, size_t& at) {
  const char quote = code[at++];
  std::string text;
  // Stops at the end of the line too, so an unclosed quote cannot swallow the rest of the file.
  for (; at < code.size() && code[at] != quote && code[at] != '\n'; ++at) {
    // Takes the character after a backslash as it is, except that n becomes a line break: \" gives
    // a plain quote mark.
    const bool escaped = code[at] == '\\';
    at += escaped ? 1 : 0;
    text += escaped && code[at] == 'n' ? '\n' : code[at];
  }
  ++at;
  return text;
}

// Every "..."_t of one source file. Literals that stand side by side are one text.
void CollectMarkedTexts(const std::string& code, std::set<std::string>& texts) {
  // Grows over literals parted by blanks or line comments: "Game " "saved"_t is stored as Game
  // saved. Other code between them empties it.
  std::string joined;
  for (size_t at = 0; at < code.size();) {
    if (code[at] == '"') {
      joined += ReadLiteral(code, at);
      if (code.compare(at, 2, "_t") == 0 && !joined.empty()) texts.insert(joined);
    } else if (code.compare(at, 2, "//") == 0) {
      // For a comment on a last line without a line break, find returns npos, which is past the
      // size and ends the loop.
      at = code.find('\n', at);
    } else if (code.compare(at, 3, "'\"'") == 0) {
      // Steps over a quote mark written as a character, which would otherwise open a literal.
      at += 3;
    } else if (!std::isspace(static_cast<unsigned char>(code[at++]))) {
      // The condition has already moved past the character, blank or not. The _ of _t lands here,
      // so a stored text is not joined to the next.
      joined.clear();
    }
  }
}

std::set<std::string> TextsOfTheRules() {
  std::set<std::string> texts;
  for (const auto& file : std::filesystem::recursive_directory_iterator(AssetPath("text/../../src"))) {
    if (!file.is_regular_file()) continue;
    std::ostringstream code;
    code << std::ifstream(file.path()).rdbuf();
    CollectMarkedTexts(code.str(), texts);
  }
  return texts;
}

void CollectCaptions(const World& world, std::set<std::string>& texts) {
  for (const TxtTranslator* caption : world.Root().GetInChildren<TxtTranslator>())
    texts.insert(caption->English());
}

TEST(Texts, AllThatTheGameShowsAreTranslated) {
  std::set<std::string> texts = TextsOfTheRules();
  // Fails early if the sources were not read or their escaped quotes came out wrong, since missing
  // texts would go unnoticed below.
  ASSERT_TRUE(texts.contains("Press \"E\" to open the chest"));
  CollectCaptions(Driver().GetWorld(), texts);
  CollectCaptions(Game().GetWorld(), texts);
  ASSERT_TRUE(texts.contains("Game saved"));

  for (const std::string& text : texts) {
    EXPECT_TRUE(Phrasebook::OfGame().Entries().contains(text)) << "Not translated: " << text;
  }
}

TEST(Texts, EveryTranslationHasItsGlyphsAndItsBlanks) {
  Fonts fonts;
  for (const auto& [english, translations] : Phrasebook::OfGame().Entries()) {
    std::string all = english;
    for (const std::string& translation : translations) {
      all += translation;
      for (const char* blank : {"{0}", "{1}", "{2}", "{3}"}) {
        // A blank must be in both texts or in neither; its place is free, as languages order words
        // differently.
        EXPECT_EQ(translation.find(blank) == std::string::npos, english.find(blank) == std::string::npos)
            << translation;
      }
    }
    for (const char32_t character : DecodeUtf8(all)) {
      EXPECT_TRUE(character == '\n' || fonts.HasGlyph(character))
          << EncodeUtf8({&character, 1}) << " in " << english;
    }
  }
}

TEST(Texts, ABookWithAnEntryShortOfALanguageIsRefusedByFileAndLine) {
  // The first entry has seven translations where eight are needed; the second leaves the fourth,
  // Polish, empty.
  const struct {
    const char* entry;
    const char* problem;
  } kCases[] = {
      {R"("Bed" = ["Bett", "Cama", "Lit", "Łóżko", "床", "Кровать", "Cama"])",
       "a.toml:2: expected eight translations"},
      {R"("Bed" = ["Bett", "Cama", "Lit", "", "床", "Кровать", "Cama", "Yatak"])",
       "a.toml:2: the polish text is empty"},
  };
  for (const auto& test : kCases) {
    const ScratchFolder folder;
    constexpr const char* kSound =
        R"("Chest" = ["Truhe", "Cofre", "Coffre", "Skrzynia", "箱子", "Сундук", "Baú", "Sandık"])";
    folder.Write("a.toml", std::string(kSound) + "\n" + test.entry + "\n");
    EXPECT_THAT([&] { const Phrasebook book(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(test.problem)));
  }
}

TEST(Texts, FollowTheStoredLanguage) {
  Game game({}, "turkish");
  EXPECT_EQ(Tr("Game saved"_t), "Oyun kaydedildi");
  // Filled-in text is not searched again: {0} becomes {1} and stays so, though the original {1}
  // becomes b. The blank {7} has no value and is left standing.
  EXPECT_EQ(Tr({"{1} of {0}, {7}"}, {"{1}", "b"}), "b of {1}, {7}");
}

TEST(Texts, WriteTheDecimalMarkAndThePercentSignAsTheLanguageDoes) {
  struct Case {
    const char* language;
    const char* decimal;
    const char* halfAndFifty;
  };
  for (const Case& test : {Case{"english", "-0.25", "50.5%"},
                           {"german", "-0,25", "50,5\u00a0%"},
                           {"chinese", "-0.25", "50.5%"},
                           {"turkish", "-0,25", "%50,5"}}) {
    Game game({}, test.language);
    EXPECT_EQ(Decimal("-0.25"), test.decimal) << test.language;
    EXPECT_EQ(Decimal("1250"), "1250") << test.language;
    EXPECT_EQ(Percent("50.5"), test.halfAndFifty) << test.language;
  }
}

TEST(Texts, CountDaysAndWriteUnitsInTheLanguage) {
  struct Case {
    const char* language;
    const char* oneDay;
    const char* fourDays;
    const char* weight;
    const char* volume;
  };
  for (const Case& test : {Case{"english", "1 day", "4 days", "2.5 kg", "3 L"},
                           {"german", "1 Tag", "4 Tage", "2,5 kg", "3 l"},
                           {"russian", "1 день", "4 дн.", "2,5 кг", "3 л"}}) {
    Game game({}, test.language);
    EXPECT_EQ(Days(1), test.oneDay);
    EXPECT_EQ(Days(4), test.fourDays);
    EXPECT_EQ(Kilograms("2.5"), test.weight);
    EXPECT_EQ(Litres("3"), test.volume);
  }
}

TEST(Texts, NameKeysAsTheLanguageDoesAndLeaveLettersAsPrinted) {
  struct Case {
    const char* language;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
  };
  // English words that must have gone are listed per language; Esc is missing from the German list
  // because German uses it too.
  const Case cases[] = {
      {"english", {"Space", "Shift", "Esc", "W A S D", "T"}, {}},
      {"german", {"Leertaste", "Umschalt", "Esc", "W A S D", "T"}, {"Space", "Shift"}},
      {"french", {"Espace", "Maj", "Échap", "W A S D", "T"}, {"Space", "Shift", "Esc"}},
  };
  for (const Case& test : cases) {
    Game game({}, test.language);
    std::set<std::string> lettering;
    game.Step();
    for (const Label* label : game.GetWorld().Root().GetInChildren<Label>()) {
      if (label->Owner().IsShown()) lettering.insert(label->Text());
    }
    for (const std::string& text : test.shown)
      EXPECT_TRUE(lettering.contains(text)) << test.language << ": " << text;
    for (const std::string& text : test.notShown)
      EXPECT_FALSE(lettering.contains(text)) << test.language << ": " << text;
  }
}

}  // namespace
}  // namespace lanista
