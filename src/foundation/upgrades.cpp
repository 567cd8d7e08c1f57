/*
 * Keeps each upgrade in the settings store as a string under a key built from its node number.
 */
#include "foundation/upgrades.h"

#include "engine/core/number_text.h"
#include "engine/store/settings_store.h"

namespace lanista {
namespace {

// Stored in saves along with the key's prefix: changing either would make bought upgrades read as
// not bought.
constexpr std::string_view kBought = "buyed";

std::string NameOf(int node) { return "doctorebutton" + Plain(node); }

}  // namespace

bool HasUpgrade(const SettingsStore& store, int node) {
  return store.Get(StringKey{NameOf(node)}) == kBought;
}

void GrantUpgrade(SettingsStore& store, int node) { store.Set(StringKey{NameOf(node)}, kBought); }

}  // namespace lanista
