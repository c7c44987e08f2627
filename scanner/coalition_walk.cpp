#include <string>
#include <utility>

#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/country_reader.h"
#include "scanner/mission_passes.h"

namespace {

const std::string kCoalitionKey = "[\"coalition\"] =";
const std::string kCoalitionEnd = "}, -- end of [\"coalition\"]";
const std::string kCountryKey = "[\"country\"] =";
const std::string kNoCountries = "[\"country\"] = {},";
const std::string kCountryEnd = "}, -- end of [\"country\"]";

void Advance(TAnalysisState& st) { st.CurrentLine = NextLine(st); }

std::string LineNumber(const TAnalysisState& st) { return IntToStr(st.CurrentLineIndex + 1); }

// The record of a side bit; none for a side the walk does not know.
TCoalition* RecordOf(TMissionRecords& records, int bit) {
  switch (bit) {
    case 1: return &records.blueCoalition;
    case 2: return &records.redCoalition;
    case 4: return &records.neutralCoalition;
    default: return nullptr;
  }
}

// The column of a table's entries, measured on its first entry line: the text in front
// of the first "[".
std::string EntryIndent(const std::string& line) {
  const int p = Pos("[", line);
  return p > 1 ? Copy(line, 1, p - 1) : std::string();
}

// An entry line holds the entry indent followed by "[" and has its first "[" right
// there; deeper lines and end lines have it further right.
bool IsEntryLine(const std::string& line, const std::string& entryMark) {
  if (!LineContains(entryMark, line)) return false;
  return Pos("[", line) == static_cast<int>(entryMark.size());
}

// `<indent>[N] = `: the text between the "[" and the line's last four characters.
int EntryNumber(const std::string& line, const std::string& indent) {
  const int i = static_cast<int>(indent.size());
  const int length = static_cast<int>(line.size());
  return StrToInt(Copy(line, i + 2, length - i - 5));
}

void ReadCountryEntry(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionRecords& records,
                      int entryCount, const std::string& indent) {
  const int n = EntryNumber(st.CurrentLine, indent);
  if (st.LogEnabled) Log(st, "New 'country': Count = " + IntToStr(entryCount) + ", index [" + IntToStr(n) + "]" +
                                 ", @line " + LineNumber(st) + ")");
  Advance(st);
  TCoalition* record = RecordOf(records, st.CurrentCoalitionBit);
  if (record == nullptr) {
    // The side was not recognised: its entries are passed over line by line.
    Log(st, "Ooops: coalition error? :(");
    return;
  }
  TMissionCountry country = ReadCountryBlock(st, ab, n);
  if (st.LogEnabled) Log(st, ">>>> Name of the country: " + country.GetName());
  if (country.GetName() != "empty") record->AddCountry(std::move(country));
}

void SetSideOfCurrentBit(TAnalysisState& st, TMissionRecords& records) {
  TCoalition* record = RecordOf(records, st.CurrentCoalitionBit);
  if (record != nullptr) {
    record->SetSide(st.CurrentSide);
  } else {
    Log(st, ">> Ooops: coalition confusion?");
  }
}

}  // namespace

void ReadCountryTable(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionRecords& records) {
  while (!LineContains(kCountryKey, st.CurrentLine)) Advance(st);
  if (LineContains(kNoCountries, st.CurrentLine)) {
    Advance(st);
    return;
  }
  if (st.LogEnabled) Log(st, "'country' detected at line " + LineNumber(st));
  int entryCount = 0;
  Advance(st);
  Advance(st);
  if (!LineContains(kCountryEnd, st.CurrentLine)) {
    const std::string indent = EntryIndent(st.CurrentLine);
    const std::string entryMark = indent + "[";
    while (!LineContains(kCountryEnd, st.CurrentLine)) {
      if (IsEntryLine(st.CurrentLine, entryMark)) {
        ++entryCount;
        ReadCountryEntry(st, ab, records, entryCount, indent);
      }
      Advance(st);
    }
  }
  if (st.LogEnabled) Log(st, "'end-of-country' detected at line " + LineNumber(st));
  Advance(st);
}

void ReadCoalitions(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionRecords& records) {
  // The walk is the quiet part of a run: its lines are for trace mode only.
  st.LogEnabled = st.TraceEnabled;
  while (!LineContains(kCoalitionKey, st.CurrentLine)) Advance(st);
  Log(st, "");
  st.CoalitionMask = 0;

  while (!LineContains(kCoalitionEnd, st.CurrentLine)) {
    if (st.CoalitionMask != 7) {
      st.CurrentSide = FindNextCoalition(st, st.CoalitionColumn);
      st.CurrentCoalitionBit = CoalitionBit(st, st.CurrentSide);
      SetSideOfCurrentBit(st, records);
    }
    if (st.LogEnabled) Log(st, ">>>> Current coalition is '" + st.CurrentSide + "' (line " + LineNumber(st) + ")");
    Advance(st);
    // The country table is a side's last key, so its end line comes right before the
    // side's own end line; the marker is rebuilt from the side found.
    while (!LineContains("}, -- end of [\"" + st.CurrentSide + "\"]", st.CurrentLine)) {
      ReadCountryTable(st, ab, records);
    }
    if (st.LogEnabled) Log(st, "end of '" + st.CurrentSide + "' found at line " + LineNumber(st));
    Advance(st);
  }

  Log(st, "");
  if (st.LogEnabled) Log(st, "'end-of-coalition' detected at line " + LineNumber(st));
  st.LogEnabled = true;
}
