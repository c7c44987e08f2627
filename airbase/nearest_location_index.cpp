#include "airbase/nearest_location_index.h"

#include <algorithm>
#include <cmath>

namespace {

double Along(const TMapPosition& p, int axis) { return axis == 0 ? p.x : p.y; }

}  // namespace

void TNearestLocationIndex::Follow(const std::map<std::string, TMapPosition>& coords,
                                   const TStamp& stamp) {
  if (built && builtFor == stamp) return;
  tree.clear();
  keys.clear();
  keys.reserve(coords.size());
  for (const auto& [key, position] : coords) {
    // A position that is not finite is never nearer than anything: it stays out.
    if (std::isfinite(position.x) && std::isfinite(position.y)) {
      tree.push_back(TPoint{position, static_cast<int>(keys.size())});
    }
    keys.push_back(key);
  }
  Build(0, static_cast<int>(tree.size()), 0);
  built = true;
  builtFor = stamp;
}

void TNearestLocationIndex::Build(int from, int to, int axis) {
  if (to - from <= 1) return;
  const int middle = from + (to - from) / 2;
  std::nth_element(tree.begin() + from, tree.begin() + middle, tree.begin() + to,
                   [axis](const TPoint& a, const TPoint& b) {
                     return Along(a.position, axis) < Along(b.position, axis);
                   });
  Build(from, middle, 1 - axis);
  Build(middle + 1, to, 1 - axis);
}

// The distances are computed exactly as the walk through the table computes them, so
// that equal distances stay equal. A subtree beyond the split line is left out only when
// the distance to the line alone, computed the same way, is already greater: every entry
// there lies at least that far away.
void TNearestLocationIndex::Search(int from, int to, int axis, const TMapPosition& position,
                                   int& best, double& distance) const {
  if (from >= to) return;
  const int middle = from + (to - from) / 2;
  const TPoint& point = tree[static_cast<size_t>(middle)];
  const double d = TMapPosition::Length(TMapPosition::Difference(point.position, position));
  if (d < distance || (d == distance && point.ordinal > best)) {
    best = point.ordinal;
    distance = d;
  }
  const double across = Along(position, axis) - Along(point.position, axis);
  const bool below = across < 0;
  Search(below ? from : middle + 1, below ? middle : to, 1 - axis, position, best, distance);
  if (std::sqrt(across * across) <= distance) {
    Search(below ? middle + 1 : from, below ? to : middle, 1 - axis, position, best, distance);
  }
}

TNearestLocationIndex::TAnswer TNearestLocationIndex::Nearest(const TMapPosition& position) const {
  TAnswer answer;
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return answer;
  int best = -1;
  double distance = SearchRadiusMetres;
  Search(0, static_cast<int>(tree.size()), 0, position, best, distance);
  if (best >= 0) {
    answer.key = keys[static_cast<size_t>(best)];
    answer.distance = distance;
  }
  return answer;
}
