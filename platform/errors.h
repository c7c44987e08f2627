#pragma once
// The exceptions the platform layer raises. Every one derives from EPlatformError, so
// "catch every failure" can be written as catch (const std::exception&) or catch (...).
#include <stdexcept>
#include <string>

class EPlatformError : public std::runtime_error {
public:
  explicit EPlatformError(const std::string& message) : std::runtime_error(message) {}
};

// A string list was indexed outside 0 .. Count() - 1. Message: "List index out of bounds (N)".
class EStringListError : public EPlatformError {
public:
  explicit EStringListError(const std::string& message) : EPlatformError(message) {}
};

// A text did not convert to a number. Message names the text, e.g. "'12a' is not a valid integer value".
class EConvertError : public EPlatformError {
public:
  explicit EConvertError(const std::string& message) : EPlatformError(message) {}
};

// A file could not be opened, read or written. Message names the file.
class EFileError : public EPlatformError {
public:
  explicit EFileError(const std::string& message) : EPlatformError(message) {}
};
