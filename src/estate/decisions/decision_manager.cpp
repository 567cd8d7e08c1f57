/*
 * Shows the next story and applies the player's answer to the stored goods. OpenDecisionPanel
 * finds the panel by the stored story number, and the answers end in CloseDecisionPanel, which
 * advances that number. One answer reaches further: DonateFood leaves a record that TakeSupport
 * reads in a later story.
 */
#include "estate/decisions/decision_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/keys.h"
#include "foundation/messages/messages.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr StringKey kCaesarDonation{"ceaserdonate"};

constexpr std::pair<FloatKey, float> kCaesarsGifts[] = {
    {keys::kMoney, 200}, {keys::kWood, 20}, {keys::kIron, 10}, {keys::kFood, 10}, {keys::kWine, 10}};

}  // namespace

// A stored number below 1 counts as 1, since OpenDecisionPanel subtracts 1 from it to index the
// panels.
int DecisionManager::PanelCount() const { return std::max(Store().Get(kPanelCount), 1); }

void DecisionManager::OpenDecisionPanel() {
  // The sixth answer leaves the number at 7, and from then on nothing opens.
  if (PanelCount() > kStoryCount) return;
  panels[size_t(PanelCount() - 1)].Show();
  PlayerController::Instance->ShowPanel(*PlayerController::Instance->decisionPanel);
}

void DecisionManager::CloseDecisionPanel() {
  for (Object* panel : panels) panel->Hide();
  // Each call counts as an answer, so a second call for the same story would skip the next one.
  Store().Set(kPanelCount, PanelCount() + 1);
  PlayerController::Instance->WalkAgain();
  PlayerController::Instance->decisionPanel->Hide();
}

void DecisionManager::CloseWithTip(Text tip) {
  ShowTip(tip, 3);
  CloseDecisionPanel();
}

bool DecisionManager::Toss() const { return Random().Value() > 0.5F; }

void DecisionManager::GiveMoneyToBeggar() {
  Store().Add(keys::kMoney, -10);
  CloseDecisionPanel();
}

void DecisionManager::StealHerMoney() {
  // Here a true toss is the bad outcome and costs 20, whereas in Bet a true toss wins 100.
  const bool outwitted = Toss();
  Store().Add(keys::kMoney, outwitted ? -20.0F : 20.0F);
  CloseWithTip(outwitted ? "You failed. Beggar robbed you"_t : "You robbed the beggar."_t);
}

void DecisionManager::DonateFood() {
  // With less than 15 in stock he gives what there is: 10 becomes 0, not -5, and it is still
  // recorded as a donation.
  Store().Set(keys::kFood, std::max(Store().Get(keys::kFood) - 15, 0.0F));
  Store().Set(kCaesarDonation, "donated");
  CloseDecisionPanel();
}

void DecisionManager::TakeLeft() {
  Store().Add(keys::kWood, 10);
  CloseDecisionPanel();
}

void DecisionManager::TakeRight() {
  Store().Add(keys::kIron, 5);
  CloseDecisionPanel();
}

void DecisionManager::Bet() {
  const bool won = Toss();
  Store().Add(keys::kMoney, won ? 100.0F : -100.0F);
  CloseWithTip(won ? "You win the bet"_t : "You lost the bet"_t);
}

void DecisionManager::ThirdHundredCoin() {
  Store().Add(keys::kMoney, 300);
  CloseDecisionPanel();
}

void DecisionManager::TakeSupport() {
  // The refusal also ends the story, because CloseWithTip closes the panel and moves the number
  // on.
  if (Store().Get(kCaesarDonation) != "donated") return CloseWithTip("Caesar only supports self-helpers"_t);
  for (const auto& [stock, amount] : kCaesarsGifts) Store().Add(stock, amount);
  CloseDecisionPanel();
}

}  // namespace lanista
