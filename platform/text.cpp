#include "platform/text.h"

int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  const size_t at = s.find(sub);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Copy(std::string_view s, int start, int count) {
  if (start < 1) start = 1;
  const size_t from = static_cast<size_t>(start) - 1;
  if (count < 1 || from >= s.size()) return {};
  return std::string(s.substr(from, static_cast<size_t>(count)));
}

std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= 32) --n;
  return std::string(s.substr(0, n));
}

std::string ReplaceFirst(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  const size_t at = s.find(from);
  if (at == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size() - from.size() + to.size());
  out.append(s.substr(0, at));
  out.append(to);
  out.append(s.substr(at + from.size()));
  return out;
}

std::vector<std::string> SplitString(std::string_view s, char delimiter) {
  std::vector<std::string> fields;
  if (s.empty()) return fields;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(delimiter, start);
    if (at == std::string_view::npos) {
      fields.emplace_back(s.substr(start));
      break;
    }
    fields.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
  return fields;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}
