#pragma once

namespace lanista::scenes {

struct Estate;

// Those who only live here: strollers, gossips, onlookers and guards.
void AddTownspeople(Estate& estate);
// The sounds that belong to places, by day and by night.
void AddAmbience(Estate& estate);

}  // namespace lanista::scenes
