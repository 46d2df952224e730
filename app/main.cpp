// The program: from the program's own folder, where the game finds its data files by their names
// wherever it was started, the game's entry.
#include <unistd.h>

#include <string>

#include "game/shell/game_start.h"
#include "platform/os.h"

int main() {
  const std::string program = platform::os::GetProgramFile();
  const std::string folder = program.substr(0, program.find_last_of('/') + 1);
  if (!folder.empty() && chdir(folder.c_str()) != 0) return 1;
  return tolvarin::WinMain();
}
