#pragma once

namespace lanista {

class SettingsStore;

// The doctore's upgrades, nodes 1 to 12. Once bought, one works whether or not he is under contract.
bool HasUpgrade(const SettingsStore& store, int node);
void GrantUpgrade(SettingsStore& store, int node);

}  // namespace lanista
