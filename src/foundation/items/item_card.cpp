/*
 * Fills a card from an item record in one call. The item's flags choose which blocks are visible,
 * while a table of member pointers feeds the numbers to their labels. Nothing of the item is kept
 * afterwards.
 */
#include "foundation/items/item_card.h"

#include "engine/core/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/items/item.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

// Pairs each label with the field that it shows, so that one loop can write them all. A new value
// needs a row here besides its label.
constexpr std::pair<Wire<Label> ItemCard::*, float Item::*> kValues[] = {
    {&ItemCard::healthTxt, &Item::health},
    {&ItemCard::defenseTxt, &Item::defense},
    {&ItemCard::swordDefenseTxt, &Item::swordDefense},
    {&ItemCard::daggerDefenseTxt, &Item::daggerDefense},
    {&ItemCard::spearDefenseTxt, &Item::spearDefense},
    {&ItemCard::heavyDefenseTxt, &Item::heavyDefense},
    {&ItemCard::damageTxt, &Item::damage},
    {&ItemCard::weaponDefenseTxt, &Item::weaponDefense},
    {&ItemCard::criticalTxt, &Item::critical},
    {&ItemCard::poisoningTxt, &Item::poisoning},
    {&ItemCard::stunTxt, &Item::stun},
    {&ItemCard::lifeStealTxt, &Item::lifeSteal}};

}  // namespace

void ItemCard::Describe(const Item& item) {
  itemName->SetText(Tr({item.itemName}));
  itemImage->SetSprite(item.itemIcon);
  armorPanel->SetActive(item.isArmorItem);
  weaponPanel->SetActive(item.isWeaponItem);
  potionPanel->SetActive(item.isPotionitem);
  // All twelve labels are written whatever the item's kind, those in hidden blocks too, so no
  // number of the previous item remains. A zero also gets its plus sign.
  for (const auto& [label, value] : kValues) (this->*label)->SetText("+" + Plain(item.*value));
  potionTxt->SetText(Tr({item.potionShowedName}));
}

}  // namespace lanista
