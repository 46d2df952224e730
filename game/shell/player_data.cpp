/*
 * Loads options and player profiles at start-up and saves them at exit; temporary profiles are
 * purged both before the startup check and before saving.
 */
#include "game/shell/player_data.h"

#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/player_profile.h"

namespace tolvarin {

void LoadPlayerData() {
  SetDefaultOptions();
  LoadOptions();
  LoadProfiles();
  PurgeTempProfiles();
  if (ProfileList.active_num < 0) MakeStartupTempProfile();
}

void SavePlayerDataAtExit() {
  PurgeTempProfiles();
  SaveOptions();
  SaveProfileList();
  SaveProfile();
}

}  // namespace tolvarin
