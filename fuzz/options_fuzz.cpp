// options.lua of the per-user folder through LoadOptions; options that load are saved again and
// must load back the same.
// The input runs on the engine's own budget for per-user files: one that loops or grows without
// end ends as a damaged file, as it does in the game.
#include <cstdint>
#include <string>

#include "fuzz/started_engine.h"
#include "game/profile/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_support::StartedEngine& engine = fuzz_support::StartedEngine::Get();
  engine.Clean();
  engine.WriteUserFile("options.lua", data, size);

  tolvarin::SetDefaultOptions();
  tolvarin::LoadOptions();
  const std::string loaded = tolvarin::OptionsText(tolvarin::Options);

  tolvarin::SaveOptions();
  // Values no file of the game holds, so that a key the reload misses shows.
  tolvarin::Options = {1, 2, 3.2f, !tolvarin::Options.is_cursor_system};
  tolvarin::LoadOptions();
  const std::string reloaded = tolvarin::OptionsText(tolvarin::Options);
  if (reloaded != loaded)
    fuzz_support::Finding("options saved as\n" + loaded + "read back as\n" + reloaded);
  return 0;
}
