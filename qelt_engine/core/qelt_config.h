// EngineSettings kept between runs in config.lua of the per-user folder.
//
// config.lua is the user's file, not the program's: it runs in a fresh data-only Lua state (text
// only, no io, os or code loading, on a budget), never in the engine's interpreter. A setting that
// the file does not give keeps the value it had; a file that does not run leaves every setting as
// it was and is kept aside as config.lua.damaged. A window size no window can have (0, negative,
// not a number, huge) keeps the value set before the file was read, so that no saved value can
// stop every later start.
#pragma once

namespace qelt_engine::Config {

// Reads config.lua of Core::GetUserFileSystem into EngineSettings.
void Load();
// Writes EngineSettings to config.lua (replacing the file only once the new one is complete).
void Save();

}  // namespace qelt_engine::Config
