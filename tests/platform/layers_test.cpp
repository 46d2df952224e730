// The platform owns the OS, the window and the GPU: no source of the engine, the game or the
// program's entry includes their headers, so that every such call goes through platform/ and its
// headless twin.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An include line naming a POSIX, SDL or GL header.
bool IncludesPlatformHeader(const std::string& line) {
  // These are matched as prefixes of the included name. An entry ending in a slash covers a whole
  // header folder, and "SDL" covers SDL.h as well as SDL2/SDL.h. "time.h" does not catch <ctime>,
  // because the match starts at the first letter.
  static const char* const kHeaders[] = {"unistd.h", "fcntl.h",  "dirent.h",  "signal.h",  "poll.h",
                                         "pwd.h",    "dlfcn.h",  "pthread.h", "termios.h", "time.h",
                                         "sys/",     "netinet/", "arpa/",     "SDL",       "GL/",
                                         "epoxy/",   "EGL/"};
  // Blanks are legal before the hash, after it and before the name, so each gap is skipped. In "
  // #  include <fcntl.h>" the position goes from 2 (the hash) to 5 (the word) to 13 (the bracket).
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return false;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return false;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return false;
  // The closing bracket or quote stays on the name, which does no harm to a prefix match.
  const std::string name = line.substr(at + 1);
  for (const char* header : kHeaders)
    if (name.compare(0, std::strlen(header), header) == 0) return true;
  return false;
}

TEST(Layers, TheIncludeCheckKnowsAnOsHeaderFromAPortableOne) {
  const struct {
    const char* line;
    bool forbidden;
  } cases[] = {
      {"#include <unistd.h>", true},     {"#include <sys/stat.h>", true},
      {"  #  include <fcntl.h>", true},  {"#include <SDL.h>", true},
      {"#include <epoxy/gl.h>", true},   {"#include <ctime>", false},
      {"#include <cstdio>", false},      {"#include \"platform/os.h\"", false},
      {"// #include <unistd.h>", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IncludesPlatformHeader(c.line), c.forbidden) << c.line;
}

TEST(Layers, NothingAboveThePlatformIncludesAnOsOrWindowHeader) {
  std::vector<std::string> offenders;
  for (const char* layer : {"qelt_engine", "game", "app"}) {
    // The iterator throws when the folder does not exist, so a renamed layer fails the test
    // instead of passing with nothing scanned.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(fs::path(QELT_SOURCE_DIR) / layer)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::string line;
      // Offenders are gathered as path:line: text, so one run reports them together.
      for (int n = 1; std::getline(in, line); ++n)
        if (IncludesPlatformHeader(line))
          offenders.push_back(entry.path().string() + ":" + std::to_string(n) + ": " + line);
    }
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
