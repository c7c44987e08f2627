// Every test program runs with a home folder of its own: a fresh folder under the system's
// temporary folder, made before main() and removed when the program ends. HOME and the
// XDG base folders point into it, so nothing a test runs (Qt's file dialog keeps its
// state in the configuration folder, the main window starts from the home folder, Qt
// makes a runtime folder when none is set) reads or writes the user's files, several
// copies of a test program never meet, and the tests run the same when $HOME is missing
// or unusable. The names stay short: the runtime folder holds local sockets.
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

class TScratchHome {
public:
  TScratchHome() {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? std::filesystem::path("/tmp") : temp) / "brh-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
      // Without a folder of its own the program must not fall back on the user's.
      std::fprintf(stderr, "cannot make a home folder for the tests as %s: %s\n", pattern.c_str(),
                   std::strerror(errno));
      std::_Exit(1);
    }
    path_ = buffer.data();
    Point("HOME", "");
    Point("XDG_CONFIG_HOME", "/.config");
    Point("XDG_CACHE_HOME", "/.cache");
    Point("XDG_DATA_HOME", "/.local/share");
    Point("XDG_STATE_HOME", "/.local/state");
    Point("XDG_RUNTIME_DIR", "/run");
    chmod((path_ + "/run").c_str(), 0700);  // Qt takes no runtime folder that others can enter
  }
  ~TScratchHome() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TScratchHome(const TScratchHome&) = delete;
  TScratchHome& operator=(const TScratchHome&) = delete;

private:
  void Point(const char* name, const std::string& below) {
    std::error_code ignored;
    std::filesystem::create_directories(path_ + below, ignored);
    setenv(name, (path_ + below).c_str(), 1);
  }

  std::string path_;
};

const TScratchHome home;

}  // namespace
