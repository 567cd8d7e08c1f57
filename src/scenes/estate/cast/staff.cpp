/*
 * Puts the six employees into the estate and joins them to the panels through which they are hired
 * and sent to work. Architect, blacksmith, trader and bandit go through AddWorkman, which gives
 * them a walker, an idle place, a panel and a hire marker; the trader and the bandit get town
 * destinations on top. The doctore patrols and the medic stands, so they are put together
 * separately. AddStaff stores three of the results in the EmployeeManager and passes all six to
 * the contract panel. The player's body and eyes must exist beforehand, because the doctore is
 * wired to both.
 */
#include "scenes/estate/cast/staff.h"

#include "art/animals/animals.h"
#include "art/people/workpiece.h"
#include "art/sound/sounds.h"
#include "art/ui/hud.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/head_look.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_anchor.h"
#include "estate/construction/architect.h"
#include "estate/forge/blacksmith.h"
#include "estate/staff/bandit.h"
#include "estate/staff/doctore.h"
#include "estate/staff/employee_manager.h"
#include "estate/staff/trader.h"
#include "estate/staff/work_gauge.h"
#include "scenes/estate/cast/person.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/staff/staff_panels.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using art::Role;

// The architect's sites lie all over the town.
constexpr float kArchitectsPace = 1.4F;

// The anchor is a child of the person, 2.15 above the origin, so the plate goes wherever the
// person walks. Beyond seenFrom, or behind a wall, it is not shown.
art::Box AddPlateOver(const Estate& estate, Object& person, float seenFrom) {
  Object& anchor = person.AddChild({}, {0, 2.15F, 0});
  anchor.Add<WorldAnchor>(WorldAnchorStyle{.maxScale = 1.1F, .maxDistance = seenFrom, .hiddenByWalls = true});
  return art::AddPlate(estate.screen.On(anchor));
}

// The gauge component sits on the plate itself, which starts hidden. Its slider runs up to
// WorkGauge::kDone, so progress must be given on that scale and not as a percentage.
WorkGauge& AddWorkGauge(const Estate& estate, Object& person) {
  const art::Box plate = AddPlateOver(estate, person, 40).Hidden();
  WorkGauge& gauge = plate.Owner().Add<WorkGauge>();
  plate.Icon(Glyph::kHammer);
  gauge.slider = plate.Gauge().Width(90);
  gauge.slider->SetMax(WorkGauge::kDone);
  gauge.percentTxt = plate.Value().MinSize(38, 0);
  return gauge;
}

// T can be any component with idlePos, walker, panel and hireMarker. The person must already have
// a walker, and the panel must already exist, since only references to them are passed on.
template <class T>
T& AddWorkman(const Estate& estate, const WalkingPerson& person, const Placement& idleSpot, Object& panel) {
  T& workman = person.object.Add<T>();
  workman.idlePos = idleSpot;
  workman.walker = person.walker;
  workman.panel = panel;
  // The hire marker is seen from 22 at most, while the work gauge carries to 40.
  const art::Box marker = AddPlateOver(estate, person.object, 22);
  marker.Icon(Glyph::kScroll);
  marker.Styled("For hire", art::theme::kValueText);
  workman.hireMarker = marker;
  return workman;
}

// The place in the plan serves twice: the person first appears there and also has it as the idle
// spot. Work positions are the forum's walk points, and the gate's arrival point is where the
// runner enters the city.
template <class T>
T& AddErrandRunner(const Estate& estate, const PersonPlan& plan, Object& panel) {
  T& runner = AddWorkman<T>(estate, AddWalkingPerson(estate, plan), plan.at, panel);
  runner.workPositions = estate.town.forum.walkPoints;
  runner.enterCityTransformPos = estate.town.gate.arrival;
  return runner;
}

// In the order of the building plans.
std::vector<Architect::Site> SitesOf(const Town& town) {
  std::vector<Architect::Site> sites;
  const auto add = [&](const BuildingSite& site) {
    sites.push_back({site.builder, site.construction, site.building});
  };
  add(town.school.toilet);
  // Each shed takes an index of its own, so their number shifts all that follows: with two sheds
  // the second chest has index 3, with three it has index 4.
  for (const Hut& shed : town.school.sheds) add(shed);
  add(town.school.house.secondChest);
  add(town.school.forge);
  add(town.farm.barn);
  add(town.farm.woodshed);
  add(town.marketCart);
  return sites;
}

// The spot is used both to place the architect and as the idle place, so the two stay equal.
Architect& AddArchitect(const Estate& estate) {
  const Placement spot = estate.town.school.staff.architect;
  const WalkingPerson person =
      AddWalkingPerson(estate, {Role::kArchitect, spot, "architect", "Architect"_t}, kArchitectsPace);
  auto& architect = AddWorkman<Architect>(estate, person, spot, *estate.player.architectPanel);
  architect.sites = SitesOf(estate.town);
  architect.buildGauge = AddWorkGauge(estate, person.object);
  architect.mySource = person.voice;
  architect.hammerClips = art::GetSounds().hammer;
  // The capture refers to the component and not to the local name, so the handler stays good after
  // this function returns, for as long as the component lives. The animation names the moment of
  // the blow, which keeps sound and hammer together.
  person.animator.OnEvent("HammerSfx", [&architect] { architect.HammerSfx(); });
  AddArchitectPanel(estate, architect);
  return architect;
}

