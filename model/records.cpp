/*
 * Plain value records of a mission: map positions, route points, units, groups of at most four
 * units, countries with five category lists of groups, and coalitions holding countries. Data is
 * built bottom-up: units and route points go into a group, the group into a country under a
 * category code, and the country into a coalition. Every indexed getter is 1-based and answers an
 * out-of-range index with a placeholder record instead of failing, except the country index of
 * TCoalition::GetGroup, which throws. A country tallies its units per category as each group is
 * added.
 */
#include "model/records.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

// ---------------------------------------------------------------------------
// TMapPosition

TMapPosition TMapPosition::Difference(const TMapPosition& a, const TMapPosition& b) {
  // Example: a = (1, 2) and b = (4, 6) give (3, 4), and Length of that is 5.
  return TMapPosition{b.x - a.x, b.y - a.y};
}

double TMapPosition::Length(const TMapPosition& d) { return std::sqrt(d.x * d.x + d.y * d.y); }

// ---------------------------------------------------------------------------
// TRoutePoint

TRoutePoint::TRoutePoint(int id, std::string name, int startType)
    : id(id), name(std::move(name)), startType(startType) {}

// ---------------------------------------------------------------------------
// TMissionUnit

TMissionUnit::TMissionUnit()
    : category(catNone),
      skill("unknown"),
      type("unknown"),
      hasNvg(false),
      livery("none"),
      player("nobody"),
      reserved(0),
      parkingId(),
      position(),
      objectPosition(),
      unitId(0),
      name("undefined"),
      callsign("undefined"),
      spare1("undefined"),
      spare2("undefined"),
      spare3("undefined"),
      isFarp(false),
      isTacan(false),
      heading(0.0f),
      frequency(0.0f) {}

// ---------------------------------------------------------------------------
// TMissionGroup

namespace {

// What a group hands out for a unit number it does not hold. The skill is the text "4",
// not the default "unknown": readers of old overviews know the placeholder by it.
TMissionUnit InvalidUnit() {
  // Starts from the default unit, so every field not set here keeps its constructor value.
  TMissionUnit unit;
  unit.SetName("invalid");
  unit.SetCategory(catNone);
  unit.SetSkill("4");
  unit.SetLivery("none");
  unit.SetPlayer("nobody");
  return unit;
}

TMissionGroup InvalidGroup() {
  TMissionGroup group;
  group.SetName("invalid");
  return group;
}

}  // namespace

// The default name "--" differs from the "invalid" name that InvalidGroup gives an out-of-range
// lookup.
TMissionGroup::TMissionGroup()
    : index(0),
      name("--"),
      hidden(false),
      lateActivation(false),
      beaconChannel(0),
      iclsChannel(0),
      frequency(0.0f),
      linkUnit(0),
      landingLinkUnit(0) {}

bool TMissionGroup::AddUnit(TMissionUnit unit) {
  // A fifth AddUnit returns false and leaves the group as it was.
  if (UnitCount() >= MaxUnits) return false;
  units.push_back(std::move(unit));
  return true;
}

int TMissionGroup::UnitCount() const { return static_cast<int>(units.size()); }

TMissionUnit TMissionGroup::GetUnit(int n) const {
  // n = 0, or n = 5 on a four-unit group, gives the placeholder; a valid n returns a copy of the
  // stored unit.
  if (n < 1 || n > UnitCount()) return InvalidUnit();
  return units[static_cast<size_t>(n - 1)];
}

void TMissionGroup::AddRoutePoint(const TRoutePoint& point) { routePoints.push_back(point); }

void TMissionGroup::ClearRoutePoints() { routePoints.clear(); }

int TMissionGroup::RoutePointCount() const { return static_cast<int>(routePoints.size()); }

TRoutePoint TMissionGroup::GetRoutePoint(int n) const {
  // The out-of-range placeholder has id 0 and start type stNone.
  if (n < 1 || n > RoutePointCount()) return TRoutePoint(0, "unknown", stNone);
  return routePoints[static_cast<size_t>(n - 1)];
}

// ---------------------------------------------------------------------------
// TMissionCountry

TMissionCountry::TMissionCountry(const std::string& name) : name(name) {}

