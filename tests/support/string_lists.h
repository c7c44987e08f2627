#pragma once
// Builds string lists from inline lines for the tests.
#include <initializer_list>
#include <string>

#include "platform/string_list.h"

// Replaces the contents of list with the given lines, in order.
inline void SetLines(TStringList& list, std::initializer_list<std::string> lines) {
  list.Clear();
  for (const std::string& line : lines) list.Add(line);
}

// A new list holding the given lines, in order.
inline TStringList MakeLines(std::initializer_list<std::string> lines) {
  TStringList list;
  SetLines(list, lines);
  return list;
}
