#pragma once

#include "art/items/design.h"
#include "art/items/items.h"
#include "art/people/body.h"

namespace lanista::art {

// Armour is drawn around a body at rest.
struct ArmourDesign {
  std::string_view name;
  void (*draw)(const Limbs&, const Body&);
};

// Each list starts with the bare look.
std::span<const ArmourDesign> ArmDesigns();
std::span<const ArmourDesign> ChestDesigns();
std::span<const ArmourDesign> LegDesigns();
std::span<const ArmourDesign> HelmetDesigns();

// Weapons are drawn upright, with the origin inside the fist. Each list starts with "Unarmed".
std::span<const Design> SwordDesigns();
std::span<const Design> AxeDesigns();
std::span<const Design> SpearDesigns();
std::span<const Design> DaggerDesigns();
std::span<const Design> ShieldDesigns();
std::span<const Design> NetDesigns();

constexpr bool IsArmour(ItemKind kind) { return kind <= ItemKind::kHelmet; }
void DrawArmour(ItemKind kind, int number, const Limbs& limbs, const Body& body);
// For every kind but armour.
void DrawItem(ItemKind kind, int number, const Pen& pen);

constexpr Color kDarkLeather = Rgb(0x3A261C);
// Dyed, because plain leather passes for bare skin at a distance.
constexpr Color kOxblood = Rgb(0x6C2621);
constexpr Color kRag = Rgb(0xB9A784);
constexpr Color kBrass = Rgb(0xBF8A2C);
constexpr Color kPlume = Rgb(0xC2301F);

}  // namespace lanista::art
