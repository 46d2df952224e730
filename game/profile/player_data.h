// The player's data at start-up and at exit: options, player list and active profile, in the
// order the start-up and the end of the main loop need them.
#pragma once

namespace tolvarin {

// Default options, options.lua, the player list and the active profile; temporary profiles
// dropped; and when no entry is active, a new temporary profile made and saved.
void LoadPlayerData();

// After the main loop: temporary profiles dropped, then options, player list and profile saved.
void SavePlayerDataAtExit();

}  // namespace tolvarin
