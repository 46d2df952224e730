// levelgen: writes the default level set, the level files and their game tables.
//
//   levelgen --data DIR
//
// Writes DIR/leveldata/<file>.lua for every level of the plan and DIR/gamedata/levels.lua, and
// removes level files the plan no longer has. The same build writes the same bytes on every run.
// A level whose layout cannot be played as drawn (a pickup that would leave the field before the
// first move) is refused: nothing is written and the exit status is 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/levelgen/level.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--data") {
    std::fprintf(stderr, "usage: levelgen --data DIR\n");
    return 2;
  }
  const std::filesystem::path root(argv[2]);
  std::string fault;
  const auto files = levelgen::GenerateAll(&fault);
  if (files.empty()) {
    std::fprintf(stderr, "levelgen: layout refused, nothing written: %s\n", fault.c_str());
    return 1;
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root / "leveldata", ec)) {
    const std::string name = "leveldata/" + entry.path().filename().string();
    if (entry.path().extension() == ".lua" && files.count(name) == 0)
      std::filesystem::remove(entry.path(), ec);
  }
  for (const auto& [name, text] : files) {
    if (!WriteFile(root / name, text)) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  std::printf("levelgen: %zu files written to %s\n", files.size(), argv[2]);
  return 0;
}
