#pragma once
// The mission model's records: plain value types. Getters return copies; 1-based
// indexed access yields placeholder records out of range. The report walks every record
// of a large mission, so the ...At accessors show the stored record instead of a copy.
#include <string>
#include <vector>

// Category codes of units and groups.
enum TCategory : int {
  catPlane = 0,
  catHelicopter = 1,
  catShip = 2,
  catVehicle = 3,
  catStatic = 4,
  catNone = 6,  // a unit no reader has classified
};

// Start-type codes of route points; 0 means no recognised action.
enum TStartType : int {
  stNone = 0,
  stAirborne = 1,
  stRunway = 2,
  stParking = 3,
  stParkingHot = 4,
  stGround = 5,
  stGroundHot = 6,
  stLanding = 7,
};

// A position on the theatre map, in metres.
struct TMapPosition {
  double x = 0.0;
  double y = 0.0;

  // The component-wise difference b - a.
  static TMapPosition Difference(const TMapPosition& a, const TMapPosition& b);
  // sqrt(x*x + y*y) of a difference.
  static double Length(const TMapPosition& d);
};

// One route airfield of a plane or helicopter group.
class TRoutePoint {
public:
  TRoutePoint(int id, std::string name, int startType);

  int GetId() const { return id; }
  void SetId(int value) { id = value; }
  std::string GetName() const { return name; }
  void SetName(const std::string& value) { name = value; }
  int GetStartType() const { return startType; }
  void SetStartType(int value) { startType = value; }

private:
  int id;
  std::string name;
  int startType;
};

// One unit of a group.
class TMissionUnit {
public:
  TMissionUnit();

  void SetCategory(int value) { category = value; }
  void SetSkill(const std::string& value) { skill = value; }
  std::string GetSkill() const { return skill; }
  void SetType(const std::string& value) { type = value; }
  std::string GetType() const { return type; }
  void SetHasNvg(bool value) { hasNvg = value; }
  bool GetHasNvg() const { return hasNvg; }
  void SetLivery(const std::string& value) { livery = value; }
  std::string GetLivery() const { return livery; }
  void SetPlayer(const std::string& value) { player = value; }
  void SetReserved(int value) { reserved = value; }
  void SetParkingId(const std::string& value) { parkingId = value; }
  std::string GetParkingId() const { return parkingId; }
  void SetPosition(const TMapPosition& value) { position = value; }
  TMapPosition GetPosition() const { return position; }
  void SetObjectPosition(const TMapPosition& value) { objectPosition = value; }
  TMapPosition GetObjectPosition() const { return objectPosition; }
  void SetUnitId(int value) { unitId = value; }
  int GetUnitId() const { return unitId; }
  void SetName(const std::string& value) { name = value; }
  std::string GetName() const { return name; }
  void SetCallsign(const std::string& value) { callsign = value; }
  std::string GetCallsign() const { return callsign; }
  void SetSpare1(const std::string& value) { spare1 = value; }
  void SetSpare2(const std::string& value) { spare2 = value; }
  void SetSpare3(const std::string& value) { spare3 = value; }
  void SetIsFarp(bool value) { isFarp = value; }
  bool GetIsFarp() const { return isFarp; }
  void SetIsTacan(bool value) { isTacan = value; }
  bool GetIsTacan() const { return isTacan; }
  void SetHeading(float value) { heading = value; }
  float GetHeading() const { return heading; }
  void SetFrequency(float value) { frequency = value; }
  float GetFrequency() const { return frequency; }

  // Fields without a getter, read by tests and by copies only.
  int Category() const { return category; }
  std::string Player() const { return player; }
  int Reserved() const { return reserved; }
  std::string Spare1() const { return spare1; }
  std::string Spare2() const { return spare2; }
  std::string Spare3() const { return spare3; }

private:
  int category;
  std::string skill;
  std::string type;
  bool hasNvg;
  std::string livery;
  std::string player;
  int reserved;
  std::string parkingId;
  TMapPosition position;
  TMapPosition objectPosition;
  int unitId;
  std::string name;
  std::string callsign;
  std::string spare1;
  std::string spare2;
  std::string spare3;
  bool isFarp;
  bool isTacan;
  float heading;
  float frequency;
};

// A unit that routes can start or end on (ships and FARPs); fields used directly.
struct TLinkUnit {
  int unitId = 0;
  std::string name;
  TMapPosition position;
};

// One group: at most four units, its route airfields and its own settings.
class TMissionGroup {
public:
  static constexpr int MaxUnits = 4;

  TMissionGroup();

