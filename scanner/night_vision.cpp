#include "scanner/night_vision.h"

#include <array>

#include "model/line_scanner.h"

namespace {

// The payload option that fits goggles, per entry of NvgAircraftTypes (same order). Each
// holds the one value that means "fitted" and the trailing comma, so another value of the
// same option does not count.
const std::array<std::string, 9> kNvgKeyLines{
    "[\"HelmetMountedDevice\"] = 2,", "[\"HelmetMountedDevice\"] = 2,",
    "[\"MountNVG\"] = true,",         "[\"MountNVG\"] = true,",
    "[\"LoadNVGCase\"] = true,",      "[\"PilotNVG\"] = true,",
    "[\"PltNVG\"] = true,",           "[\"Night_Vision\"] = true,",
    "[\"IsNvgAllowed\"] = true,",
};

// How far above the type line the payload options may stand.
constexpr int kRecentLineCount = 20;

}  // namespace

bool UnitHasNvg(const TAnalysisState& st, const std::string& type) {
  for (std::size_t i = 0; i < st.NvgAircraftTypes.size(); ++i) {
    if (type == st.NvgAircraftTypes[i]) return FoundInRecentLines(st, kNvgKeyLines[i]);
  }
  return false;
}

bool FoundInRecentLines(const TAnalysisState& st, const std::string& text) {
  // The window ends at the first line of the text: a unit near the top has fewer lines
  // above it, not a reason to fail.
  for (int i = st.CurrentLineIndex; i > st.CurrentLineIndex - kRecentLineCount && i >= 0; --i) {
    if (LineContains(text, st.MissionLines.Get(i))) return true;
  }
  return false;
}
