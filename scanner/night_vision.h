#pragma once
// Night-vision detection for aircraft types that carry the equipment as a payload option.
#include <string>

#include "model/analysis_state.h"

// True when the aircraft type is one of st.NvgAircraftTypes and its key line occurs in
// one of the 20 mission lines ending at the current one.
bool UnitHasNvg(const TAnalysisState& st, const std::string& type);
// Searches MissionLines from CurrentLineIndex down to CurrentLineIndex - 19 (never below
// the first line) for text.
bool FoundInRecentLines(const TAnalysisState& st, const std::string& text);
