// The build information (screen 47): a hidden scroll with the program's build stamp and one of
// eight character drawings, picked anew at each opening. Opened only by the main menu's hidden
// click sequence; while it is open the shell gives input to this window alone.
//
// Rules easy to break:
// - Each drawing goes only to its own node ("nt_a47_text_2_<r>"); the other seven nodes are not
//   loaded.
// - The view mode is blocked and the city map disabled until the close animation has ended.
#pragma once

#include <string>

#include "game/base/screen_entry.h"

namespace tolvarin::_A47_BUILDINFO {

inline constexpr const char* kBuildStamp = "2011-09-22, 17:20 :-D";
constexpr int kPictureCount = 8;

void Open();
void Input();
void Update();
void Render();
// The "a47_ok" click and Esc: the close animation.
void Close();

// Drawing number r (0..7), each line ended by a line break; empty for any other r.
const char* Picture(int r);

// For tests: the drawing shown (-1 while closed), the text of its node and of the stamp's.
int PictureShownForTests();
std::string PictureTextForTests();
std::string StampTextForTests();
bool IsBusyForTests();
int AppearStageForTests();
// The nodes let go (the game's shutdown, and tests).
void Release();
// The module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::BuildInfo, Input, Update, Render, ResetForTests, Release,
};

}  // namespace tolvarin::_A47_BUILDINFO
