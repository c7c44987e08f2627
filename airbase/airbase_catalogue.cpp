#include "airbase/airbase_catalogue.h"

void TAirbaseCatalogue::Clear() {
  AirbaseNameLines.Clear();
  AirbaseNames.clear();
  AirbaseCoordLines.Clear();
  AirbaseCoords.clear();
  ++coordsChanges;
}
