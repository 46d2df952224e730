// The program: from the program's own folder, where the game finds its data files by their names
// wherever it was started, the game's entry. The folder the user started from is taken first: a
// "userdata" fallback for the saves belongs there, not in the program's folder.
#include <string>

#include "game/base/game_data.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"

int main() {
  qelt_engine::Core::SetStartFolder(platform::os::GetCurrentFolder());
  const std::string program = platform::os::GetProgramFile();
  const std::string folder = program.substr(0, program.find_last_of('/') + 1);
  if (!folder.empty() && !platform::os::ChangeFolder(folder)) return 1;
  return tolvarin::WinMain();
}
