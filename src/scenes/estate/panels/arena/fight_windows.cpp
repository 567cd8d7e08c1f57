/*
 * Builds the duel and tournament windows from one shared layout. Each public function adds its
 * panel component to the player's panel object, then passes LayOut an Occasion with the texts and
 * handlers that differ. LayOut puts the player's own gladiators on the left and the opponents,
 * stats and start button on the right, storing every widget the panel needs in the panel itself.
 * The gladiator manager must be filled first, as it sets the number of rows.
 */
#include "scenes/estate/panels/arena/fight_windows.h"

#include "arena/calendar/fight_panel.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/gladiator_stats.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/arena/stat_well.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// All that tells a duel from a tournament in the layout. The cardStem gets a number from 1
// appended, so "duelObject" names its first card "duelObject1".
struct Occasion {
  Text title;
  Text terms;
  std::string cardStem;
  art::Handler start;
  art::Handler close;
};

Slider& AddSmallGauge(const art::Pane& column, Glyph glyph, Color color) {
  const art::Box line = column.Row(3);
  line.Icon(glyph, 13);
  return *line.Gauge(color, 8).Width(46).Untouchable();
}

// The number only serves to name the button, as in "SelectGladiator3". What a click selects is the
// row component itself.
void AddRow(FightPanel& panel, const art::Pane& list, int number) {
  const art::Choice choice = art::AddListRow(list, {"SelectGladiator" + Plain(number)});
  const art::Node<Button> button = choice.button.Pad({8, 2}).Gap(5).Height(44).Hidden();
  GladiatorList& row = panel.gladiatorList.Add(button.Owner().Add<GladiatorList>());
  // Both captures are references. The row lives on this very button, so it lasts as long as the
  // handler that uses it.
  button->onClick = [&panel, &row] { panel.SelectGladiator(&row); };
  row.sheet = &panel;
  row.selectedInfo = choice.mark;
  row.normalColor = art::theme::kText;
  row.selectedColor = art::theme::kAccent;
  row.gladiatorNameTxt = button.Value().Grow();
  row.awayInfo = button.Icon(Glyph::kSkull, 20).Hidden();
  const art::Box gauges = button.Column(2);
  row.healthBar = AddSmallGauge(gauges, Glyph::kHeart, art::theme::kHealth);
  row.staminaBar = AddSmallGauge(gauges, Glyph::kStamina, art::theme::kStamina);
  // Room for the tick.
  button.Stack().Width(20);
}

void AddOwnSide(FightPanel& panel, const art::Pane& column) {
  const art::Box head = column.Row();
  head.Icon(Glyph::kHelmet);
  head.Heading("Gladiators").Grow();
  panel.selectGladiatorLimit = head.Value().TextSize(18);
  const art::Box list = column.Well().Pad(5).Gap(4).Height(344);
  // Rows are made once, one for each gladiator present now. A gladiator added to the manager later
  // gets no row from this loop.
  for (int i = 1; i <= int(GladiatorManager::Instance->allGladiators.size()); ++i) AddRow(panel, list, i);
  panel.noGladiatorInfo = list.Note("Your school has no gladiators.").Centered().Grow();
}

void AddOpponent(const Estate& estate, FightPanel& panel, const art::Pane& row, const std::string& name) {
  const art::Box plate = row.Stack().Size(144, 92).Filled(art::theme::kCard).Named(name);
  DuelObject& card = panel.duelObject.Add(plate.Owner().Add<DuelObject>());
  card.sheet = &panel;
  // The opponent's stats live on a child of the managers' object and not on the card, under a name
  // such as "duelObject1Stats". The card only points to them.
  card.myStats = &estate.managers.AddChild(name + "Stats").Add<GladiatorStats>();
  card.highlight = AddCardHighlight(plate, art::theme::kHealth);
  const art::Box lines = plate.Column(1).At(anchor::kCenter).Untouchable();
  lines.Icon(Glyph::kHelmet, 34).At(anchor::kCenter);
  card.gladiatorNameTxt = lines.Value().Width(134).Centered();
  const art::Box figures = lines.Row(12).At(anchor::kCenter);
  card.cardHealth = art::AddAmount(figures, Glyph::kHeart).TextSize(14);
  card.cardDamage = art::AddAmount(figures, Glyph::kSwords).TextSize(14);
}

void LayOut(const Estate& estate, FightPanel& panel, const Occasion& occasion) {
  const art::Window window =
      art::AddWindow(estate.screen.On(panel.Owner()), occasion.title.english, occasion.close);
  const art::Box sides = window.body.Row(12);
  AddOwnSide(panel, sides.Column(6).Width(264).At(anchor::kTop));

  const art::Box right = sides.Column(6).Width(464).At(anchor::kTop);
  art::AddSection(right, "Opponents", Glyph::kSwords);
  const art::Box cards = right.Row().Content(anchor::kCenter);
  // Both kinds of fight get the full number of cards, whatever the occasion.
  for (int i = 1; i <= FightPanel::kMostFighters; ++i)
    AddOpponent(estate, panel, cards, occasion.cardStem + Plain(i));
  AddStatWell(panel, right, 2);
  const art::Box foot = right.Row().MinSize(0, 56);
  foot.Note(occasion.terms.english).Grow();
  foot.Primary("To the arena", occasion.start, Glyph::kSwords);
}

}  // namespace

// The panel must be added before LayOut is called, because the start handler binds to it and the
// window is laid on its owner.
DuelPanel& AddDuelWindow(const Estate& estate) {
  DuelPanel& panel = estate.player.duelPanel->Add<DuelPanel>();
  LayOut(estate, panel,
         {"Duel"_t, "One duel a day. The beaten come home alive."_t, "duelObject",
          art::Call<&DuelPanel::DuelButton>(panel),
          art::Call<&PlayerController::CloseDuelPanel>(estate.player)});
  return panel;
}

TournamentPanel& AddTournamentWindow(const Estate& estate) {
  TournamentPanel& panel = estate.player.tournamentPanel->Add<TournamentPanel>();
  LayOut(estate, panel,
         {"Tournament"_t, "Three opponents in turn. Whoever falls is lost for good."_t,
          "tournamentDuelObject", art::Call<&TournamentPanel::TournamentButton>(panel),
          art::Call<&PlayerController::CloseTournamentPanel>(estate.player)});
  return panel;
}

}  // namespace lanista::scenes
