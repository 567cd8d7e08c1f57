#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace lanista {

class Label;
class Slider;

enum class PotionKind { kDefense, kVitality, kStrength, kAgility };

// Of blue, red, purple and green flowers.
using FlowerCounts = std::array<int, 4>;

// Brews the player's flowers into a potion, of the kind and the power that he picks.
class AlchemistPanel : public Component {
 public:
  static constexpr int kHighestPower = 3;

  void DefenseButton() { Choose(PotionKind::kDefense); }
  void VitalityButton() { Choose(PotionKind::kVitality); }
  void StregthButton() { Choose(PotionKind::kStrength); }
  void AgilityButton() { Choose(PotionKind::kAgility); }
  void BuildPotion();

  void OnEnabled() override { Select(std::nullopt); }
  void OnFrame() override;

  std::optional<PotionKind> selectedPotion;
  FlowerCounts needed{};

  // The highlights, by PotionKind.
  WireList<Object> selected{this, "selected"};
  Wire<Slider> potionPowerSlider{this, "potionPowerSlider"};
  Wire<Label> potionPowerPercent{this, "potionPowerPercent"};
  // In the order of FlowerCounts.
  WireList<Label> neededCountTxt{this, "neededCountTxt"};
  WireList<Label> ownedTxt{this, "ownedTxt"};

 private:
  void Choose(PotionKind kind);
  void Select(std::optional<PotionKind> kind);
  // Zero is none.
  size_t Power() const;
  void LookUpRecipe();
  bool TakeFlowers();
};

// What a potion of the kind and of a power from 1 to the highest takes, and its potionName.
const FlowerCounts& RecipeOf(PotionKind kind, size_t power);
std::string PotionNameOf(PotionKind kind, size_t power);

}  // namespace lanista
