#include "platform/string_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/errors.h"
#include "platform/wide_text.h"

namespace {

[[noreturn]] void ThrowIndex(int index) {
  throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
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

// The line feeds in text[start ..]. std::count widens every byte on its way to the sum;
// here sixteen bytes are compared at once and counted in byte lanes, which are summed
// before they can overflow.
size_t CountLineFeeds(const std::string& text, size_t start) {
  const char* p = text.data() + start;
  size_t left = text.size() - start;
  size_t total = 0;
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi8('\n');
  while (left >= 16) {
    const size_t blocks = std::min<size_t>(left / 16, 255);
    __m128i lanes = _mm_setzero_si128();
    for (size_t b = 0; b < blocks; ++b) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + b * 16));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, lineFeed));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    total += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    p += blocks * 16;
    left -= blocks * 16;
  }
#endif
  return total + static_cast<size_t>(std::count(p, p + left, '\n'));
}

// Marks the lines of text_[start ..] at CR LF, LF or a lone CR; a break at the very end
// starts no line. The breaks are found with memchr, a line feed at a time, and a carriage
// return only inside the line before it; a line feed found beyond a lone carriage return
// is kept for the lines that follow, so each byte is searched once.
template <typename AddSpan>
void SplitLines(const std::string& text, size_t start, AddSpan addSpan) {
  const char* p = text.data();
  const size_t n = text.size();
  size_t lineStart = start;
  size_t lineFeed = start;  // the next line feed at or after lineStart, or n
  bool lineFeedKnown = false;
  while (lineStart < n) {
    if (!lineFeedKnown || lineFeed < lineStart) {
      const void* at = std::memchr(p + lineStart, '\n', n - lineStart);
      lineFeed = at ? static_cast<size_t>(static_cast<const char*>(at) - p) : n;
      lineFeedKnown = true;
    }
    const void* cr = std::memchr(p + lineStart, '\r', lineFeed - lineStart);
    if (cr != nullptr) {
      const size_t at = static_cast<size_t>(static_cast<const char*>(cr) - p);
      addSpan(lineStart, at - lineStart);
      lineStart = at + 1 == lineFeed ? at + 2 : at + 1;
      continue;
    }
    addSpan(lineStart, lineFeed - lineStart);
    lineStart = lineFeed + 1;
  }
}

// Spans count bytes in 32 bits.
void CheckTextSize(size_t size) {
  if (size > UINT32_MAX) throw EFileError("Text too large for a line list (4 GiB or more)");
}

}  // namespace

void TStringList::Touch() {
  static std::uint64_t lastVersion = 0;
  version_ = ++lastVersion;
}

TStringList::TStringList(const TStringList& other) : text_(other.text_), spans_(other.spans_) {
  Touch();
}

TStringList::TStringList(TStringList&& other) noexcept
    : text_(std::move(other.text_)), spans_(std::move(other.spans_)) {
  Touch();
  other.Clear();
}

TStringList& TStringList::operator=(const TStringList& other) {
  if (this != &other) {
    text_ = other.text_;
    spans_ = other.spans_;
  }
  Touch();
  return *this;
}

TStringList& TStringList::operator=(TStringList&& other) noexcept {
  if (this != &other) {
    text_ = std::move(other.text_);
    spans_ = std::move(other.spans_);
    other.Clear();
  }
  Touch();
  return *this;
}

std::string_view TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) ThrowIndex(index);
  const TSpan span = spans_[static_cast<size_t>(index)];
  return std::string_view(text_).substr(span.start, span.length);
}

TStringList::TSpan TStringList::Append(std::string_view line) {
  CheckTextSize(text_.size() + line.size());
  const TSpan span{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(line.size())};
  text_.append(line);
  return span;
}

// A replaced line's old bytes stay unused in text_: lines are replaced rarely, and only
// in short lists.
void TStringList::Put(int index, std::string_view line) {
  if (index < 0 || index >= Count()) ThrowIndex(index);
  spans_[static_cast<size_t>(index)] = Append(line);
  Touch();
}

void TStringList::Add(std::string_view line) {
  spans_.push_back(Append(line));
  Touch();
}

// Gives the memory back: a mission's text is the largest block a run holds, and the next
// load must not find the last one still there.
void TStringList::Clear() {
  text_ = std::string();
  spans_ = std::vector<TSpan>();
  Touch();
}

std::vector<std::string> TStringList::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(spans_.size());
  for (int i = 0; i < Count(); ++i) lines.emplace_back(Get(i));
  return lines;
}

void TStringList::TakeText(std::string&& text, size_t start) {
  Clear();
  CheckTextSize(text.size());
  text_ = std::move(text);
  // One span per line break, and the last line: counted first, so the spans are
  // allocated once.
  const size_t breaks = CountLineFeeds(text_, start);
  spans_.reserve(breaks + 1);
  SplitLines(text_, start, [&](size_t at, size_t length) {
    spans_.push_back(TSpan{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length)});
  });
}

void TStringList::SetText(std::string bytes) {
  const size_t n = bytes.size();
  const auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (n >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
    TakeText(std::move(bytes), 3);
  } else if (n >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
    TakeText(Utf16ToUtf8(bytes, 2, false), 0);
  } else if (n >= 2 && b(0) == 0xFE && b(1) == 0xFF) {
    TakeText(Utf16ToUtf8(bytes, 2, true), 0);
  } else {
    TakeText(std::move(bytes), 0);
  }
}

void TStringList::LoadFromFile(const std::string& path) {
  Clear();
  // The whole file in one read into the text the lines will stand in, then one pass to
  // mark them: mission files run to hundreds of thousands of lines.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EFileError("Cannot open file \"" + path + "\"");
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat info {};
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) throw EFileError("Cannot open file \"" + path + "\"");
  std::string bytes;
  size_t size = 0;
  if (S_ISREG(info.st_mode) && info.st_size > 0) bytes.resize(static_cast<size_t>(info.st_size));
  char more[1 << 16];
  for (;;) {
    // Into the text while it has room (a regular file fills it exactly), then through a
    // small buffer: a file that grew, or no regular file at all.
    const bool room = size < bytes.size();
    const ssize_t got = room ? read(fd, bytes.data() + size, bytes.size() - size) : read(fd, more, sizeof more);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw EFileError("Cannot read file \"" + path + "\"");
    }
    if (got == 0) break;
    if (!room) bytes.append(more, static_cast<size_t>(got));
    size += static_cast<size_t>(got);
  }
  bytes.resize(size);
  SetText(std::move(bytes));
}

void TStringList::SaveToFile(const std::string& path) const {
  size_t total = 0;
  for (const TSpan& span : spans_) total += span.length + 2;
  std::string bytes;
  bytes.reserve(total);
  for (int i = 0; i < Count(); ++i) {
    bytes += Get(i);
    bytes += "\r\n";
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    const int error = errno;
    throw EFileError("Cannot create file \"" + path + "\". " + std::strerror(error));
  }
  // A full disk shows either in the write or only in the close, which writes the rest of
  // the buffer: the first failure's reason is the one to give.
  errno = 0;
  const bool allWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  int error = allWritten ? 0 : errno;
  const bool closed = std::fclose(file) == 0;
  if (!closed && error == 0) error = errno;
  if (!allWritten || !closed) {
    throw EFileError("Cannot write file \"" + path + "\". " + std::strerror(error != 0 ? error : EIO));
  }
}
