/*
 * Lays out a fighter's stats as captioned lines fed from one table. AddStatWell stores the total
 * power label and, for each line, a pair of member pointer and label in the sheet, so that a
 * figure can be read from any GladiatorStats without naming the stat. AddCardHighlight makes the
 * hidden rim for a fighter's card.
 */
#include "scenes/estate/panels/arena/stat_well.h"

#include <span>

#include "art/ui/blocks.h"
#include "gladiators/gladiator_stats.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using Stats = GladiatorStats;

// The stat is a pointer to a float member, so a new line needs only a new table entry and no code
// of its own.
struct StatLook {
  float Stats::*stat;
  const char* name;
  Glyph glyph;
  Text caption;
};

constexpr StatLook kStatLooks[] = {
    {&Stats::maxHealth, "maxHealth", Glyph::kHeart, "Health"_t},
    {&Stats::damage, "damage", Glyph::kSwords, "Damage"_t},
    {&Stats::defense, "defense", Glyph::kDefense, "Defense"_t},
    {&Stats::weaponDefense, "weaponDefense", Glyph::kShield, "Weapon defense"_t},
    {&Stats::critical, "critical", Glyph::kCritical, "Critical"_t},
    {&Stats::poisoning, "poisoning", Glyph::kPoison, "Poisoning"_t},
    {&Stats::stun, "stun", Glyph::kStun, "Stun"_t},
    {&Stats::lifeSteal, "lifeSteal", Glyph::kLifeSteal, "Life steal"_t},
    {&Stats::swordDefense, "swordDefense", Glyph::kSword, "Against swords"_t},
    {&Stats::daggerDefense, "daggerDefense", Glyph::kDagger, "Against daggers"_t},
    {&Stats::spearDefense, "spearDefense", Glyph::kSpear, "Against spears"_t},
    {&Stats::heavyDefense, "heavyDefense", Glyph::kAxe, "Against axes"_t}};

}  // namespace

void AddStatWell(StatSheet& sheet, const art::Pane& body, size_t columnCount) {
  const art::Box well = body.Well().Gap(2);
  // A hint that wraps in the narrower panels keeps clear of the figure beside it.
  const art::Box head = well.Row(16);
  head.Note("Point at a fighter to see his stats.").Grow();
  head.Text("Total power");
  sheet.totalPower =
      &*head.Value("-").Colored(art::theme::kAccent).Width(36).Aligned(anchor::kRight).Named("totalPower");
  const art::Box columns = well.Columns(22);
  // Twelve stats make 2 columns of 6 or 3 of 4. The division drops any remainder: 5 columns would
  // get 2 lines each and leave the last 2 stats out. So columnCount must divide the table evenly
  // and must not be zero.
  const size_t lines = std::size(kStatLooks) / columnCount;
  for (size_t i = 0; i < columnCount; ++i) {
    const art::Box column = columns.Column(0);
    // Columns are filled from top to bottom. With 3 columns, column 1 takes entries 4 to 7.
    for (const StatLook& look : std::span(kStatLooks).subspan(i * lines, lines))
      sheet.statLines.push_back(
          {look.stat, &*art::AddStat(column, look.glyph, look.caption.english).Named(look.name)});
  }
}

art::Box AddCardHighlight(const art::Pane& card, Color color) {
  const Fill rim{
      .color = color.WithAlpha(0.25F), .radius = 5, .border = 2, .borderColor = art::theme::kAccent};
  return card.Sheet().Filled(rim).Untouchable().Hidden();
}

}  // namespace lanista::scenes
