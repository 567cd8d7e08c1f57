/*
 * Sells the nodes of kUpgradeTree and shows the stocks and the cost of the node under the pointer.
 * Buy checks and takes the payment, then SaveBtn repaints the node, opens those after it and
 * records the upgrade. OnCreated runs SaveBtn again for each node already owned, which rebuilds
 * the buttons without payment.
 */
#include "gladiators/care/doctore_panel.h"

#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/hud/stock_label.h"
#include "foundation/messages/messages.h"
#include "foundation/upgrades.h"

namespace lanista {
namespace {

constexpr int kLastNode = int(kUpgradeTree.size());
constexpr FloatKey kStocks[] = {keys::kWood, keys::kIron, keys::kNail, keys::kMoney};

size_t IndexOf(int node) { return size_t(node - 1); }

}  // namespace

void DoctorePanel::Buy(int node) {
  const Cost& cost = kUpgradeTree.at(IndexOf(node)).cost;
  if (!CanAfford(Store(), cost)) return Warn("I don't have enough material"_t, {.english = 2});
  if (HasUpgrade(Store(), node)) return;
  // The result can be ignored, because CanAfford has just passed for the same cost.
  TryPay(Store(), cost);
  PlaySfx(Clips().buyItem, 0.4F);
  SaveBtn(node);
}

void DoctorePanel::SaveBtn(int node) {
  const size_t index = IndexOf(node);
  button[index].SetTint(BuildedColor);
  lock[index].Hide();
  boughtMark[index].Show();
  for (const int next : kUpgradeTree[index].opens) {
    // IndexOf(0) would wrap round to an index far outside the lists.
    if (next == 0) continue;
    button[IndexOf(next)].SetInteractable(true);
    lock[IndexOf(next)].Hide();
  }
  GrantUpgrade(Store(), node);
}

void DoctorePanel::ButtonHover(int node) {
  if (node >= 1 && node <= kLastNode) ShowCost(kUpgradeTree[IndexOf(node)].cost);
}

void DoctorePanel::OnCreated() {
  for (int node = 1; node <= kLastNode; ++node) {
    if (HasUpgrade(Store(), node)) SaveBtn(node);
  }
}

void DoctorePanel::OnFrame() {
  for (size_t i = 0; i < std::size(kStocks); ++i) stockTxt[i].SetText(Whole(Shown(Store().Get(kStocks[i]))));
}

void DoctorePanel::ShowCost(const Cost& cost) {
  // A cost of zero leaves its label blank, which is how ResetHover clears them.
  const auto show = [](Label& label, float amount) { label.SetText(amount > 0 ? "x" + Plain(amount) : ""); };
  show(*woodTxt, cost.wood);
  show(*ironTxt, cost.iron);
  show(*nailTxt, cost.nail);
  show(*coinTxt, cost.money);
}

}  // namespace lanista
