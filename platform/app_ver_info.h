#pragma once
// Reader of an executable's version block: its translation list and the values of its
// string tables. Construct, take GetTranslation, pass it to the getters, destroy.
#include <string>

class TAppVerInfo {
public:
  // Reads the whole version block of fileName. Throws EOSError (platform/sys_error.h)
  // with the system message of the last error when the block cannot be read.
  explicit TAppVerInfo(const std::u16string& fileName);
  virtual ~TAppVerInfo();
  TAppVerInfo(const TAppVerInfo&) = delete;
  TAppVerInfo& operator=(const TAppVerInfo&) = delete;

  // The block's translations as "%04x%04x" texts (language, code page), joined by ",";
  // "" when the block declares none.
  std::u16string GetTranslation() const;
  // The value of key in the string table named translation; "" when there is none. A
  // list of two translations names no table.
  std::u16string GetValue(const std::u16string& translation, const std::u16string& key) const;

  std::u16string GetComments(const std::u16string& translation) const;
  std::u16string GetProductName(const std::u16string& translation) const;
  std::u16string GetLegalCopyright(const std::u16string& translation) const;
  std::u16string GetFileDescription(const std::u16string& translation) const;
  std::u16string GetFileVersion(const std::u16string& translation) const;
  std::u16string GetAuthor(const std::u16string& translation) const;
  std::u16string GetChanges(const std::u16string& translation) const;

private:
  void* VersionData = nullptr;  // the whole block, from the C heap
};
