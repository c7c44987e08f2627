#pragma once
// The nearest-airfield search over the coordinates table. A mission may place thousands
// of FARPs, each one a custom location, and every group that starts on the ground or in
// the air asks for its nearest airfield: a search through every entry would grow with
// both. The index is a 2-d tree over the table's entries; it answers what a walk through
// the table in key order answers, where the nearest entry wins and of entries at the same
// distance the later key.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/records.h"

class TNearestLocationIndex {
public:
  // Nothing lies farther than this from the position asked about.
  static constexpr double SearchRadiusMetres = 1000000.0;

  struct TAnswer {
    std::string key;  // empty when no entry lies within the radius
    double distance = SearchRadiusMetres;
  };

  // What the entries were built from: the loaded file's version, the count of changes
  // made through the catalogue, and the number of entries.
  using TStamp = std::tuple<std::uint64_t, std::uint64_t, std::size_t>;

  // Builds the tree over the entries when stamp differs from the one it was built for.
  void Follow(const std::map<std::string, TMapPosition>& coords, const TStamp& stamp);
  TAnswer Nearest(const TMapPosition& position) const;

private:
  struct TPoint {
    TMapPosition position;
    int ordinal;  // the entry's place in key order
  };

  void Build(int from, int to, int axis);
  void Search(int from, int to, int axis, const TMapPosition& position, int& best, double& distance) const;

  bool built = false;
  TStamp builtFor{};
  std::vector<TPoint> tree;       // each range's middle point splits the rest at it
  std::vector<std::string> keys;  // by ordinal
};