// The lists are stored plane, helicopter, ship, static, vehicle while the codes run
// plane, helicopter, ship, vehicle, static: code 3 is the vehicle list, code 4 the static one.
const std::vector<TMissionGroup>* TMissionCountry::ListOf(int category) const {
  switch (category) {
    case catPlane: return &planeGroups;
    case catHelicopter: return &helicopterGroups;
    case catShip: return &shipGroups;
    case catVehicle: return &vehicleGroups;
    case catStatic: return &staticGroups;
    default: return nullptr;
  }
}

std::vector<TMissionGroup>* TMissionCountry::ListOf(int category) {
  // The non-const overload defers to the const one, so that both overloads share one switch.
  return const_cast<std::vector<TMissionGroup>*>(std::as_const(*this).ListOf(category));
}

bool TMissionCountry::AddGroup(TMissionGroup group, int category) {
  // A code outside the five lists is rejected before the tally is touched, so unitCounts is only
  // ever indexed 0 .. 4.
  std::vector<TMissionGroup>* list = ListOf(category);
  if (list == nullptr) return false;
  // The tally takes the group's unit count at the moment it is added, so a group of three units
  // raises its category by 3.
  unitCounts[category] += group.UnitCount();
  list->push_back(std::move(group));
  return true;
}

TMissionGroup TMissionCountry::GetGroup(int n, int category) const { return GroupAt(n, category); }

const TMissionGroup& TMissionCountry::GroupAt(int n, int category) const {
  // A function-local static is built once on first use and shared by every country, so the
  // returned reference stays valid after the call.
  static const TMissionGroup invalid = InvalidGroup();
  const std::vector<TMissionGroup>* list = ListOf(category);
  // An unknown category and an out-of-range n both yield the same "invalid" group.
  if (list == nullptr || n < 1 || n > static_cast<int>(list->size())) return invalid;
  return (*list)[static_cast<size_t>(n - 1)];
}

int TMissionCountry::GroupCount() const {
  return static_cast<int>(planeGroups.size() + helicopterGroups.size() + shipGroups.size() +
                          staticGroups.size() + vehicleGroups.size());
}

int TMissionCountry::GroupCountOf(int category) const {
  const std::vector<TMissionGroup>* list = ListOf(category);
  return list == nullptr ? 0 : static_cast<int>(list->size());
}

int TMissionCountry::UnitCountOf(int category) const {
  // The tally is read only after ListOf has accepted the code, which keeps the array index within
  // 0 .. 4.
  return ListOf(category) == nullptr ? 0 : unitCounts[category];
}

int TMissionCountry::PlaneUnitCount() const { return UnitCountOf(catPlane); }
int TMissionCountry::HelicopterUnitCount() const { return UnitCountOf(catHelicopter); }
int TMissionCountry::ShipUnitCount() const { return UnitCountOf(catShip); }
int TMissionCountry::StaticUnitCount() const { return UnitCountOf(catStatic); }
int TMissionCountry::VehicleUnitCount() const { return UnitCountOf(catVehicle); }

int TMissionCountry::UnitCount() const {
  return PlaneUnitCount() + HelicopterUnitCount() + ShipUnitCount() + StaticUnitCount() +
         VehicleUnitCount();
}

// ---------------------------------------------------------------------------
// TCoalition

TCoalition::TCoalition(const std::string& title) { SetTitle(title); }

void TCoalition::AddCountry(TMissionCountry country) { countries.push_back(std::move(country)); }

int TCoalition::CountryCount() const { return static_cast<int>(countries.size()); }

TMissionCountry TCoalition::GetCountry(int n) const { return CountryAt(n); }

const TMissionCountry& TCoalition::CountryAt(int n) const {
  // The placeholder country has no groups, so every count taken on it is 0.
  static const TMissionCountry invalid("invalid");
  if (n < 1 || n > CountryCount()) return invalid;
  return countries[static_cast<size_t>(n - 1)];
}

TMissionGroup TCoalition::GetGroup(int country, int n, int category) const {
  // Callers only pass countries 1 .. CountryCount(); anything else is a programming
  // fault and surfaces as the range error of a checked access.
  if (country < 1) throw std::out_of_range("TCoalition::GetGroup: country index " +
                                           std::to_string(country) + " out of range");
  // An index above CountryCount() is caught by at(); the explicit check above covers values below
  // 1 and puts the index in the error message.
  return countries.at(static_cast<size_t>(country - 1)).GroupAt(n, category);
}
