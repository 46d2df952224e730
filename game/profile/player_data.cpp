/*
 * Options load before the profiles, whose own copies replace them; temporary profiles go before
 * the active entry is checked or anything is saved.
 */
#include "game/profile/player_data.h"

#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"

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
