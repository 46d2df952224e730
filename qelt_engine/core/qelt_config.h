// EngineSettings kept between runs in config.lua of the per-user folder.
//
// config.lua is the user's file, not the program's: it runs in a fresh data-only Lua state (text
// only, no io, os or code loading), never in the engine's interpreter. A setting that the file does
// not give keeps the value it had; a file that does not run leaves every setting as it was.
#pragma once

namespace qelt_engine::Config {

// Reads config.lua of Core::GetUserFileSystem into EngineSettings.
void Load();
// Writes EngineSettings to config.lua (replacing the file only once the new one is complete).
void Save();

}  // namespace qelt_engine::Config
