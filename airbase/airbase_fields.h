#pragma once
// The fields of one ";"-separated airbase-file line, with the checked access the readers
// rely on: asking for a field the line lacks throws, exactly like an out-of-range index
// into the split list, so the readers' guards see it as one more failure of the line.
#include <string>
#include <string_view>
#include <vector>

class TAirbaseFields {
public:
  explicit TAirbaseFields(std::string_view line);

  int Count() const { return static_cast<int>(fields_.size()); }
  // Field n counted from 1; throws EStringListError when the line has no such field.
  const std::string& Field(int n) const;

private:
  std::vector<std::string> fields_;
};

// The airfield name padded with blanks to 35 characters; a longer name stays whole.
std::string AirbaseKey(const std::string& name);
