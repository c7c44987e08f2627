/*
 * Walks one category block line by line, passing each group table it finds to ReadGroupEntries,
 * which returns with the cursor on the table's end line. The walk then steps past that line and
 * repeats until the category's end line.
 */
#include "scanner/category_reader.h"

#include <string>
#include <utility>

#include "model/line_scanner.h"
#include "scanner/block_keys.h"
#include "scanner/group_entries.h"

namespace {

const std::string kGroupKey = "[\"group\"] =";
const std::string kGroupEnd = "}, -- end of [\"group\"]";

}  // namespace

TMissionCountry ReadCategoryBlock(TAnalysisState& st, TAirbaseCatalogue& ab, int category,
                                  TMissionCountry country) {
  const std::string name = CategoryName(category);
  const std::string endMarker = "}, -- end of [\"" + name + "\"]";

  while (!LineContains(endMarker, st.CurrentLine)) {
    // The group table is found by its text alone; its closing line ends the search.
    while (!LineContains(kGroupEnd, st.CurrentLine)) {
      if (LineContains(kGroupKey, st.CurrentLine)) {
        country = ReadGroupEntries(st, ab, category, std::move(country));
      } else {
        st.CurrentLine = NextLine(st);
      }
    }
    // Without this step the inner loop would stop on the same group end line at once, and the
    // outer loop would never advance.
    st.CurrentLine = NextLine(st);
  }

  if (st.LogEnabled) Log(st, "Found 'end-of-" + name + "' at line " + CurrentLineNumber(st));
  return country;
}
