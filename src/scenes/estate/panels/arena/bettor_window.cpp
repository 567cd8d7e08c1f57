/*
 * Builds the window for betting on the day's fight: two teams side by side, a well of statistics
 * and the stake with its button. The BettorPanel component is created first, because the buttons
 * call it and the builders store their labels, cards and sliders in its fields. AddTeam serves
 * both teams through a Team record whose references point at the fields of the side in question.
 * No values are written here; the labels are only made and wired.
 */
#include "scenes/estate/panels/arena/bettor_window.h"

#include "arena/betting/bettor_panel.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/arena/stat_well.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// The references lead straight into the BettorPanel, so what AddTeam assigns lands there. A Team
// is made for one call and must not outlive the panel.
struct Team {
  std::string stem;
  Text title;
  Color color;
  art::Handler select;
  WireList<BetGladiator>& cards;
  Wire<Label>& odds;
  Wire<Object>& mark;
};

// The component sits on the card itself, and the name must be unique within the two teams, which
// the caller ensures with a stem and a number.
BetGladiator& AddFighterCard(const art::Pane& row, std::string name, Color color) {
  const art::Box card = row.Stack().Size(80, 76).Filled(art::theme::kCard).Named(std::move(name));
  BetGladiator& fighter = card.Owner().Add<BetGladiator>();
  fighter.highlight = AddCardHighlight(card, color);
  const art::Box lines = card.Column(0).At(anchor::kCenter).Untouchable();
  lines.Icon(Glyph::kHelmet, 22).At(anchor::kCenter);
  fighter.health = art::AddAmount(lines, Glyph::kHeart).TextSize(14).Named("cardHealth");
  fighter.damage = art::AddAmount(lines, Glyph::kSwords).TextSize(14).Named("cardDamage");
  return fighter;
}

void AddTeam(const art::Pane& columns, const Team& team) {
  const art::Box column = columns.Column(4);
  // The row is both the team's heading and its select button; its mark is passed to the panel to
  // show which side is chosen.
  const art::Choice choice = art::AddListRow(column, team.select);
  choice.button.Stack().Size(8, 24).Filled({.color = team.color, .radius = 3});
  choice.button.Heading(team.title.english);
  choice.button.Spacer();
  choice.button.Note("Odds");
  team.odds = choice.button.Value().TextSize(20);
  team.mark = choice.mark;

  const art::Box cards = column.Well().Flowing(Flow::kRow).Pad({4, 4}).Gap(4).Content(anchor::kCenter);
  // Numbers start at one, so the first card of team A is "teamABetGladiator1". The cards join the
  // list in the same order, which puts that one at index 0.
  for (int i = 1; i <= int(GladiatorvsManager::kTeamSize); ++i)
    team.cards.Add(AddFighterCard(cards, team.stem + Plain(i), team.color));
}

// Returns the amount and not the column, so the caller can keep the label and still colour it.
art::Node<Label> AddFigure(const art::Pane& row, const art::Caption& caption, Glyph glyph) {
  const art::Box column = row.Column(0).Grow();
  column.Note(caption);
  return art::AddAmount(column, glyph);
}

void AddStake(BettorPanel& panel, const art::Pane& body) {
  const art::Box line = body.Row();
  line.Heading("Stake");
  const art::AmountSlider stake = art::AddAmountSlider(line, Glyph::kCoin, false);
  stake.row.Grow();
  // Slider and amount are stored separately, since the panel reads the stake from one and writes
  // it to the other.
  panel.betSlider = stake.slider.Named("betSlider");
  panel.sliderMoneyValue = stake.value.Named("sliderMoneyValue");

  const art::Box foot = body.Row();
  panel.totalMoneyTxt = AddFigure(foot, "Purse", Glyph::kCoin);
  panel.totalOddsBet = AddFigure(foot, "Odds", Glyph::kLaurel);
  panel.earnedMoney = AddFigure(foot, "Paid if you win", Glyph::kTrophy).Colored(art::theme::kGood);
  panel.betBtn = foot.Primary("Place the bet", art::Call<&BettorPanel::Bet>(panel), Glyph::kSwords);
}

}  // namespace

void AddBettorWindow(const Estate& estate) {
  // The component goes on the panel object, which is hidden until opened, and before the window,
  // whose parts need it.
  BettorPanel& panel = estate.player.bettorPanel->Add<BettorPanel>();
  const art::Window window =
      art::AddWindow(estate.Panel(estate.player.bettorPanel), "Today's fight",
                     art::Call<&PlayerController::CloseBettorPanel>(estate.player), 750);
  const art::Box body = window.body.Gap(6);
  const art::Box teams = body.Columns(12);
  AddTeam(teams,
          {"teamABetGladiator", "Team A"_t, art::theme::kHealth, art::Call<&BettorPanel::SelectTeamA>(panel),
           panel.teamABetGladiator, panel.teamABetValue, panel.teamAMark});
  AddTeam(teams,
          {"teamBBetGladiator", "Team B"_t, art::theme::kWater, art::Call<&BettorPanel::SelectTeamB>(panel),
           panel.teamBBetGladiator, panel.teamBBetValue, panel.teamBMark});
  // The body is filled from top to bottom, so these calls put the statistics between the teams and
  // the stake.
  AddStatWell(panel, body, 3);
  AddStake(panel, body);
}

}  // namespace lanista::scenes
