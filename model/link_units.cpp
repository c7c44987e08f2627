#include "model/link_units.h"

std::string LinkUnitName(const TAnalysisState& st, int unitId) {
  // Look the key up first: a subscript would plant an empty entry for an unknown ID.
  const auto entry = st.LinkUnits.find(unitId);
  return entry == st.LinkUnits.end() ? "--" : entry->second.name;
}
