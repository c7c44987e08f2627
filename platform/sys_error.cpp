#include "platform/sys_error.h"

#include <cerrno>

namespace {

thread_local uint32_t lastError = ERROR_SUCCESS;

struct TErrorText {
  uint32_t code;
  const char* text;
};

// Our own texts: only the codes the stand-ins raise.
constexpr TErrorText kErrorTexts[] = {
    {ERROR_SUCCESS, "The operation completed."},
    {ERROR_FILE_NOT_FOUND, "The file cannot be found."},
    {ERROR_ACCESS_DENIED, "Access to the file is denied."},
    {ERROR_BAD_FORMAT, "The file is not an executable of a known format."},
    {ERROR_READ_FAULT, "The file cannot be read."},
    {ERROR_INSUFFICIENT_BUFFER, "The buffer is too small for the version information."},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, "The file holds no version information."},
};

}  // namespace

uint32_t GetLastError() { return lastError; }

void SetLastError(uint32_t code) { lastError = code; }

uint32_t ErrorCodeFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
      return ERROR_ACCESS_DENIED;
    default:
      return ERROR_READ_FAULT;
  }
}

std::string SysErrorMessage(uint32_t code) {
  std::string text = "Unknown error " + std::to_string(code);
  for (const TErrorText& entry : kErrorTexts) {
    if (entry.code == code) text = entry.text;
  }
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    if (last > ' ' && last != '.') break;
    text.pop_back();
  }
  return text;
}
