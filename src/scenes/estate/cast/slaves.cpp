/*
 * Stocks the slave market: each cage gets a swinging door and three figures to choose between, and
 * one shared card on the first-person HUD shows the figures of a slave. AddSlaves creates the
 * SlaveManager first, because FillCage writes doors and figures into its lists cage by cage. The
 * card belongs to a separate SlaveInfoManager, which is handed a label for each value and fills
 * none of them here.
 */
#include "scenes/estate/cast/slaves.h"

#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "gladiators/market/slave.h"
#include "gladiators/market/slave_info_manager.h"
#include "gladiators/market/slave_manager.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// Ties the flag set on a Slave to the role that decides its looks, so that the two cannot
// disagree.
struct Tier {
  bool Slave::*flag;
  art::Role role;
};

constexpr Tier kVeryLow{&Slave::veryLow, art::Role::kSlaveVeryLow};
constexpr Tier kLow{&Slave::low, art::Role::kSlaveLow};
constexpr Tier kMid{&Slave::mid, art::Role::kSlaveMid};
constexpr Tier kHigh{&Slave::high, art::Role::kSlaveHigh};
constexpr Tier kUltra{&Slave::ultra, art::Role::kSlaveUltra};

// The cages grow dearer with their numbers, and the first is always within a beginner's means.
constexpr Tier kGroups[SlaveManager::kCages][3] = {{kVeryLow, kVeryLow, kVeryLow},
                                                   {kVeryLow, kVeryLow, kLow},
                                                   {kVeryLow, kLow, kLow},
                                                   {kLow, kLow, kMid},
                                                   {kLow, kMid, kMid},
                                                   {kMid, kMid, kHigh},
                                                   {kMid, kHigh, kUltra},
                                                   {kHigh, kHigh, kUltra}};

void FillCage(const Estate& estate, SlaveManager& market, size_t index) {
  const Cage& cage = estate.town.slaveMarket.cages[index];
  MakeUsable(*cage.door.leaf, "cagedoor");
  // Cages are filled in rising order, so a door's place in this list equals its cage's index.
  market.cage.Add(AddSwing(cage.door, "open", 0.4F));

  // Numbering runs on from cage to cage: with three figures each, cage 0 takes variants 0 to 2 and
  // cage 2 takes 6 to 8, so no variant comes twice in the market.
  int variant = int(index * std::size(kGroups[index]));
  for (const Tier& tier : kGroups[index]) {
    const PersonPlan plan{
        .role = tier.role, .at = cage.slave, .tag = "slave", .name = "Slave"_t, .variant = variant++};
    Object& figure = AddStandingPerson(estate, plan).object;
    // All three figures of a cage stand on the same spot, so they start hidden and must be shown
    // one at a time.
    figure.Hide();
    Slave& slave = figure.Add<Slave>();
    // The pointer to member picks the one flag to raise; the others keep the defaults of Slave.
    slave.*tier.flag = true;
    // Group numbers count from one while slaveGroup counts from zero: the figures in slaveGroup[0]
    // carry number 1.
    slave.slaveGroupNumber = int(index) + 1;
    market.slaveGroup[index].push_back(&figure);
  }
}

void AddSlaveCard(const Estate& estate) {
  auto& info = estate.AddManager<SlaveInfoManager>();
  const art::Box card = art::AddPlate(estate.ui.firstPersonHud).Flowing(Flow::kColumn).Gap(0).Pad({10, 6});
  card.Content({Align::kStretch, Align::kAuto}).Width(184).At(anchor::kCenter, {128, -62});
  info.slaveInfoPanel = card.Untouchable().Hidden();
  info.lvlValue = art::AddStat(card, Glyph::kLaurel, "Level");
  info.expValue = art::AddStat(card, Glyph::kStar, "Experience");
  info.mStreValue = art::AddStat(card, Glyph::kStrength, "Strength");
  info.mAgiValue = art::AddStat(card, Glyph::kAgility, "Agility");
  info.mDefValue = art::AddStat(card, Glyph::kDefense, "Defense");
  info.mVitValue = art::AddStat(card, Glyph::kVitality, "Vitality");
  card.Rule();
  info.healthValue = art::AddStat(card, Glyph::kHeart, "Health");
  info.staminaValue = art::AddStat(card, Glyph::kStamina, "Stamina");
  info.happinessValue = art::AddStat(card, Glyph::kHappiness, "Happiness");
  info.courageValue = art::AddStat(card, Glyph::kCourage, "Courage");
  card.Rule();
  info.slavePriceValue = art::AddStat(card, Glyph::kCoin, "Price").Colored(art::theme::kAccent).TextSize(19);
}

}  // namespace

void AddSlaves(Estate& estate) {
  auto& market = estate.AddManager<SlaveManager>();
  for (size_t index = 0; index < SlaveManager::kCages; ++index) FillCage(estate, market, index);
  AddSlaveCard(estate);
}

}  // namespace lanista::scenes
