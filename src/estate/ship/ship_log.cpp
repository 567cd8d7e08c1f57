/*
 * Keeps the ship, her hold and her trip as keys in the settings store, so every ShipLog over the
 * same store sees the same state. A trip runs from BeginTrip through PassNight until no nights are
 * left, then SetRevenue and finally EndTrip. The callers see to that order, as these methods do
 * not check it.
 */
#include "estate/ship/ship_log.h"

#include <algorithm>
#include <numeric>

#include "foundation/keys.h"

namespace lanista {
namespace {

using CargoKeys = std::array<IntKey, kCargoKinds>;

constexpr IntKey kOwnedShip{"ownedshipnumber"};
constexpr IntKey kPower{"totalshippower"};
constexpr IntKey kCapacity{"totalshipcapacity"};
constexpr IntKey kSoldiers{"soldiercountshippanel"};
constexpr StringKey kTrip{"shipintrip"};
constexpr StringKey kTripDanger{"mapinfodiff"};
constexpr IntKey kDestination{"shipdestination"};
constexpr IntKey kNightsLeft{"shippanelmyday"};
constexpr IntKey kRevenue{"takedmoneysaved"};
constexpr CargoKeys kAshore{keys::kOliveOil, keys::kFabric, keys::kSalt};
constexpr CargoKeys kAboard{{{"shippanelshipOil"}, {"shippanelshipFabric"}, {"shippanelshipSalt"}}};
constexpr CargoKeys kTripPrices{
    {{"shippanelmyoilprice"}, {"shippanelfabricprice"}, {"shippanelmysaltprice"}}};

// Far above anything that play reaches, and low enough for prices times cargo to fit an int.
constexpr int kSaneLimit = 10'000;

// A stored -4 reads as 0 and 25'000 as 10'000. Three goods at the limit in both price and amount
// come to 300'000'000, which still fits a 32-bit int.
int Read(const SettingsStore& store, IntKey key, int most = kSaneLimit) {
  return std::clamp(store.Get(key), 0, most);
}

PerCargo Read(const SettingsStore& store, const CargoKeys& keys) {
  return {Read(store, keys[0]), Read(store, keys[1]), Read(store, keys[2])};
}

}  // namespace

int ShipLog::OwnedShip() const {
  const int number = store_.Get(kOwnedShip);
  return number >= 1 && number <= std::ssize(kShipClasses) ? number : 0;
}

// The number must be from 1 to the size of kShipClasses, since it is used as an index unchecked.
// Ship 3 stores power 14 and capacity 12 in place of the old ship's figures.
void ShipLog::SetOwnedShip(int number) {
  store_.Set(kOwnedShip, number);
  store_.Set(kPower, kShipClasses[number - 1].power);
  store_.Set(kCapacity, kShipClasses[number - 1].capacity);
}

int ShipLog::Soldiers() const { return Read(store_, kSoldiers, kMostSoldiers); }

void ShipLog::AddSoldier() { store_.Set(kSoldiers, Soldiers() + 1); }

// Ship 3 with five soldiers has 14 + 2 * 5 = 24.
int ShipLog::TotalPower() const { return Read(store_, kPower) + kPowerPerSoldier * Soldiers(); }

int ShipLog::Capacity() const { return Read(store_, kCapacity); }

int ShipLog::Ashore(size_t good) const { return Read(store_, kAshore[good], kSaneLimit * kSaneLimit); }

PerCargo ShipLog::Cargo() const { return Read(store_, kAboard); }

int ShipLog::CargoWeight() const {
  const PerCargo cargo = Cargo();
  return std::accumulate(cargo.begin(), cargo.end(), 0);
}

// Capacity and the amount ashore are the caller's to check. An amount of -7 takes 7 out of the
// hold and adds 7 ashore.
void ShipLog::Load(size_t good, int amount) {
  store_.Set(kAboard[good], Cargo()[good] + amount);
  store_.Add(kAshore[good], -amount);
}

bool ShipLog::IsOnTrip() const { return store_.Get(kTrip) == "trip"; }

int ShipLog::NightsLeft() const { return Read(store_, kNightsLeft); }

int ShipLog::Destination(int regionCount) const {
  const int number = store_.Get(kDestination);
  return number >= 1 && number <= regionCount ? number : 1;
}

PerCargo ShipLog::TripPrices() const { return Read(store_, kTripPrices); }

int ShipLog::Revenue() const { return std::max(store_.Get(kRevenue), 0); }

void ShipLog::BeginTrip(int regionNumber, const MapInfo& region) {
  store_.Set(kTrip, "trip");
  store_.Set(kDestination, regionNumber);
  store_.Set(kTripDanger, Tr(region.danger->name));
  // The prices are copied because the region draws new ones every night while the ship is away.
  for (size_t good = 0; good < kCargoKinds; ++good) store_.Set(kTripPrices[good], region.prices[good]);
  store_.Set(kNightsLeft, region.travelTime);
}

void ShipLog::PassNight() { store_.Set(kNightsLeft, NightsLeft() - 1); }

void ShipLog::SetRevenue(int revenue) { store_.Set(kRevenue, revenue); }

void ShipLog::EndTrip() {
  // The revenue must be paid out before the next line clears it.
  store_.Add(keys::kMoney, float(Revenue()));
  store_.Set(kRevenue, 0);
  for (const IntKey hold : kAboard) store_.Set(hold, 0);
  store_.Set(kTrip, "notrip");
}

}  // namespace lanista
