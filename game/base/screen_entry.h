// What one screen gives the shell: its id and its handlers. Each screen module declares its one
// entry (kScreen) in its own header, and screen_list.cpp lists them all; the frame's dispatch, the
// game's shutdown and the tests' reset read that list and nothing else.
//
// Rule easy to break: a screen that keeps globals gives a reset that puts all of them back as
// they were before the program's entry ran; the whole test suite runs in one process too, so a
// value left over from one test shows in the next.
#pragma once

#include <cstddef>

namespace tolvarin {

enum class ScreenId : int {
  Level = 1,
  MainMenu = 2,
  MapHud = 3,
  InGameMenu = 4,
  Options = 5,
  Heroes = 6,
  Results = 7,
  Tip = 8,
  Players = 9,
  Exit = 10,
  Confirm = 11,
  Credits = 12,
  Logo = 13,
  AbortLevel = 14,
  Unused15 = 15,
  PlayerName = 16,
  DeletePlayer = 17,
  HeroMode = 18,
  HeroGallery = 19,
  Difficulty = 20,
  CloseRequest = 22,
  Comics = 23,
  Trophies = 25,
  Castle = 26,
  Upgrades = 27,
  CityMap = 29,
  MapReel = 30,
  View = 31,
  CrashParts = 32,
  LevelStart = 35,
  LevelFailed = 36,
  NewTrophy = 37,
  MenuOverlay = 43,
  GameHelp = 44,
  Unused46 = 46,
  BuildInfo = 47,
  NewPlayer = 48,
  HeroWin = 49,
};
// Ids run 0..49; those without a name above have flags but no handlers.
constexpr int kScreenCount = 50;
using ScreenHandler = void (*)();

struct ScreenEntry {
  ScreenId id;
  // Each may be empty: the shell then skips it.
  ScreenHandler input = nullptr;
  ScreenHandler update = nullptr;
  ScreenHandler render = nullptr;
  // For tests: the module's globals and nodes as before the first open.
  ScreenHandler reset = nullptr;
  // At the game's end: what the screen still holds when the game ends with it open.
  ScreenHandler release = nullptr;
};

// A fixed array seen from outside the file that holds it.
template <typename T>
struct FixedList {
  const T* first = nullptr;
  std::size_t count = 0;
  const T* begin() const { return first; }
  const T* end() const { return first + count; }
  std::size_t size() const { return count; }
};

}  // namespace tolvarin
