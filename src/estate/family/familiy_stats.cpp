/*
 * Tracks the happiness, health and illness of each family member. IllTime applies a night's
 * changes without regard to limits, and OnFrame displays the values and brings them back within 0
 * to 100. Save and Load walk the same table of records, so both use the same keys.
 * FamilStatsManager passes the night's roll and the storage calls on to its whole list.
 */
#include "estate/family/familiy_stats.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/text/text.h"
#include "foundation/upgrades.h"

namespace lanista {
namespace {

constexpr int kHappierFamily = 6;
constexpr int kHardierFamily = 7;

struct IllnessBand {
  float from;
  int least;
  int most;
};

constexpr float kHarmlessIllness = 30;
// The bands must run from the highest threshold down, because IllnessDamage takes the first one
// that the illness reaches. An illness of 75 misses the band at 80 and costs 12 to 15; in rising
// order it would stop at the band for 30 and cost 3 or 4.
constexpr IllnessBand kIllnessBands[] = {{80, 16, 19}, {70, 12, 15}, {50, 8, 11}, {40, 5, 7}, {30, 3, 4}};

struct Record {
  const char* prefix;
  float FamiliyStats::*value;
};

// The prefix joined to saveNumber makes the key, such as "familiyill2" for number 2. Two members
// with the same number would overwrite each other's records.
constexpr Record kRecords[] = {{"familiyhealth", &FamiliyStats::health},
                               {"familiyhappynies", &FamiliyStats::happynies},
                               {"familiyill", &FamiliyStats::ill}};

void ShowAndClamp(float& value, Slider& bar, Label& percent) {
  bar.SetValue(value);
  percent.SetText(PercentAfter(Whole(value)));
  // The value is a reference to the member's own field, so this is where the limits are really
  // enforced, not just on the display.
  value = value > 0 ? std::min(value, 100.0F) : 0;
}

}  // namespace

int IllnessDamage(float ill, Rng& random) {
  // Exactly 30 costs nothing although the last band starts there; 30.5 costs 3 or 4.
  if (ill <= kHarmlessIllness) return 0;
  for (const IllnessBand& band : kIllnessBands) {
    if (ill >= band.from) return random.IntInclusive(band.least, band.most);
  }
  return 0;
}

void FamiliyStats::IllTime() {
  Rng& random = Random();
  if (random.Chance(0.75F))
    ill += float(random.IntInclusive(0, HasUpgrade(Store(), kHardierFamily) ? 19 : 29));
  happynies +=
      float(HasUpgrade(Store(), kHappierFamily) ? random.IntInclusive(50, 99) : random.IntInclusive(35, 69));
  // The damage follows from the illness as just raised and not yet clamped: 90 plus 25 gives 115,
  // which still falls in the band at 80.
  health -= float(IllnessDamage(ill, random));
}

void FamiliyStats::Save() const {
  for (const Record& record : kRecords) {
    const std::string name = record.prefix + Plain(saveNumber);
    // The night saves in the very frame of its roll, before the values have been clamped.
    Store().Set(FloatKey{name}, std::clamp(this->*record.value, 0.0F, 100.0F));
  }
}

void FamiliyStats::Load() {
  for (const Record& record : kRecords) {
    const std::string name = record.prefix + Plain(saveNumber);
    if (Store().Has(FloatKey{name})) this->*record.value = Store().Get(FloatKey{name});
  }
}

void FamiliyStats::OnFrame() {
  ShowAndClamp(happynies, *happyniesSlider, *happyniesPercentTxt);
  ShowAndClamp(health, *healthSlider, *healthPercentTxt);
  ShowAndClamp(ill, *illSlider, *illPercenTxt);
}

void FamilStatsManager::FamilyIll() {
  for (FamiliyStats* member : allFamilystats) member->IllTime();
}

void FamilStatsManager::SaveAll() const {
  for (const FamiliyStats* member : allFamilystats) member->Save();
}

void FamilStatsManager::LoadAll() {
  for (FamiliyStats* member : allFamilystats) member->Load();
}

}  // namespace lanista
