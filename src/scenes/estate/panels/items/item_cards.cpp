/*
 * Builds an item card in a given column: a head with icon and name, then three value blocks for
 * armour, weapons and potions. Each helper creates its labels and stores them in the ItemCard,
 * which is how the card later reaches them. All three blocks start hidden, so a freshly built card
 * shows only its head.
 */
#include "scenes/estate/panels/items/item_cards.h"

#include "art/ui/blocks.h"
#include "foundation/items/item_card.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// The caption grows to take the free width, which pushes the value to the right edge. Only the
// value label is returned, since icon and caption stay fixed; "+0" is its text until it is set.
Label& AddValueLine(const art::Pane& block, Glyph glyph, const art::Caption& caption) {
  const art::Box line = block.Row(5).Height(17);
  line.Icon(glyph, 15);
  line.Note(caption).TextSize(13).Grow();
  return line.Value("+0").TextSize(14);
}

void AddArmourBlock(ItemCard& card, const art::Box& block) {
  card.armorPanel = block.Hidden();
  card.healthTxt = AddValueLine(block, Glyph::kHeart, "Health");
  card.defenseTxt = AddValueLine(block, Glyph::kDefense, "Defense");
  card.swordDefenseTxt = AddValueLine(block, Glyph::kSword, "Against swords");
  card.daggerDefenseTxt = AddValueLine(block, Glyph::kDagger, "Against daggers");
  card.spearDefenseTxt = AddValueLine(block, Glyph::kSpear, "Against spears");
  card.heavyDefenseTxt = AddValueLine(block, Glyph::kAxe, "Against axes");
}

void AddWeaponBlock(ItemCard& card, const art::Box& block) {
  card.weaponPanel = block.Hidden();
  card.damageTxt = AddValueLine(block, Glyph::kSwords, "Damage");
  card.weaponDefenseTxt = AddValueLine(block, Glyph::kShield, "Defense");
  card.criticalTxt = AddValueLine(block, Glyph::kCritical, "Critical");
  card.poisoningTxt = AddValueLine(block, Glyph::kPoison, "Poisoning");
  card.stunTxt = AddValueLine(block, Glyph::kStun, "Stun");
  card.lifeStealTxt = AddValueLine(block, Glyph::kLifeSteal, "Life steal");
}

void AddPotionBlock(ItemCard& card, const art::Box& block) {
  card.potionPanel = block.Hidden().Pad({0, 8, 0, 0});
  card.potionTxt = block.Heading().Colored(art::theme::kGood).Centered();
  block.Note("Give it to a gladiator. It lasts until the night.").Centered();
}

}  // namespace

// The ItemCard is added to the column's own object, so each card needs a column of its own.
ItemCard& AddItemCard(const art::Pane& column) {
  ItemCard& card = column.Owner().Add<ItemCard>();
  const art::Box head = column.Row(6).Height(38);
  card.itemImage = art::AddMedallion(head, {}, 38, false);
  card.itemName = head.Heading().TextSize(15).Grow();
  AddArmourBlock(card, column.Column(0));
  AddWeaponBlock(card, column.Column(0));
  AddPotionBlock(card, column.Column(4));
  return card;
}

}  // namespace lanista::scenes
