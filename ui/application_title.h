#pragma once
// The application's title as the desktop's conventions of this program make it: the
// executable's file name without its folder, cut before its first point, every
// character after the first in lower case ("/opt/a.b.exe" gives "a").
#include <QString>
#include <string>

QString ApplicationTitle(const std::string& exePath);
