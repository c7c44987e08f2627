#pragma once
// The calling thread's last error code, the program's own texts for the few codes it
// raises, and the exception that carries such a code.
#include <cstdint>
#include <string>

#include "platform/errors.h"

// Codes the platform stand-ins set (the values follow the classic system error numbers).
constexpr uint32_t ERROR_SUCCESS = 0;
constexpr uint32_t ERROR_FILE_NOT_FOUND = 2;
constexpr uint32_t ERROR_ACCESS_DENIED = 5;
constexpr uint32_t ERROR_BAD_FORMAT = 11;
constexpr uint32_t ERROR_READ_FAULT = 30;
constexpr uint32_t ERROR_INSUFFICIENT_BUFFER = 122;
constexpr uint32_t ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;

// The last error code of the calling thread (ERROR_SUCCESS until something sets one).
uint32_t GetLastError();
void SetLastError(uint32_t code);
// The last error code for a failed file operation's errno.
uint32_t ErrorCodeFromErrno(int error);

// The message text of a code, without trailing blanks, control characters and points.
// A code outside the table gives "Unknown error N".
std::string SysErrorMessage(uint32_t code);

// A failed system operation; the message is SysErrorMessage of the code.
class EOSError : public EPlatformError {
public:
  explicit EOSError(uint32_t code) : EPlatformError(SysErrorMessage(code)), code_(code) {}
  uint32_t Code() const { return code_; }

private:
  uint32_t code_;
};
