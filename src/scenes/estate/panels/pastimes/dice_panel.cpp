/*
 * Builds the dice window: six exact numbers, even and odd, a slider for the stake and the Roll
 * button. Every pick goes through GamblingPanel::Select with a number, and the panel keeps the
 * marks, slider and labels it has to update.
 */
#include "scenes/estate/panels/pastimes/dice_panel.h"

#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "estate/tavern/gambling.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// Marks join diceSelected in the order of the calls: faces 1 to 6, then even, then odd. Keep that
// order when adding picks, as the marks carry no number of their own.
art::Box AddPick(const art::Pane& row, GamblingPanel& panel, std::string name, int number) {
  const art::Choice choice =
      art::AddChoice(row, {std::move(name), [&panel, number] { panel.Select(number); }});
  panel.diceSelected.Add(choice.mark.Owner());
  return choice.button;
}

// Shows the faces that win, in steps of two: lowest 2 gives 2, 4, 6 and lowest 1 gives 1, 3, 5.
void AddParity(const art::Box& pick, const art::Caption& caption, int lowest) {
  const art::Box row = pick.Row(4).Content(anchor::kCenter);
  row.Heading(caption).Pad({0, 0, 6, 0});
  for (int pips = lowest; pips <= 6; pips += 2) row.Icon(art::DieFace(pips), 28);
}

}  // namespace

void AddDicePanel(Estate& estate, GamblingMan& gambler) {
  const art::Pane pane = estate.Panel(estate.player.gambling);
  GamblingPanel& panel = pane.Owner().Add<GamblingPanel>();
  panel.gamblingMan = gambler;
  const art::Box body =
      art::AddWindow(pane, "Dice", art::Call<&PlayerController::CloseGamblingPanel>(estate.player, false),
                     500)
          .body;

  art::AddSection(body, "The exact number pays five times the stake");
  const art::Box numbers = body.Columns();
  for (int pips = 1; pips <= 6; ++pips)
    AddPick(numbers, panel, "Select" + Plain(pips) + "BTN", pips).Icon(art::DieFace(pips), 46);

  art::AddSection(body, "Even or odd pays double");
  const art::Box parities = body.Columns();
  AddParity(AddPick(parities, panel, "SelectEven", Wager::kEven), "Even", 2);
  AddParity(AddPick(parities, panel, "SelectOdd", Wager::kOdd), "Odd", 1);

  const art::AmountSlider stake = art::AddAmountSlider(body.Card(), Glyph::kCoin);
  panel.moneySlider = stake.slider;
  panel.moneyTxt = stake.value;
  panel.maxMoneyTxt = stake.max;

  const art::Node<Button> roll = body.Actions().Primary("Roll", art::Call<&GamblingPanel::Roll>(panel));
  // Reads kRollEnergy, so the price shown follows the constant.
  art::AddAmount(roll, Glyph::kStamina, Plain(GamblingPanel::kRollEnergy));
  panel.rollBtn = roll;
}

}  // namespace lanista::scenes
