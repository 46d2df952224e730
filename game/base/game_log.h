// gameplay.log in the per-user folder: a plain record of what the player did, for the developers,
// written only while the debug flag is_gamelog is set.
//
// Each text is appended on its own (the file is opened and closed for every line), so the file
// survives a crash up to the last event; it is never truncated. The file is text with CR LF line
// ends: every LF of a text, and the one ending it, is written as CR LF. Low-rate events only:
// never call it per frame.
#pragma once

#include <string>

namespace tolvarin {

// The text and a line end; a file that cannot be opened loses the line without a word.
void GameLog(const std::string& text);

}  // namespace tolvarin
