#pragma once
// A small reader of the Lua table that a mission file holds ("mission = { ... }"), for the
// end-to-end checks: it knows nothing of the program's line scanner, so what it counts in a
// mission is an independent second opinion. It reads tables, quoted strings, bare values
// (numbers, true, false) and "--" comments; keys keep their written form without brackets
// and quotes ("units", "1"). Malformed input raises std::runtime_error.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct TLuaField;

struct TLuaValue {
  bool isTable = false;
  std::string scalar;             // a string's text or a bare value as written
  std::vector<TLuaField> fields;  // a table's fields in the order written

  // The value at key, or an empty value (no fields, no text) when there is none.
  const TLuaValue& operator[](std::string_view key) const;
};

struct TLuaField {
  std::string key;
  TLuaValue value;
};

inline const TLuaValue& TLuaValue::operator[](std::string_view key) const {
  static const TLuaValue kNone;
  for (const TLuaField& field : fields)
    if (field.key == key) return field.value;
  return kNone;
}

class TLuaReader {
public:
  explicit TLuaReader(std::string_view text) : text_(text) {}

  // The value assigned to the first name of the text ("mission = { ... }").
  TLuaValue ReadAssignment() {
    SkipSpace();
    ReadBare();  // the variable's name
    Expect('=');
    return ReadValue();
  }

private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("mission text: " + what + " at byte " + std::to_string(pos_));
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++pos_;
      } else if (c == '-' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '-') {
        while (!AtEnd() && text_[pos_] != '\n') ++pos_;
      } else {
        return;
      }
    }
  }

  void Expect(char c) {
    SkipSpace();
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    ++pos_;
  }

  std::string ReadString() {
    const char quote = text_[pos_++];
    std::string value;
    while (!AtEnd() && text_[pos_] != quote) {
      char c = text_[pos_++];
      if (c == '\\' && !AtEnd()) {
        c = text_[pos_++];
        if (c == 'n') c = '\n';
        else if (c == 't') c = '\t';
        else if (c == 'r') c = '\r';
      }
      value += c;
    }
    if (AtEnd()) Fail("unterminated string");
    ++pos_;
    return value;
  }

  std::string ReadBare() {
    const size_t start = pos_;
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (c == ',' || c == ';' || c == '}' || c == ']' || c == '=' || c == ' ' || c == '\t' || c == '\r' ||
          c == '\n')
        break;
      ++pos_;
    }
    if (pos_ == start) Fail("value expected");
    return std::string(text_.substr(start, pos_ - start));
  }

  TLuaValue ReadValue() {
    SkipSpace();
    TLuaValue value;
    if (Peek() == '{') {
      ++pos_;
      value.isTable = true;
      ReadFields(value);
    } else if (Peek() == '"' || Peek() == '\'') {
      value.scalar = ReadString();
    } else {
      value.scalar = ReadBare();
    }
    return value;
  }

  void ReadFields(TLuaValue& table) {
    int position = 0;
    for (;;) {
      SkipSpace();
      if (AtEnd()) Fail("unterminated table");
      if (Peek() == '}') {
        ++pos_;
        return;
      }
      TLuaField field;
      if (Peek() == '[') {
        ++pos_;
        field.key = ReadValue().scalar;
        Expect(']');
        Expect('=');
        field.value = ReadValue();
      } else {
        const size_t start = pos_;
        TLuaValue first = ReadValue();
        SkipSpace();
        if (!first.isTable && Peek() == '=' && text_[start] != '"' && text_[start] != '\'') {
          ++pos_;
          field.key = first.scalar;
          field.value = ReadValue();
        } else {
          field.key = std::to_string(++position);
          field.value = std::move(first);
        }
      }
      table.fields.push_back(std::move(field));
      SkipSpace();
      if (Peek() == ',' || Peek() == ';') ++pos_;
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace e2e
