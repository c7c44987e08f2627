#include "platform/ini_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {

// One line of the file as it stands: its text without the line end, and the end it had
// ("\n", "\r\n" or "" for a last line without one), so a rewrite keeps untouched lines
// byte for byte.
struct TIniLine {
  std::string text;
  std::string end;
};

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string Trim(const std::string& s) {
  size_t first = 0, last = s.size();
  while (first < last && (s[first] == ' ' || s[first] == '\t')) ++first;
  while (last > first && (s[last - 1] == ' ' || s[last - 1] == '\t')) --last;
  return s.substr(first, last - first);
}

// The file's bytes; false when there is no readable regular file at the path.
bool ReadBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char buffer[8192];
  while (ok) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  if (!ok) bytes.clear();
  return ok;
}

std::vector<TIniLine> SplitIniLines(const std::string& bytes) {
  std::vector<TIniLine> lines;
  size_t start = 0;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      lines.push_back({bytes.substr(start), ""});
      break;
    }
    const bool crlf = lf > start && bytes[lf - 1] == '\r';
    const size_t textEnd = crlf ? lf - 1 : lf;
    lines.push_back({bytes.substr(start, textEnd - start), crlf ? std::string("\r\n") : std::string("\n")});
    start = lf + 1;
  }
  return lines;
}

// "[name]" gives true and the trimmed name.
bool IsSectionLine(const std::string& text, std::string& name) {
  const std::string t = Trim(text);
  if (t.size() < 2 || t.front() != '[') return false;
  const size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// "key=value" gives true with the trimmed key and the raw value text.
bool IsKeyLine(const std::string& text, std::string& key, std::string& value) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(text.substr(0, eq));
  value = text.substr(eq + 1);
  return !key.empty();
}

std::string CleanValue(const std::string& raw) {
  std::string v = Trim(raw);
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return v;
}

// Where a key stands: the index of its section line (-1 when the section is missing), the
// index of the key line (-1 when missing), and the index after which a new key goes.
struct TKeyPlace {
  int section = -1;
  int key = -1;
  int lastInSection = -1;
};

TKeyPlace FindKey(const std::vector<TIniLine>& lines, const std::string& section, const std::string& key) {
  TKeyPlace place;
  bool inSection = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    std::string name, k, v;
    if (IsSectionLine(lines[i].text, name)) {
      if (inSection) break;  // the first matching section is the one that counts
      inSection = SameName(name, section);
      if (inSection) place.section = place.lastInSection = i;
      continue;
    }
    if (!inSection) continue;
    if (!Trim(lines[i].text).empty()) place.lastInSection = i;
    if (IsKeyLine(lines[i].text, k, v) && SameName(k, key)) {
      place.key = i;
      return place;
    }
  }
  return place;
}

// A line of the file ends at LF; a CR alone ends one for other readers of INI files, and
// ours drops a CR before the LF.
bool HoldsLineEnd(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

[[noreturn]] void ThrowWriteError(const std::string& path) {
  throw EFileError("In " + path + " kann nicht geschrieben werden");
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  std::string bytes;
  if (!ReadBytes(fileName_, bytes)) return def;
  const std::vector<TIniLine> lines = SplitIniLines(bytes);
  const TKeyPlace place = FindKey(lines, section, key);
  if (place.key < 0) return def;
  std::string k, v;
  IsKeyLine(lines[static_cast<size_t>(place.key)].text, k, v);
  std::string value = CleanValue(v);
  // The private-profile reader hands back at most 2047 characters.
  if (value.size() > 2047) value.resize(2047);
  return value;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const std::string text = ReadString(section, key, "");
  std::string number = text;
  if (number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) number = "$" + number.substr(2);
  try {
    return StrToInt(number);
  } catch (const EConvertError&) {
    return def;
  }
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  // Written as it stands, a line end would start new lines in the file: keys and sections
  // that later reads would find. Such a write is refused and the stored value stays.
  if (HoldsLineEnd(section) || HoldsLineEnd(key) || HoldsLineEnd(value)) return;
  std::string bytes;
  struct stat info {};
  const bool exists = stat(fileName_.c_str(), &info) == 0;
  if (exists && !ReadBytes(fileName_, bytes)) ThrowWriteError(fileName_);
  std::vector<TIniLine> lines = SplitIniLines(bytes);
  const TKeyPlace place = FindKey(lines, section, key);
  const std::string keyLine = key + "=" + value;
  if (place.key >= 0) {
    lines[static_cast<size_t>(place.key)].text = keyLine;
  } else {
    // A file whose last line has no end gets one before anything is added after it.
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = "\n";
    if (place.section >= 0) {
      const auto at = lines.begin() + place.lastInSection + 1;
      lines.insert(at, {keyLine, "\n"});
    } else {
      lines.push_back({"[" + section + "]", "\n"});
      lines.push_back({keyLine, "\n"});
    }
  }
  std::string out;
  for (const auto& line : lines) out += line.text + line.end;

  std::FILE* file = std::fopen(fileName_.c_str(), "wb");
  if (!file) ThrowWriteError(fileName_);
  const size_t written = std::fwrite(out.data(), 1, out.size(), file);
  const bool closed = std::fclose(file) == 0;
  if (written != out.size() || !closed) ThrowWriteError(fileName_);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}
