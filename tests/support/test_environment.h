#pragma once
// Scoped changes of the process environment that tests need and must undo.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/numbers.h"

// The user's decimal separator for the length of one scope.
class TDecimalSeparatorScope {
public:
  explicit TDecimalSeparatorScope(char separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~TDecimalSeparatorScope() { SetDecimalSeparator(saved_); }
  TDecimalSeparatorScope(const TDecimalSeparatorScope&) = delete;
  TDecimalSeparatorScope& operator=(const TDecimalSeparatorScope&) = delete;

private:
  char saved_;
};

// Sets environment variables for one test and puts the old values back afterwards.
class TEnvironmentGuard {
public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value == nullptr) unsetenv(name);
    else setenv(name, value, 1);
  }
  ~TEnvironmentGuard() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
      else unsetenv(it->first.c_str());
    }
  }

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