  bool AddUnit(TMissionUnit unit);  // false (nothing added) once 4 units are held
  int UnitCount() const;
  TMissionUnit GetUnit(int n) const;  // 1-based; out of range: the "invalid" unit
  void AddRoutePoint(const TRoutePoint& point);
  void ClearRoutePoints();
  int RoutePointCount() const;
  TRoutePoint GetRoutePoint(int n) const;  // 1-based; out of range: {0, "unknown", 0}

  void SetIndex(int value) { index = value; }
  int GetIndex() const { return index; }
  void SetName(const std::string& value) { name = value; }
  std::string GetName() const { return name; }
  void SetHidden(bool value) { hidden = value; }
  bool GetHidden() const { return hidden; }
  void SetLateActivation(bool value) { lateActivation = value; }
  bool GetLateActivation() const { return lateActivation; }
  void SetBeaconName(const std::string& value) { beaconName = value; }
  std::string GetBeaconName() const { return beaconName; }
  void SetBeaconCallsign(const std::string& value) { beaconCallsign = value; }
  std::string GetBeaconCallsign() const { return beaconCallsign; }
  void SetBeaconChannel(int value) { beaconChannel = value; }
  int GetBeaconChannel() const { return beaconChannel; }
  void SetBeaconMode(const std::string& value) { beaconMode = value; }
  std::string GetBeaconMode() const { return beaconMode; }
  void SetIclsName(const std::string& value) { iclsName = value; }
  std::string GetIclsName() const { return iclsName; }
  void SetIclsChannel(int value) { iclsChannel = value; }
  int GetIclsChannel() const { return iclsChannel; }
  void SetFrequency(float value) { frequency = value; }
  float GetFrequency() const { return frequency; }
  void SetLinkUnit(int value) { linkUnit = value; }
  int GetLinkUnit() const { return linkUnit; }
  void SetLandingLinkUnit(int value) { landingLinkUnit = value; }
  int GetLandingLinkUnit() const { return landingLinkUnit; }

private:
  std::vector<TMissionUnit> units;
  std::vector<TRoutePoint> routePoints;
  int index;
  std::string name;
  bool hidden;
  bool lateActivation;
  std::string beaconName;
  std::string beaconCallsign;
  int beaconChannel;
  std::string beaconMode;
  std::string iclsName;
  int iclsChannel;
  float frequency;
  int linkUnit;
  int landingLinkUnit;
};

// A country: its name and five group lists, stored plane, helicopter, ship, static,
// vehicle (category code 3 selects the vehicle list, 4 the static list).
class TMissionCountry {
public:
  explicit TMissionCountry(const std::string& name);

  void SetName(const std::string& value) { name = value; }
  std::string GetName() const { return name; }
  bool AddGroup(TMissionGroup group, int category);  // false for codes outside 0..4
  TMissionGroup GetGroup(int n, int category) const;        // out of range: group "invalid"
  const TMissionGroup& GroupAt(int n, int category) const;  // the same, not copied
  int GroupCount() const;
  int GroupCountOf(int category) const;
  int UnitCountOf(int category) const;
  int PlaneUnitCount() const;
  int HelicopterUnitCount() const;
  int ShipUnitCount() const;
  int StaticUnitCount() const;
  int VehicleUnitCount() const;
  int UnitCount() const;

private:
  const std::vector<TMissionGroup>* ListOf(int category) const;
  std::vector<TMissionGroup>* ListOf(int category);

  std::string name;
  // Units per category code 0 .. 4, kept as groups are added: the log line after each
  // group shows the running count.
  int unitCounts[5] = {};
  std::vector<TMissionGroup> planeGroups;
  std::vector<TMissionGroup> helicopterGroups;
  std::vector<TMissionGroup> shipGroups;
  std::vector<TMissionGroup> staticGroups;
  std::vector<TMissionGroup> vehicleGroups;
};

// One side of the mission.
class TCoalition {
public:
  explicit TCoalition(const std::string& title);

  void SetTitle(const std::string& value) { title = value; }
  std::string GetTitle() const { return title; }
  void SetSide(const std::string& value) { side = value; }
  std::string GetSide() const { return side; }
  void AddCountry(TMissionCountry country);
  int CountryCount() const;
  TMissionCountry GetCountry(int n) const;  // out of range: country "invalid"
  const TMissionCountry& CountryAt(int n) const;  // the same, not copied
  // Group n of the given category of country `country`. The country index is not
  // guarded: outside 1..CountryCount() it throws std::out_of_range.
  TMissionGroup GetGroup(int country, int n, int category) const;

private:
  std::vector<TMissionCountry> countries;
  std::string side;
  std::string title;
};
