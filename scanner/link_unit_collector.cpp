#include "scanner/link_unit_collector.h"

namespace {

void InsertLinkUnit(TAnalysisState& st, const TMissionUnit& unit) {
  // emplace keeps an entry already holding the ID: the first unit with an ID wins.
  st.LinkUnits.emplace(unit.GetUnitId(),
                       TLinkUnit{unit.GetUnitId(), unit.GetName(), unit.GetObjectPosition()});
}

}  // namespace

void CollectLinkUnits(TAnalysisState& st, const TCoalition& coalition) {
  for (int c = 1; c <= coalition.CountryCount(); ++c) {
    const TMissionCountry& country = coalition.CountryAt(c);
    // Every ship qualifies ...
    for (int g = 1; g <= country.GroupCountOf(catShip); ++g) {
      const TMissionGroup& group = country.GroupAt(g, catShip);
      for (int u = 1; u <= group.UnitCount(); ++u) InsertLinkUnit(st, group.GetUnit(u));
    }
    // ... of the statics only the FARPs and helipads.
    for (int g = 1; g <= country.GroupCountOf(catStatic); ++g) {
      const TMissionGroup& group = country.GroupAt(g, catStatic);
      for (int u = 1; u <= group.UnitCount(); ++u) {
        const TMissionUnit unit = group.GetUnit(u);
        if (unit.GetIsFarp()) InsertLinkUnit(st, unit);
      }
    }
  }
}
