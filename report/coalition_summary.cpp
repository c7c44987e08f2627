/*
 * Logs each coalition's country count and, for every country with groups, its group and unit
 * totals with a per-category unit breakdown. Countries without groups and categories without units
 * are left out.
 */
#include "model/line_scanner.h"
#include "platform/text.h"
#include "report/overview_report.h"

void LogCoalitionSummary(TAnalysisState& st, const TCoalition& coalition) {
  int countriesWithGroups = 0;
  for (int i = 1; i <= coalition.CountryCount(); ++i)
    if (coalition.CountryAt(i).GroupCount() >= 1) ++countriesWithGroups;
  if (countriesWithGroups == 0) return;

  // No closing rule: the next coalition opens with its own, the driver closes the last.
  Log(st, std::string(65, '-'));
  // Only countries with at least one group are counted: three countries, one of them empty, log
  // "has 2 countries".
  Log(st, "Coalition " + coalition.GetSide() + " has " + IntToStr(countriesWithGroups) +
              " countries");
  for (int i = 1; i <= coalition.CountryCount(); ++i) {
    const TMissionCountry& country = coalition.CountryAt(i);
    if (country.GroupCount() < 1) continue;
    Log(st, "  " + country.GetName() + " has " + IntToStr(country.GroupCount()) + " groups" +
                " with " + IntToStr(country.UnitCount()) + " units in total");
    // A fixed table keeps the categories in a set order with aligned labels.
    const struct {
      int count;
      const char* label;
    } categories[] = {
        {country.PlaneUnitCount(), "   - airplanes   = "},
        {country.HelicopterUnitCount(), "   - helicopters = "},
        {country.ShipUnitCount(), "   - ships       = "},
        {country.StaticUnitCount(), "   - statics     = "},
        {country.VehicleUnitCount(), "   - vehicles    = "},
    };
    // Categories with zero units get no line.
    for (const auto& category : categories)
      if (category.count >= 1) Log(st, category.label + IntToStr(category.count));
  }
}
