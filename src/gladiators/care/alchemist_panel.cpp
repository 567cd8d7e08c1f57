/*
 * Turns flowers from the store into a potion in the bag. A button picks the kind, the slider gives
 * the power, and LookUpRecipe makes of the two the counts in needed, which OnFrame shows and
 * TakeFlowers spends. BuildPotion looks the recipe up afresh, as the slider may have moved since
 * the last frame.
 */
#include "gladiators/care/alchemist_panel.h"

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/audio_manager.h"
#include "foundation/hud/stock_label.h"
#include "foundation/items/inventory.h"
#include "foundation/items/item_manager.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"

namespace lanista {
namespace {

struct Brew {
  // With the power after it, this is the potion's potionName.
  std::string_view stem;
  // Power 2 is at index 1, so a kDefense potion of power 2 takes 8 blue, 4 red, 3 purple and 5
  // green flowers.
  std::array<FlowerCounts, AlchemistPanel::kHighestPower> recipes;
};

// By PotionKind.
constexpr Brew kBrews[] = {
    {"bluepotion", {{{6, 2, 1, 3}, {8, 4, 3, 5}, {11, 6, 7, 8}}}},
    {"greenpotion", {{{2, 2, 2, 7}, {4, 4, 4, 9}, {6, 6, 7, 11}}}},
    {"redpotion", {{{1, 7, 1, 2}, {3, 9, 3, 4}, {5, 12, 5, 6}}}},
    {"yellowpotion", {{{2, 2, 3, 2}, {4, 4, 5, 4}, {5, 7, 7, 7}}}},
};
constexpr std::array<FloatKey, 4> kFlowers{keys::kBlueFlowers, keys::kRedFlowers, keys::kPurpleFlowers,
                                           keys::kGreenFlowers};
// Indexed by power. The figures must agree with the amounts in kPotions, which are what the
// drinker gets.
constexpr std::string_view kRiseByPower[] = {"", "+3", "+5", "+7"};
constexpr Lasting kRefusal{.english = 2};

}  // namespace

const FlowerCounts& RecipeOf(PotionKind kind, size_t power) {
  // A power of 0 would wrap round to a huge index, on which at() throws.
  return kBrews[size_t(kind)].recipes.at(power - 1);
}

std::string PotionNameOf(PotionKind kind, size_t power) {
  return std::string(kBrews[size_t(kind)].stem) + Plain(int(power));
}

void AlchemistPanel::BuildPotion() {
  PlaySfx(Clips().btnDistinct, 0.3F);
  LookUpRecipe();
  if (!Inventory::Instance->CheckBagIsEmpty()) return Warn("I can't carry more items"_t, kRefusal);
  if (Power() == 0) return Warn("You should increase your potion power"_t, kRefusal);
  if (!selectedPotion) return Warn("You must choose a potion type"_t, kRefusal);
  const Item* potion = ItemManager::Instance->Potion(PotionNameOf(*selectedPotion, Power()));
  // TakeFlowers is asked last, so a potion that the item manager does not know costs no flowers.
  if (!potion || !TakeFlowers()) return Warn("I don't have enough material"_t, kRefusal);
  Inventory::Instance->AddItem(*potion);
  quest::kCreatePotion.Complete(Store());
}

void AlchemistPanel::OnFrame() {
  LookUpRecipe();
  potionPowerPercent->SetText(kRiseByPower[Power()]);
  for (size_t i = 0; i < kFlowers.size(); ++i) {
    ownedTxt[i].SetText("x" + Whole(Shown(Store().Get(kFlowers[i]))));
    neededCountTxt[i].SetText(Power() > 0 ? "x" + Plain(needed[i]) : "");
  }
}

void AlchemistPanel::Choose(PotionKind kind) {
  Select(kind);
  PlaySfx(Clips().btnDistinct, 0.3F);
}

void AlchemistPanel::Select(std::optional<PotionKind> kind) {
  selectedPotion = kind;
  for (size_t i = 0; i < selected.size(); ++i) selected[i].SetActive(kind == PotionKind(i));
}

// The cast drops the fraction, so 2.9 on the slider is power 2.
size_t AlchemistPanel::Power() const { return size_t(potionPowerSlider->Value()); }

void AlchemistPanel::LookUpRecipe() {
  if (Power() == 0) {
    needed = {};
  } else if (selectedPotion) {
    needed = RecipeOf(*selectedPotion, Power());
  }
}

bool AlchemistPanel::TakeFlowers() {
  // Every count is checked before the first is taken, so a shortage of the last flower leaves the
  // others untouched.
  for (size_t i = 0; i < kFlowers.size(); ++i) {
    if (Store().Get(kFlowers[i]) < float(needed[i])) return false;
  }
  for (size_t i = 0; i < kFlowers.size(); ++i) Store().Add(kFlowers[i], -float(needed[i]));
  return true;
}

}  // namespace lanista
