#include "ui/design_fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <ostream>
#include <string>

#include "tests/ui/ui_fixture.h"

namespace {

// Text the windows set in a designed family, and its width in that family: Tahoma's
// advance widths in hundredths of an em (space 31, F 52, i 23, l 23, ...), Consolas' one
// advance of 1126/2048 em. The application object provides the stand-ins at its start.
struct TDesignCase {
  const char* family;
  int pixelSize;
  const char* text;
  double designedWidth;  // pixels
  const char* standIn;   // the stand-in's font file or family, as the set-up script installs it
};

const TDesignCase kCases[] = {
    {"Tahoma", 11, "  Fill out all fields in CSV", 1066 * 11 / 100.0, "/usr/share/wine/fonts/tahoma.ttf"},
    {"Tahoma", 11, "  Show airbase info", 847 * 11 / 100.0, "/usr/share/wine/fonts/tahoma.ttf"},
    {"Consolas", 12, "=======================================================================", 71 * 1126 * 12 / 2048.0,
     "Anonymous Pro Minus"},
};

void PrintTo(const TDesignCase& c, std::ostream* os) {
  *os << c.family << " " << c.pixelSize << "px \"" << c.text << "\"";
}

class DesignFonts : public ::testing::TestWithParam<TDesignCase> {};

TEST_P(DesignFonts, TheDesignedFamilySetsTextAtItsDesignedWidth) {
  ui_test::App();
  const TDesignCase& c = GetParam();
  const bool installed = QFontDatabase::hasFamily(c.family) || QFile::exists(c.standIn) ||
                         QFontDatabase::hasFamily(c.standIn);
  if (!installed) GTEST_SKIP() << "neither " << c.family << " nor its stand-in " << c.standIn << " is installed";

  QFont font(c.family);
  font.setPixelSize(c.pixelSize);
  const double width = QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(c.text));
  // The desktop's fallback fonts are 9 to 15 per cent wider.
  EXPECT_NEAR(width, c.designedWidth, c.designedWidth * 0.02)
      << c.family << " is set in " << QFontInfo(font).family().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, DesignFonts, ::testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(info.param.family) + std::to_string(info.index);
});

}  // namespace
