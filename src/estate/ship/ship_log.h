#pragma once

#include "estate/ship/sea_trade.h"

namespace lanista {

class SettingsStore;

// The ship, her cargo and her trip. All of it lives in the saved game, so there is nothing to fall out of
// step, and whatever is stored there reads as a value that makes sense.
class ShipLog {
 public:
  explicit ShipLog(SettingsStore& store) : store_(store) {}

  // From 1, or 0 without a ship.
  int OwnedShip() const;
  void SetOwnedShip(int number);
  int Soldiers() const;
  void AddSoldier();
  int TotalPower() const;
  int Capacity() const;

  int Ashore(size_t good) const;
  PerCargo Cargo() const;
  int CargoWeight() const;
  // From the stores into the hold; a negative amount goes back.
  void Load(size_t good, int amount);

  // From setting out until the money is taken.
  bool IsOnTrip() const;
  bool IsBack() const { return IsOnTrip() && NightsLeft() == 0; }
  int NightsLeft() const;
  // The region's number, from 1. A trip that names none of them goes to the first.
  int Destination(int regionCount) const;
  PerCargo TripPrices() const;
  int Revenue() const;

  void BeginTrip(int regionNumber, const MapInfo& region);
  void PassNight();
  void SetRevenue(int revenue);
  // Pays out the revenue and empties the hold.
  void EndTrip();

 private:
  SettingsStore& store_;
};

}  // namespace lanista
