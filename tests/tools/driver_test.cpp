/*
 * Sends commands to a driver over an empty scene and compares its answers and complaints with the
 * expected text. The fixture is itself a UiStage, so a test adds objects or widgets to its own
 * world and then calls the driver's methods directly. Ask returns an answer as one line of JSON,
 * while ErrorOf turns a thrown DriveError into its message. The tests go from finding objects and
 * using the store to failing commands and the audit of what is on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/command.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/ui_stage.h"

namespace lanista {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test, public UiStage {
 protected:
  std::string Ask(std::string_view line) { return ToLine(Answer(line)); }
};

TEST_F(DriverTest, FindsThingsByTagNumberAndPath) {
  Object& cages = GetWorld().Root().AddChild("cages");
  // These have the tag but no name, while the one in the shed has the name but no tag, so both
  // ways of matching are tried.
  for (int i = 0; i < 3; ++i) cages.AddChild("", {float(i), 0.3F, 0}).SetTag("slave");
  cages.Children()[0]->Hide();
  GetWorld().Root().AddChild("shed").AddChild("slave", {9, 0, 0});
  // The one at x 0 is hidden, so the bare tag gives the first that is shown, at x 1.
  EXPECT_EQ(Ask("where slave"), R"({"ok":true,"shown":true,"position":[1.0,0.3,0.0]})");
  EXPECT_EQ(Get("slave#2").Position().x, 2);
  EXPECT_EQ(Get("shed/slave").Position().x, 9);
  EXPECT_EQ(Find("slave#4"), nullptr);
  cages.Hide();
  // With their parent hidden, none of the three is shown. The answer falls back to the first, at x
  // 0, instead of failing.
  EXPECT_EQ(Ask("where cages/slave"), R"({"ok":true,"shown":false,"position":[0.0,0.3,0.0]})");
}

TEST_F(DriverTest, ReadsWritesAndChecksTheStore) {
  // Indentation and remarks are skipped, but a string value is the rest of its line, so the two
  // spaces inside the name must survive.
  Do(R"(set money float 12.1
        # A remark.
        set name string Ludus  Magnus
        expect stored money > 12
        expect stored name == Ludus  Magnus
        expect stored day == null)");
  EXPECT_EQ(Ask("get money"), R"({"ok":true,"value":12.1})");
  // A key that was never set reads as null and is no error.
  EXPECT_EQ(Ask("get day"), R"({"ok":true,"value":null})");
  // Lines count from 1. The harmless first command is there to show that the message names the
  // failing line and not just the script.
  EXPECT_EQ(ErrorOf("wait 0\nexpect stored money < 12"), "line 2, `expect stored money < 12`: money is 12.1");
}

TEST_F(DriverTest, SaysWhyACommandFails) {
  Put<Button>(nullptr, "gone", ButtonStyle{}, At(0, 0, 50, 50)).Owner().Hide();
  Put<Button>(nullptr, "locked", ButtonStyle{}, At(100, 0, 50, 50)).SetInteractable(false);
  Put<Button>(nullptr, "buried", ButtonStyle{}, At(200, 0, 50, 50));
  Put<Button>(nullptr, "astray", ButtonStyle{}, At(900, 0, 50, 50));
  // Added last, so it lies over "buried": it spans x 190 to 290, and the button 200 to 250. The
  // other buttons are clear of it, so each has a single reason to fail.
  Put<Widget>(nullptr, "lid", At(190, 0, 100, 100), Fill{kBlack});
  // Each message is matched only in part. The lid is no button at all, yet gives the same reason
  // as a locked one.
  const std::pair<const char*, const char*> cases[] = {{"click gone", "is hidden"},
                                                       {"click locked", "not pressable"},
                                                       {"click lid", "not pressable"},
                                                       {"click buried", "covered by lid"},
                                                       {"click astray", "out of sight"},
                                                       {"click nobody", "there is no nobody"},
                                                       {"slide locked 3", "not a slider"},
                                                       {"type x", "no field"},
                                                       {"key Hyper", "no key"},
                                                       {"dance", "no command"},
                                                       {"wait", "usage: wait SECONDS"},
                                                       {"wait 1 2", "usage"},
                                                       {"wait nan", "not a number"},
                                                       {"set day int 1.5", "not a whole number"},
                                                       {"expect hidden lid", "lid is shown"}};
  // ErrorOf returns an empty string on success, so a command that wrongly works fails here as
  // well.
  for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
}

TEST_F(DriverTest, ListsOnlyWhatCanBeSeenAndAuditsIt) {
  Put<Label>(nullptr, "behind", "Hidden by the panel", TextStyle{}, At(10, 10, 200, 40));
  auto& panel = Put<Widget>(nullptr, "", At(0, 0, 400, 300), Fill{kBlack});
  Put<Label>(&Put<Button>(&panel, "BuyButton", ButtonStyle{}, At(10, 10, 80, 40)), "buy", "Buy");
  // Neither the covered label nor the nameless panel is listed. The button reports the text of the
  // label inside it, and that label fills the button's rectangle.
  EXPECT_EQ(Ask("ui"),
            R"({"ok":true,"widgets":[)"
            R"({"name":"BuyButton","text":"Buy","rect":[10,10,80,40],"pressable":true,"clipped":false},)"
            R"({"name":"buy","text":"Buy","rect":[10,10,80,40],"pressable":false,"clipped":false}]})");
  // Must come before the faulty widgets below, as it passes only while the audit finds nothing.
  Do("expect tidy");

  // Seven faulty widgets give eight complaints: each breaks one rule, but "wide", at 450 in a
  // panel of 400, breaks two.
  Put<Label>(nullptr, "cut", "Far too long to fit", TextStyle{}, At(0, 310, 40, 14));
  Put<Label>(nullptr, "tiny", "Small", TextStyle{.size = 10}, At(0, 340, 80, 20));
  Put<Label>(nullptr, "edge", "Leaving", TextStyle{}, At(780, 340, 80, 20));
  Put<Label>(nullptr, "lion", "🦁", TextStyle{}, At(0, 370, 80, 20));
  Put<Label>(nullptr, "blot", "Sell", TextStyle{}, At(15, 10, 80, 40));
  Put<Button>(nullptr, "dot", ButtonStyle{}, At(0, 400, 80, 20));
  Put<Widget>(&panel, "wide", Layout{.size = {450, 10}});
  // The order is free but the set is exact, so an extra complaint fails the test too.
  EXPECT_THAT(Audit(), testing::UnorderedElementsAre(
                           "cut 'Far too long to fit' is cut", "tiny 'Small' is only 10.0 px",
                           "edge 'Leaving' is off the screen", "lion '🦁' has no glyph for 🦁",
                           "BuyButton/buy 'Buy' overlaps blot 'Sell'", "dot is a target of only 80 x 20 px",
                           "wide is off the screen", "wide spills out of its container"));
  const Json widgets = Answer("ui")["widgets"];
  EXPECT_EQ(std::ranges::count_if(widgets, [](const Json& widget) { return widget["clipped"] == true; }), 4);
}

}  // namespace
}  // namespace lanista
