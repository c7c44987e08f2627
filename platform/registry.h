#pragma once
// A read-only stand-in for the system registry's local-machine hive: the one place where
// the program asks where 7-Zip is installed. Key names keep their backslashes
// ("SOFTWARE\7-Zip"). Tests inject their own answers.
#include <optional>
#include <string>

class IRegistry {
public:
  virtual ~IRegistry() = default;

  // True when the key exists in the local-machine hive.
  virtual bool KeyExists(const std::string& key) const = 0;
  // Opens the key read-only and reads its string value name: the value's text, "" when
  // the key has no such value, std::nullopt when the key cannot be opened. A value that
  // cannot be read as a string raises an error.
  virtual std::optional<std::string> ReadString(const std::string& key, const std::string& name) const = 0;
};

// The Linux answer. Key SOFTWARE\7-Zip exists while the 7-Zip command-line program (`7z`,
// else `7zz`) lies in a folder of the search path; its value Path is that folder with a
// closing "/". No other key exists. Key and value names are compared without regard to
// case, as the registry does.
class TLinuxRegistry : public IRegistry {
public:
  // searchPath: the folders to look in, separated by ":" (the PATH variable by default).
  // Only absolute folders count: the program must be found again from any current
  // directory.
  TLinuxRegistry();
  explicit TLinuxRegistry(std::string searchPath);

  bool KeyExists(const std::string& key) const override;
  std::optional<std::string> ReadString(const std::string& key, const std::string& name) const override;

private:
  std::string sevenZipFolder_;  // "" when no 7-Zip program was found
};