// The smith appears and idles at waitWithout. The waiting place within and the anvil are handed
// over separately, along with the forge building itself.
Blacksmith& AddBlacksmith(const Estate& estate) {
  const ForgeSite& forge = estate.town.school.forge;
  const WalkingPerson person =
      AddWalkingPerson(estate, {Role::kBlacksmith, forge.waitWithout, "blacksmith", "Blacksmith"_t});
  auto& smith = AddWorkman<Blacksmith>(estate, person, forge.waitWithout, *estate.player.blacksmithPanel);
  smith.blacksmithforgeWaitPos = forge.wait;
  smith.buildItemForgePos = forge.anvil;
  smith.forgeObj = *forge.building;
  smith.workGauge = AddWorkGauge(estate, person.object);
  smith.blacksmithWeapon = art::AddWorkpiece(person);
  smith.mySource = person.voice;
  smith.blacsmithClips = art::GetSounds().anvil;
  person.animator.OnEvent("V_RandomBlacksmithSfx", [&smith] { smith.V_RandomBlacksmithSfx(); });
  AddBlacksmithPanel(estate, smith);
  return smith;
}

// Looking at the player is switched off in the plan, and the head look goes to the Doctore
// component together with the player's body and eyes. Both pointers are dereferenced here, so the
// player has to be added first.
Doctore& AddDoctore(const Estate& estate) {
  const School& school = estate.town.school;
  const WalkingPerson person = AddWalkingPerson(estate, {.role = Role::kDoctore,
                                                         .at = school.staff.doctore,
                                                         .tag = "doctore",
                                                         .name = "Doctore"_t,
                                                         .looksAtPlayer = false});
  Doctore& doctore = person.object.Add<Doctore>();
  doctore.patrolPos.assign(school.yard.doctoreRound.begin(), school.yard.doctoreRound.end());
  doctore.walker = person.walker;
  doctore.myHeadlook = person.headLook;
  doctore.player = *estate.playerBody;
  doctore.playerEyePos = *estate.playerEyes;
  return doctore;
}

// The camel is a body of its own under the cast, not a child of the trader, so it has its own
// walker and is linked to its master only by the trader reference.
void AddCamel(const Estate& estate, Trader& trader) {
  const Placement spot = estate.town.school.staff.camel;
  Object& body = estate.cast.AddChild("camel", spot);
  Walker& walker = AddWalker(body, art::AddAnimal(body, art::Animal::kCamel));
  body.Add<Collider>(Shape::Box({0.8F, 2, 1.8F}, kUp), ColliderRole::kCharacter);
  Camel& camel = body.Add<Camel>();
  camel.camelIdlePos = spot;
  camel.trader = trader;
  camel.walker = walker;
}

Trader& AddTrader(const Estate& estate) {
  auto& trader =
      AddErrandRunner<Trader>(estate, {Role::kTrader, estate.town.school.staff.trader, "trader", "Trader"_t},
                              *estate.player.traderPanel);
  AddCamel(estate, trader);
  AddTraderPanel(estate, trader);
  return trader;
}

Bandit& AddBandit(const Estate& estate) {
  auto& bandit =
      AddErrandRunner<Bandit>(estate, {Role::kBandit, estate.town.school.staff.bandit, "bandit", "Bandit"_t},
                              *estate.player.banditPanel);
  // The item manager must exist by now, because its lists are read at once. Later changes to them
  // do not reach the bandit's loot.
  const ItemManager& items = *ItemManager::Instance;
  // The three lists are joined into one, with low gear first and then common and uncommon
  // treasures.
  for (const ItemList& loot :
       {items.Gear(ItemTier::kLow), items.Treasures("Common"), items.Treasures("Uncommon")})
    bandit.stealableItems.insert(bandit.stealableItems.end(), loot.begin(), loot.end());
  AddBanditPanel(estate, bandit);
  return bandit;
}

// The medic has no walker, hire marker or panel from here; hiring goes through the contract panel
// alone.
Mediscus& AddMediscus(const Estate& estate) {
  return AddStandingPerson(estate, {Role::kMedic, estate.town.school.staff.medic, "mediscus", "Medic"_t})
      .object.Add<Mediscus>();
}

}  // namespace

void AddStaff(Estate& estate) {
  auto& employer = estate.AddManager<EmployeeManager>();
  // These three are stored before the contract panel is made, because its list reads them back
  // from the manager. The other three are created inside that list, whose braces guarantee
  // evaluation from left to right: blacksmith, doctore, medic.
  employer.architect = AddArchitect(estate);
  employer.trader = AddTrader(estate);
  employer.bandit = AddBandit(estate);
  AddContractPanel(estate, employer,
                   {employer.architect.Get(), &AddBlacksmith(estate), &AddDoctore(estate),
                    employer.trader.Get(), employer.bandit.Get(), &AddMediscus(estate)});
}

}  // namespace lanista::scenes
