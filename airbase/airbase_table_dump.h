#pragma once
// The trace-mode dump of the debug airbase table: loads the test theatre's names file
// from the airbase data folder into the catalogue's debug table and lists it in the log.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"

// Does nothing unless st.TraceEnabled is set. exeFolder ends with "/"; the file read is
// exeFolder + "abData/Nevada.csv". A file that exists but cannot be read raises EFileError.
void DumpAirbaseTable(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& exeFolder);
