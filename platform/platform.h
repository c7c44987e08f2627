#pragma once
// platform/: small stand-ins for run-time facilities Linux lacks or gives differently:
// string lists with file load/save, 1-based text helpers, number conversion and
// formatting that never consults the C library's global locale, date/time and DOS
// file dates, path helpers, and the exceptions they raise; UTF-8/UTF-16 conversion,
// the last-error code with its message texts, and the version API that reads an
// executable's version block from its ELF section (TAppVerInfo on top of it).
#include "platform/app_ver_info.h"
#include "platform/date_time.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/sys_error.h"
#include "platform/text.h"
#include "platform/version_api.h"
#include "platform/wide_text.h"
