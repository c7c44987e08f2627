/*
 * Loads an executable's whole version block into a C-heap buffer when the object is built, then
 * answers queries against that buffer. GetTranslation lists the block's language and code-page
 * pairs as hex texts, and GetValue uses one of those texts to build the path into a string table.
 * The named getters are GetValue with a fixed key. All queries return an empty string once the
 * buffer is null or the lookup fails.
 */
#include "platform/app_ver_info.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/sys_error.h"
#include "platform/version_api.h"

TAppVerInfo::TAppVerInfo(const std::u16string& fileName) {
  uint32_t handle = 0;
  // The size query comes first so that the buffer can be allocated to fit before the block itself
  // is read.
  const uint32_t size = GetFileVersionInfoSizeW(fileName, &handle);
  // A size of 0 is no special case: the read below fails and reports the error.
  VersionData = std::malloc(size > 0 ? size : 1);
  if (VersionData == nullptr) return;
  // On success the buffer is kept for the object's lifetime; on failure it is freed here, because
  // the destructor does not run for an object whose constructor throws.
  if (GetFileVersionInfoW(fileName, 0, size, VersionData)) return;
  std::free(VersionData);
  VersionData = nullptr;
  throw EOSError(GetLastError());
}

TAppVerInfo::~TAppVerInfo() { std::free(VersionData); }

std::u16string TAppVerInfo::GetTranslation() const {
  if (VersionData == nullptr) return {};
  void* entries = nullptr;
  uint32_t length = 0;
  if (!VerQueryValueW(VersionData, u"\\VarFileInfo\\Translation", &entries, &length)) return {};
  std::u16string list;
  const auto* words = static_cast<const unsigned char*>(entries);
  // Each entry is four bytes holding two little-endian 16-bit words. Bytes 01 02 03 04 give
  // language 0x0201 and code page 0x0403, which become "02010403".
  for (uint32_t index = 0; index < length / 4; ++index) {
    const unsigned char* entry = words + index * 4;
    const unsigned language = entry[0] | (entry[1] << 8);
    const unsigned codePage = entry[2] | (entry[3] << 8);
    char text[9];
    // Nine characters hold the eight hex digits plus the terminating NUL.
    std::snprintf(text, sizeof text, "%04x%04x", language, codePage);
    if (index > 0) list += u',';
    // The hex digits are ASCII, so each one widens directly to a char16_t.
    for (const char* c = text; *c != '\0'; ++c) list += static_cast<char16_t>(*c);
  }
  return list;
}

std::u16string TAppVerInfo::GetValue(const std::u16string& translation, const std::u16string& key) const {
  if (VersionData == nullptr) return {};
  // Translation "02010403" and key "Comments" give \StringFileInfo\02010403\Comments.
  const std::u16string path = u"\\StringFileInfo\\" + translation + u"\\" + key;
  void* value = nullptr;
  uint32_t length = 0;
  if (!VerQueryValueW(VersionData, path, &value, &length)) return {};
  // The text ends at its NUL; the reported length only bounds the scan.
  const auto* units = static_cast<const unsigned char*>(value);
  std::u16string text;
  for (uint32_t i = 0; i < length; ++i) {
    // Each code unit is assembled from two bytes, low byte first.
    const char16_t unit = static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8));
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

// Each named getter is GetValue with a fixed key name.
std::u16string TAppVerInfo::GetComments(const std::u16string& t) const { return GetValue(t, u"Comments"); }
std::u16string TAppVerInfo::GetProductName(const std::u16string& t) const { return GetValue(t, u"ProductName"); }
std::u16string TAppVerInfo::GetLegalCopyright(const std::u16string& t) const {
  return GetValue(t, u"LegalCopyright");
}
std::u16string TAppVerInfo::GetFileDescription(const std::u16string& t) const {
  return GetValue(t, u"FileDescription");
}
std::u16string TAppVerInfo::GetFileVersion(const std::u16string& t) const { return GetValue(t, u"FileVersion"); }
std::u16string TAppVerInfo::GetAuthor(const std::u16string& t) const { return GetValue(t, u"Author"); }
std::u16string TAppVerInfo::GetChanges(const std::u16string& t) const { return GetValue(t, u"Changes"); }
