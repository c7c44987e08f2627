#pragma once
// model/: the mission records, the analysis state, the line primitives over the mission
// text, the log and CSV sinks, the dictionary and link-unit lookups, and the host
// interface through which the analysis reaches the windows.
#include "model/analysis_state.h"
#include "model/dictionary.h"
#include "model/host.h"
#include "model/line_scanner.h"
#include "model/link_units.h"
#include "model/records.h"
#include "model/start_types.h"
