#include "airbase/airbase_fields.h"

#include "platform/errors.h"
#include "platform/text.h"

TAirbaseFields::TAirbaseFields(std::string_view line) : fields_(SplitString(line, ';')) {}

const std::string& TAirbaseFields::Field(int n) const {
  if (n < 1 || n > Count()) {
    throw EStringListError("List index out of bounds (" + IntToStr(n - 1) + ")");
  }
  return fields_[static_cast<std::size_t>(n - 1)];
}

std::string AirbaseKey(const std::string& name) {
  constexpr std::size_t kKeyWidth = 35;
  std::string key = name;
  if (key.size() < kKeyWidth) key.append(kKeyWidth - key.size(), ' ');
  return key;
}
