// profile_list.lua of the per-user folder through the start-up's list load (LoadProfiles: the
// list, repaired, then the active entry's profile). A list that loads undamaged is saved again and
// must load back the same.
// The input runs on the engine's own budget for per-user files: one that loops or grows without
// end ends as a damaged file, as it does in the game.
#include <cstdint>
#include <string>

#include "fuzz/started_engine.h"
#include "game/base/game_data.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/lua/qelt_lua.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_support::StartedEngine& engine = fuzz_support::StartedEngine::Get();
  static const bool game_data =
      tolvarin::GameLua().DoString("m_common = { init_gold = 250, init_skips = 3 }") == 0;
  if (!game_data) fuzz_support::Finding("the new-game data does not run");
  engine.Clean();
  engine.WriteUserFile("profile_list.lua", data, size);

  tolvarin::LoadProfiles();
  if (tolvarin::IsProfileListDamaged()) return 0;
  const std::string loaded = tolvarin::ProfileListText(tolvarin::ProfileList);

  tolvarin::SaveProfileList();
  tolvarin::LoadProfiles();
  const std::string reloaded = tolvarin::ProfileListText(tolvarin::ProfileList);
  if (tolvarin::IsProfileListDamaged()) fuzz_support::Finding("saved list is damaged:\n" + loaded);
  if (reloaded != loaded)
    fuzz_support::Finding("list saved as\n" + loaded + "\nread back as\n" + reloaded);
  return 0;
}
