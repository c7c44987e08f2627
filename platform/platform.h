#pragma once
// platform/: small stand-ins for run-time facilities Linux lacks or gives differently:
// string lists with file load/save, 1-based text helpers, number conversion and
// formatting that never consults the C library's global locale, date/time and DOS
// file dates, path helpers, and the exceptions they raise.
#include "platform/date_time.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/text.h"
