// profile_<slot>.lua of a player in the middle of the game, loaded by the started game on the
// default data: its level progress picks the level and the save point, its buildings set up the
// city's buildings and its trophies the trophy queue. A profile that loads is saved again and must
// load back the same.
#include <cstdint>
#include <string>

#include "fuzz/started_game.h"
#include "game/base/game_data.h"
#include "game/city/buildings.h"
#include "game/level/current_level.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "game/trophies/trophy_tracker.h"

namespace {

std::string Current() {
  return tolvarin::ProfileText(tolvarin::CurrentProfile, tolvarin::Options,
                               tolvarin::_TROPHY_AGENT::GetNewQueue());
}

// A player other than the one the file holds, so that a key the reload misses shows.
void Scramble() {
  tolvarin::CurrentProfile = tolvarin::PlayerProfile();
  tolvarin::CurrentProfile.uin = 4321;
  tolvarin::CurrentProfile.level_common = 17;
  tolvarin::CurrentProfile.trophy.fill(7);
  tolvarin::CurrentProfile.is_map_build.fill(true);
  tolvarin::Options = {3, 4, 0.6f, true};
  tolvarin::_TROPHY_AGENT::ClearNew();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::StartedGame& game = fuzz_support::StartedGame::Get();
  game.WriteUserFile("profile_2.lua", data, size);
  tolvarin::ProfileList = tolvarin::ProfileListRecord();
  tolvarin::ProfileList.is_live[0] = true;
  tolvarin::ProfileList.name[0] = "fuzz";
  tolvarin::ProfileList.slot = {2, 0, 1, 3, 4, 5};
  tolvarin::ProfileList.active_num = 0;
  tolvarin::SetDefaultOptions();
  tolvarin::StartNewProfile();
  if (!tolvarin::LoadProfile()) {
    game.hge()->ClearLogLines();
    return 0;
  }
  const std::string loaded = Current();

  // What the game reads from the progress, the buildings and the trophies.
  tolvarin::UpdateLevelType();
  tolvarin::CurrentLevel.castle = false;
  tolvarin::LoadLevelData();
  tolvarin::GetSavePointName();
  tolvarin::_M_BUILD_LIST::Init();
  for (int i = 0; i < tolvarin::_M_BUILD_LIST::Count(); ++i)
    tolvarin::_M_BUILD_LIST::IsBuilt(tolvarin::_M_BUILD_LIST::NameAt(i));
  game.Frames(1);

  // The reads above may change what the game holds; the file is saved from what it loaded.
  if (!tolvarin::LoadProfile()) fuzz_support::GameFinding("the profile does not load again");
  tolvarin::SaveProfile();
  Scramble();
  if (!tolvarin::LoadProfile())
    fuzz_support::GameFinding("saved profile does not load:\n" + loaded);
  const std::string reloaded = Current();
  if (reloaded != loaded)
    fuzz_support::GameFinding("profile saved as\n" + loaded + "\nread back as\n" + reloaded);
  game.hge()->ClearLogLines();
  return 0;
}
