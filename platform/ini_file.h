#pragma once
// The settings file: a small INI reader and writer with the private-profile rules the
// windows rely on. The object holds nothing but the path; every read goes to the file
// and every write changes the file at once, so one object per pass and nothing cached.
//
// Format: "[Section]" lines and "Key=Value" lines; section and key names match without
// regard to ASCII case; blanks around names and values are ignored, and a value wrapped
// in double quotes loses them. Files are written as UTF-8 without a byte-order mark with
// LF line ends; CR LF files read the same (and keep their CR LF lines when rewritten).
#include <string>

class TIniFile {
public:
  explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }

  // A missing file, section or key gives def; reading never creates the file or fails.
  // A key present with an empty value gives "" (not def).
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal, or hexadecimal after "0x"/"0X"; text that does not convert (an empty value
  // too) gives def.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // An integer whose default is 1 for true and 0 for false; any integer but 0 is true.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  // A key that exists gets its new value in place; a missing key is added at the end of
  // its section, a missing section at the end of the file. Nothing is ever deleted.
  // Every write stays one line of the file: a section, key or value holding a CR or LF
  // is not written, and the file keeps what it held (the key's old value, if any).
  // Throws EFileError ("In <file> kann nicht geschrieben werden") when the file cannot be
  // read back or written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

private:
  std::string fileName_;
};
