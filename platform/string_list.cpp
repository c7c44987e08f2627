#include "platform/string_list.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace {

[[noreturn]] void ThrowIndex(int index) {
  throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// UTF-16 code units (after the byte-order mark) to UTF-8. A lone surrogate becomes
// U+FFFD, and so does a dangling odd byte at the end.
std::string Utf16ToUtf8(const std::string& bytes, size_t start, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  const size_t n = bytes.size();
  auto unitAt = [&](size_t i) -> uint32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (static_cast<uint32_t>(a) << 8 | b) : (static_cast<uint32_t>(b) << 8 | a);
  };
  size_t i = start;
  while (i + 1 < n) {
    const uint32_t u = unitAt(i);
    i += 2;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < n) {
        const uint32_t low = unitAt(i);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          i += 2;
          AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          continue;
        }
      }
      AppendUtf8(out, 0xFFFD);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  if (i < n) AppendUtf8(out, 0xFFFD);
  return out;
}

// Splits at CR LF, LF or a lone CR in one pass; a break at the very end starts no line.
void SplitLines(const char* p, size_t n, std::vector<std::string>& lines) {
  size_t start = 0;
  size_t i = 0;
  while (i < n) {
    const char c = p[i];
    if (c == '\n' || c == '\r') {
      lines.emplace_back(p + start, i - start);
      if (c == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) lines.emplace_back(p + start, n - start);
}

}  // namespace

void TStringList::Touch() {
  static std::uint64_t lastVersion = 0;
  version_ = ++lastVersion;
}

TStringList& TStringList::operator=(const TStringList& other) {
  lines_ = other.lines_;
  Touch();
  return *this;
}

TStringList& TStringList::operator=(TStringList&& other) noexcept {
  lines_ = std::move(other.lines_);
  other.lines_.clear();
  Touch();
  other.Touch();
  return *this;
}

const std::string& TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) ThrowIndex(index);
  return lines_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const std::string& line) {
  if (index < 0 || index >= Count()) ThrowIndex(index);
  lines_[static_cast<size_t>(index)] = line;
  Touch();
}

void TStringList::SetText(const std::string& bytes) {
  lines_.clear();
  Touch();
  const size_t n = bytes.size();
  const auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (n >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
    SplitLines(bytes.data() + 3, n - 3, lines_);
  } else if (n >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
    const std::string utf8 = Utf16ToUtf8(bytes, 2, false);
    SplitLines(utf8.data(), utf8.size(), lines_);
  } else if (n >= 2 && b(0) == 0xFE && b(1) == 0xFF) {
    const std::string utf8 = Utf16ToUtf8(bytes, 2, true);
    SplitLines(utf8.data(), utf8.size(), lines_);
  } else {
    SplitLines(bytes.data(), n, lines_);
  }
}

void TStringList::LoadFromFile(const std::string& path) {
  lines_.clear();
  Touch();
  // The whole file in one read, then one pass to split it: mission files run to
  // hundreds of thousands of lines.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EFileError("Cannot open file \"" + path + "\"");
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat info {};
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) throw EFileError("Cannot open file \"" + path + "\"");
  std::string bytes;
  if (S_ISREG(info.st_mode) && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw EFileError("Cannot read file \"" + path + "\"");
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  SetText(bytes);
}

void TStringList::SaveToFile(const std::string& path) const {
  size_t total = 0;
  for (const auto& line : lines_) total += line.size() + 2;
  std::string bytes;
  bytes.reserve(total);
  for (const auto& line : lines_) {
    bytes += line;
    bytes += "\r\n";
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw EFileError("Cannot create file \"" + path + "\"");
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  const bool closed = std::fclose(file) == 0;
  if (written != bytes.size() || !closed) throw EFileError("Cannot write file \"" + path + "\"");
}
