#pragma once

// Those who make the gladiators stronger and keep them well.
namespace lanista::scenes {

struct Estate;

void AddDoctorePanel(Estate& estate);
// The man at his stall in the forum, and his panel.
void AddAlchemist(Estate& estate);
void AddMedicPanel(Estate& estate);

}  // namespace lanista::scenes
