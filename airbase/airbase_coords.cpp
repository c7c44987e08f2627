// The airfield coordinates table with the mission's FARPs and helipads as custom
// locations, and the nearest-airfield question the overview asks of it.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "airbase/airbase_fields.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {

const std::string kCoordsRuler(61, '-');

}  // namespace

void TAirbaseCatalogue::ReadAirbaseCoordsFile(TAnalysisState& st, const std::string& path) {
  if (path.empty()) return;
  AirbaseCoordLines.Clear();
  AirbaseCoords.clear();
  ++coordsChanges;
  AirbaseCoordLines.LoadFromFile(path);
  const int count = AirbaseCoordLines.Count();
  if (count <= 2) return;

  // A bad line is skipped with its ID, name and remark; a line whose message cannot be
  // built (it lacks one of those fields) ends the reading.
  try {
    for (int i = 2; i < count; ++i) {
      const TAirbaseFields fields(AirbaseCoordLines[i]);
      try {
        StrToInt(fields.Field(1));
        StrToInt(fields.Field(2));
        const std::string& name = fields.Field(3);
        // The files are written with "." whatever the user's locale.
        TMapPosition position;
        position.x = StrToFloat(fields.Field(4));
        position.y = StrToFloat(fields.Field(5));
        AirbaseCoords.emplace(AirbaseKey(name), position);  // the first line with a key keeps it
      } catch (...) {
        Log(st, ">> Entry '" + fields.Field(2) + " | " + fields.Field(3) + "' is ignored: " +
                    fields.Field(6));
      }
    }
  } catch (...) {
    Log(st, "Auw auw auw :(");
  }
}

void TAirbaseCatalogue::AddCustomLocation(const std::string& name, const TMapPosition& position) {
  AirbaseCoords.emplace(AirbaseKey("* " + name), position);
  ++coordsChanges;
}

std::string TAirbaseCatalogue::NearestAirbase(const TMapPosition& position) const {
  // Custom locations alone are no reason to answer: without the theatre's file there is
  // nothing to measure against.
  if (AirbaseCoordLines.Count() <= 2) return "**";
  // Of two entries at the same distance the later key wins; a NaN distance never does.
  nearestIndex.Follow(AirbaseCoords, {AirbaseCoordLines.Version(), coordsChanges, AirbaseCoords.size()});
  const TNearestLocationIndex::TAnswer nearest = nearestIndex.Nearest(position);
  return TrimRight(nearest.key) + " (" + FormatFloatPrintf(nearest.distance / 1000.0, 0, 3) + " km)";
}

void TAirbaseCatalogue::LogAirbaseCoordsTable(TAnalysisState& st) const {
  if (st.Host->ReduceSpamChecked()) return;
  Log(st, kCoordsRuler);
  Log(st, "Airfield Name (* custom location)   | Coordinates (x, y) [km]");
  Log(st, kCoordsRuler);
  // The numbers are the stored metres, rounded to whole metres.
  for (const auto& [key, location] : AirbaseCoords) {
    Log(st, key + " | " + FormatFloatPrintf(location.x, 10, 0) + ", " +
                FormatFloatPrintf(location.y, 10, 0));
  }
  Log(st, kCoordsRuler);
  Log(st, "");
}
