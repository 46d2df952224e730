// The crash part-assembly puzzle (screen 32), one global object, _P_MAIN. STAND-IN: its screen
// handlers, open and close, each doing the least; the puzzle comes with the mini-games.
#pragma once

#include <string>

#include "game/base/screen_entry.h"

namespace tolvarin {

class CrashPuzzle {
 public:
  // name: p_crash_1 .. p_crash_8.
  void Open(const std::string& name);
  void Close();

  void Input();
  void Update();
  void Render();

  // Set while the confirmation dialog over the puzzle holds its input.
  bool blocked = false;
};

extern CrashPuzzle _P_MAIN;

// The puzzle as the shell's screen 32.
namespace crash_puzzle_screen {
void Input();
void Update();
void Render();
// For tests: the puzzle's flags as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::CrashParts, Input, Update, Render, ResetForTests, nullptr,
};
}  // namespace crash_puzzle_screen

}  // namespace tolvarin
