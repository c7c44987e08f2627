#include "scanner/country_reader.h"

#include <array>
#include <string>
#include <utility>

#include "model/line_scanner.h"
#include "platform/text.h"
#include "scanner/block_keys.h"
#include "scanner/category_reader.h"

namespace {

const std::string kKeyMarker = "[\"";
const std::string kCountryNameKey = "[\"name\"] = \"";

struct TCategoryKey {
  const char* key;
  int category;
};

// In the order the keys are tested; static comes before vehicle although its code is higher.
const std::array<TCategoryKey, 5> kCategoryKeys{{
    {"[\"plane\"] =", catPlane},
    {"[\"helicopter\"] =", catHelicopter},
    {"[\"ship\"] =", catShip},
    {"[\"static\"] =", catStatic},
    {"[\"vehicle\"] =", catVehicle},
}};

}  // namespace

TMissionCountry ReadCountryBlock(TAnalysisState& st, TAirbaseCatalogue& ab, int N) {
  // A country without a name line keeps this name, and the driver then leaves it out.
  TMissionCountry country("empty");
  const std::string endMarker = "}, -- end of [" + IntToStr(N) + "]";
  std::string indent;
  int c = 0;

  while (!LineContains(endMarker, st.CurrentLine)) {
    // The country's own keys all stand in the column of its first key line; nested tables
    // are indented further and never match.
    if (indent.empty()) {
      while (!LineContains(kKeyMarker, st.CurrentLine)) st.CurrentLine = NextLine(st);
      const int p = Pos(kKeyMarker, st.CurrentLine);
      indent = Copy(st.CurrentLine, 1, p - 1);
      c = p - 1;
    }

    if (KeyAtColumn(st.CurrentLine, kCountryNameKey, c + 1)) {
      const std::string name = QuotedValueAt(st.CurrentLine, c + 1, kCountryNameKey);
      if (st.LogEnabled) Log(st, "Found country name '" + name + "' at line " + CurrentLineNumber(st));
      country.SetName(name);
    } else {
      for (const TCategoryKey& entry : kCategoryKeys) {
        if (!KeyAtColumn(st.CurrentLine, entry.key, c + 1)) continue;
        if (st.LogEnabled) Log(st, "Found '" + CategoryName(entry.category) + "' at line " + CurrentLineNumber(st));
        country = ReadCategoryBlock(st, ab, entry.category, std::move(country));
        break;
      }
    }
    st.CurrentLine = NextLine(st);
  }

  st.TotalUnits += country.UnitCount();
  return country;
}
