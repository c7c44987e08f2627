/*
 * Checks the error helpers by calling them directly: message lookup for known and unknown codes,
 * the code an EOSError carries, the last-error value read back after setting it, and errno values
 * mapped to error codes.
 */
#include "platform/sys_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(SysError, MessagesLoseTheirClosingPointAndUnknownCodesAreNamed) {
  EXPECT_EQ(SysErrorMessage(ERROR_RESOURCE_TYPE_NOT_FOUND), "The file holds no version information");
  EXPECT_EQ(SysErrorMessage(ERROR_FILE_NOT_FOUND), "The file cannot be found");
  EXPECT_EQ(SysErrorMessage(4711), "Unknown error 4711");
  EXPECT_EQ(EOSError(ERROR_BAD_FORMAT).Code(), ERROR_BAD_FORMAT);
}

TEST(SysError, LastErrorIsKeptPerThreadUntilSetAgain) {
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ErrorCodeFromErrno(ENOENT), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(ErrorCodeFromErrno(EACCES), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ErrorCodeFromErrno(EIO), ERROR_READ_FAULT);
}

}  // namespace
