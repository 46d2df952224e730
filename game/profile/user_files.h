// The player's own files in the per-user folder (options, player list, profiles): how they are
// written, run and, when damaged, kept aside.
//
// These files come from outside the program: they are run only in a data-only Lua state, and every
// text written into them goes through Lua::QuoteString so that no value can end its literal and
// become code. A write replaces the old file only once the new one is completely on disk.
#pragma once

#include <string>

namespace qelt_engine::Lua {
class State;
}

namespace tolvarin {

// Writes the text in text mode (line feeds become CR LF) over the file of that name. False when the
// file was not replaced; the old one is then untouched. Without a per-user folder nothing happens.
bool WriteUserFile(const std::wstring& name, const std::string& text);

// Runs the file into the state: 0 when it ran, 6 when it is missing or empty, 1 when it does not
// load or run. The state should be a data-only one.
int RunUserFile(qelt_engine::Lua::State* lua, const std::wstring& name);

// A regular file of that name exists.
bool UserFileExists(const std::wstring& name);
// Removes the file; false (logged) when it could not be removed.
bool RemoveUserFile(const std::wstring& name);
// Anything is at the name (a FIFO, a link or a folder too).
bool UserFileTaken(const std::wstring& name);

// Moves the file to "<name>.<suffix>", or "<name>.<suffix>.<n>" with the lowest n from 1 that is
// free, so that an earlier kept file is never replaced. Logs the move. Returns the new name, or an
// empty string when the file could not be moved (a missing file is not moved either).
std::wstring KeepUserFileAside(const std::wstring& name, const std::string& suffix);

}  // namespace tolvarin
