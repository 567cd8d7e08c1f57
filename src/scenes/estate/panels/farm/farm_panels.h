/*
 * Declares the calls that add the farm's people, animals and windmill to an estate.
 */
#pragma once

namespace lanista {
class FarmerPanel;
class Grandfather;
class MotherInLaw;
class Son;
class Uncle;
class Wife;
}  // namespace lanista

namespace lanista::scenes {

struct Estate;

// Each wants its member's stats wired already.
void AddWifePanel(Estate& estate, Wife& wife);
void AddSonPanel(Estate& estate, Son& son);
void AddUnclePanel(Estate& estate, Uncle& uncle);
void AddGrandfatherPanel(Estate& estate, Grandfather& grandfather);
void AddMotherPanel(Estate& estate, MotherInLaw& mother);

// Alone here in giving back the panel it adds, so a caller can go on wiring it.
FarmerPanel& AddFarmerPanel(Estate& estate);
void AddAnimalCard(Estate& estate);
void AddWindmill(Estate& estate);

}  // namespace lanista::scenes
