#include "ui/design_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace {

struct TStandIn {
  const char* family;     // the designed family
  const char* files[2];   // font files that carry the designed family's own name
  const char* substitute; // otherwise an installed family of (nearly) its advance widths
};

// Wine's Tahoma (Debian's fonts-wine) has Tahoma's advance widths, under the name
// "Tahoma"; fontconfig does not look into Wine's font folder, so the program loads the
// files itself. Anonymous Pro (0.546 em) is the free fixed-pitch font nearest to
// Consolas' 0.550 em; the common ones are 0.600 (Liberation Mono, DejaVu Sans Mono) or
// 0.500 (Inconsolata). Its "Minus" cut leaves out the embedded bitmaps of 10 to 13
// pixels, so the log is drawn from the outlines whatever the desktop's settings. Carlito
// is made to Calibri's metrics; fontconfig maps "Calibri" to it as well, the substitution
// only makes that independent of fontconfig's configuration.
const TStandIn kStandIns[] = {
    {"Tahoma", {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}, nullptr},
    {"Consolas", {nullptr, nullptr}, "Anonymous Pro Minus"},
    {"Calibri", {nullptr, nullptr}, "Carlito"},
};

}  // namespace

void ProvideDesignFonts() {
  for (const TStandIn& s : kStandIns) {
    if (QFontDatabase::hasFamily(s.family)) continue;  // the real font is installed
    for (const char* file : s.files) {
      if (file != nullptr && QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
    if (s.substitute != nullptr && !QFontDatabase::hasFamily(s.family)) {
      QFont::insertSubstitution(s.family, s.substitute);
    }
  }
}
