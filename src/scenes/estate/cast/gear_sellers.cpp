/*
 * Stocks the forum's three stalls and sets up the card that describes a ware. Tables of Stock say
 * which groups and tiers each place of a stall may show, and AddSeller makes one hidden ware for
 * each matching item of the catalogue. The wares are gathered by place in the seller's slots, and
 * the sellers are listed in SellItemManager. ItemManager must be filled before this runs.
 */
#include "scenes/estate/cast/gear_sellers.h"

#include "art/kit/pen.h"
#include "art/landmarks/market.h"
#include "art/ui/blocks.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/items/item_card.h"
#include "foundation/items/item_manager.h"
#include "foundation/items/market/sellers.h"
#include "scenes/estate/cast/catalogue.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/items/item_cards.h"

namespace lanista::scenes {
namespace {

using enum ItemGroup;
using enum ItemTier;

// What one of a stall's four places may show.
struct Stock {
  // A place may have several rows, and their wares are pooled: place 1 of the weapons has the high
  // swords and axes of all tiers.
  size_t place;
  ItemGroup group;
  ItemTier poorest = kLow;
  ItemTier finest = kHigh;
};

// The first place always has a sword that a new school can afford.
constexpr Stock kWeapons[] = {
    {0, kSword, kLow, kMid}, {1, kSword, kHigh}, {1, kAxe}, {2, kDagger}, {3, kSpear}};
constexpr Stock kShields[] = {{0, kShield, kLow, kMid}, {1, kArm}, {2, kLeg}, {3, kShield, kHigh}, {3, kNet}};
// The two helmet rows split the tiers: low at place 1, middle and high at place 2.
constexpr Stock kArmours[] = {
    {0, kArmour, kLow, kLow}, {1, kHelmet, kLow, kLow}, {2, kHelmet, kMid}, {3, kArmour, kMid}};

// Steel would be lost against the pale table top.
void LayCloth(Object& table, const DisplayStall& stall) {
  const MeshPtr cloth = art::BuildMesh([](const art::Pen& pen) {
    // The bronze is 0.06 wider and longer than the purple but thinner, so it shows as a hem 0.03
    // wide around it.
    pen.Colored(art::kBronze).Block({0.86F, 0.004F, 0.7F});
    pen.Colored(art::kPurple).Block({0.8F, 0.008F, 0.64F});
  });
  for (const Placement& display : stall.displays)
    table.AddChild("Cloth", display).Add<MeshRenderer>(cloth, DrawAs::kStill);
}

// Models stand upright. Blades, axes and sleeves are laid on the table, and a spear leans against its front.
void Arrange(Object& ware, ItemGroup group, const Bounds& bounds) {
  // Lowered by the height of the counter, so that the foot of the spear is on the ground. Groups
  // not named in either branch keep their upright pose.
  if (group == kSpear) {
    ware.SetLocalPosition({0, -art::kStallCounterSize.y, 0.68F});
    ware.SetLocalRotation(Euler(-11, 0, 0));
  } else if (group == kSword || group == kAxe || group == kDagger || group == kArm) {
    const Quat lying = Euler(-90, -50, 0);
    // Once the model lies flat, its depth points upwards, so max.z and a little more lift it clear
    // of the cloth. The second term takes off its middle height along the turned axis: a sword
    // with its middle at 0.5 is drawn back by 0.5 and ends up centred on the place.
    ware.SetLocalPosition(kUp * (bounds.max.z + 0.008F) - lying * (kUp * bounds.Center().y));
    ware.SetLocalRotation(lying);
  }
}

Object& AddWare(Object& place, const Item& item) {
  Object& ware = place.AddChild(item.itemName);
  const Bounds bounds = ware.Add<MeshRenderer>(ModelOf(item)).mesh->bounds;
  Arrange(ware, item.itemGroup, bounds);
  // Stouter than a blade, which would be hard to keep under the crosshair.
  const Vec3 size = glm::max(bounds.max - bounds.min, Vec3(0.34F));
  // Each side is at least 0.34, so a blade of 0.05 by 0.9 by 0.12 gets a box of 0.34 by 0.9 by
  // 0.34. The box belongs to the ware and turns with it.
  ware.Add<Collider>(Shape::Box(size, bounds.Center()), ColliderRole::kTrigger);
  MakeUsable(ware, "ware", {item.itemName});
  ware.Add<SellItem>(item);
  // Many wares share one place, so none may show from the start.
  ware.Hide();
  return ware;
}

Seller& AddSeller(Estate& estate, std::string name, const DisplayStall& stall,
                  std::span<const Stock> stocks) {
  Object& table = estate.cast.AddChild(std::move(name));
  Seller& seller = table.Add<Seller>();
  // These must be the table's first children, because stock.place is used below as an index into
  // Children().
  for (const Placement& display : stall.displays) table.AddChild("Place", display);
  for (const Stock& stock : stocks) {
    // Both ends count, so a row from kHigh to kHigh still runs once.
    for (int tier = int(stock.poorest); tier <= int(stock.finest); ++tier) {
      for (const Item* item : ItemManager::Instance->OfGroup(stock.group, ItemTier(tier)))
        seller.slot[stock.place].push_back(&AddWare(*table.Children()[stock.place], *item));
    }
  }
  // Comes after the places, or the cloths would take the first indices among the children.
  LayCloth(table, stall);
  return seller;
}

void AddWareCard(const art::Pane& hud, SellItemManager& sellers) {
  const art::Box card = hud.Column(3).Filled(art::theme::kPlate).Pad(8).Width(206).Untouchable();
  // The card is 206 wide with its middle 165 to the side, which leaves 62 free beside the
  // crosshair.
  sellers.selliteminfo = card.At(anchor::kCenter, {165, -55}).Hidden();
  sellers.wareCard = AddItemCard(card);
  card.Rule();
  sellers.pricesTxt = art::AddStat(card, art::Glyph::kCoin, "Price");
}

}  // namespace

void AddGearSellers(Estate& estate) {
  const Forum& forum = estate.town.forum;
  SellItemManager& sellers = estate.AddManager<SellItemManager>();
  sellers.swordSeller.Add(AddSeller(estate, "WeaponStall", forum.weapons, kWeapons));
  sellers.shieldSeller.Add(AddSeller(estate, "ShieldStall", forum.shields, kShields));
  // Armour shares the shield sellers' list and comes second in it.
  sellers.shieldSeller.Add(AddSeller(estate, "ArmourStall", forum.armour, kArmours));
  AddWareCard(estate.ui.firstPersonHud, sellers);

  AddStandingPerson(estate, {.role = art::Role::kWeaponSeller, .at = forum.weapons.keeper});
  AddStandingPerson(estate, {.role = art::Role::kShieldSeller, .at = forum.shields.keeper});
  AddStandingPerson(estate, {.role = art::Role::kShieldSeller, .at = forum.armour.keeper, .variant = 1});
}

}  // namespace lanista::scenes
