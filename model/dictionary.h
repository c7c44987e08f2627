#pragma once
// Lookups in the mission's dictionary lines.
#include <string>

#include "model/analysis_state.h"

// "~ " + the text of key, or "dunnow" when the key has no entry. Logs the key and the result.
std::string LookupDictKey(TAnalysisState& st, const std::string& key);
// The one-line text under the key pattern `["<key>"] = "`, or "--".
std::string LookupDictText(TAnalysisState& st, const std::string& pattern);
// Appends the text under the key pattern, line by line, to a memo of the descriptions window.
void LookupDictDescription(TAnalysisState& st, const std::string& pattern, TDescrMemo memo);
