// profile_<slot>.lua of the active player through LoadProfile; a profile that loads is saved
// again (SaveProfile) and must load back to the same profile, options and trophy queue.
// The input runs on the engine's own budget for per-user files: one that loops or grows without
// end ends as a damaged file, as it does in the game.
#include <cstdint>
#include <string>

#include "fuzz/started_engine.h"
#include "game/base/game_data.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace {

std::string Current() {
  return tolvarin::ProfileText(tolvarin::CurrentProfile, tolvarin::Options,
                               tolvarin::_TROPHY_AGENT::GetNewQueue());
}

// A player other than the one the file holds, so that a key the reload misses shows.
void Scramble() {
  tolvarin::CurrentProfile = tolvarin::PlayerProfile();
  tolvarin::CurrentProfile.uin = 4321;
  tolvarin::CurrentProfile.castle_name.fill("x");
  tolvarin::CurrentProfile.trophy.fill(7);
  tolvarin::Options = {3, 4, 0.6f, true};
  tolvarin::_TROPHY_AGENT::ClearNew();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_support::StartedEngine& engine = fuzz_support::StartedEngine::Get();
  static const bool game_data =
      tolvarin::GameLua().DoString(
          "m_common = { init_gold = 250, init_skips = 3 }\n"
          "a44_gamehelp = { open_pages = { 'mode_normal', 'el_coin', 'hero_athena' } }") == 0;
  if (!game_data) fuzz_support::Finding("the new-game data does not run");
  engine.Clean();
  engine.WriteUserFile("profile_2.lua", data, size);

  tolvarin::ProfileList = tolvarin::ProfileListRecord();
  tolvarin::ProfileList.is_live[0] = true;
  tolvarin::ProfileList.name[0] = "fuzz";
  tolvarin::ProfileList.slot = {2, 0, 1, 3, 4, 5};
  tolvarin::ProfileList.active_num = 0;
  tolvarin::SetDefaultOptions();
  tolvarin::StartNewProfile();
  if (!tolvarin::LoadProfile()) return 0;
  const std::string loaded = Current();

  tolvarin::SaveProfile();
  Scramble();
  if (!tolvarin::LoadProfile()) fuzz_support::Finding("saved profile does not load:\n" + loaded);
  const std::string reloaded = Current();
  if (reloaded != loaded)
    fuzz_support::Finding("profile saved as\n" + loaded + "\nread back as\n" + reloaded);
  return 0;
}
