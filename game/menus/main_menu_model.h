// The main menu's rules, apart from its nodes: the hidden click sequence, the choice the play
// button makes, the castle tip's steps, the idle watch and the spark clock. The screen
// (a2_mainmenu) owns one MainMenuState and turns the events these rules answer into effects, sounds
// and calls of other screens.
//
// Rules easy to break:
// - A click of the hidden sequence that fits its step is used up (the frame's other input is
//   skipped); any other release restarts the sequence and is then handled as a normal click.
// - The idle watch counts a movement only from 2 px on either axis (a 1 px jitter keeps it
//   counting); the position is remembered every frame, moved or not.
// - Every timer counts the frame's whole milliseconds (GetFrameDeltaMs).
#pragma once

#include <array>

#include "game/base/timers.h"

namespace tolvarin {

struct PlayerProfile;

namespace main_menu {

enum class ClickSequenceOutcome {
  kAdvanced,   // the click was the next of the sequence; nothing else takes it
  kCompleted,  // the last click: the build-information window opens; nothing else takes it
  kRestarted,  // the sequence starts over; the click goes on to the menu
};
// One release of the left button, with where the mouse was among the three hidden places.
ClickSequenceOutcome AdvanceClickSequence(int& clickSequenceStep, bool in_place_1, bool in_place_2,
                                          bool in_place_3);

enum class PlayChoice {
  kNewLap,       // the game is won: ask whether a new lap starts
  kFinalComics,  // the final comics are due
  kMap,          // on to the city map
};
PlayChoice ChoosePlay(const PlayerProfile& profile);

enum class CastleTipEvent {
  kNone,
  kAppear,     // the tip's pictures come into view
  kDisappear,  // they go
  kHidden,     // the tip is over: the map takes input again
};

// A mouse position moved far enough to count as the player's hand.
bool IsMouseMovement(float last_x, float last_y, float x, float y);

struct MainMenuState {
  // The castle tip: steps 0 (waiting to appear), 1 (appearing), 2 (waiting for a click),
  // 3 (clicked), 4 (disappearing).
  bool castleTipShown = false;
  int castleTipStep = 0;
  CountdownTimer castleTipTimer;

  // The pause between two flashes of the play highlight.
  CountdownTimer playBlinkTimer;

  // The cascade sparks: each pair's delay, the range of the wait between two cascades, the wait
  // drawn last and the time since the last cascade (all ms).
  std::array<int, 4> sparkPause{};
  int sparkTimeMin = 0;
  int sparkTimeMax = 0;
  int sparkWaitMs = 2000;
  int sparkElapsedMs = 0;

  // The idle switch: the rest that leads to the view mode, the rest so far (ms), and the mouse
  // position of the frame before.
  int idleTime = 0;
  int idleMs = 0;
  float lastMouseX = 0.0f;
  float lastMouseY = 0.0f;

  // This menu has switched the map's input off while the mouse is over the menu.
  bool hoverDisabledMap = false;
};

// Shown, step 0, the first second running.
void StartCastleTip(MainMenuState& state);
// A left click while the tip shows; only the waiting step takes it.
void ClickCastleTip(MainMenuState& state);
// Once a frame while the tip shows.
CastleTipEvent UpdateCastleTip(MainMenuState& state);

// The mouse at (x, y) now: true when the rest has outlasted idleTime (the count then starts anew).
// An idleTime of 0 or less never switches.
bool UpdateIdle(MainMenuState& state, float x, float y, int frame_ms);
// True when the sparks are due; the next wait is drawn at once.
bool UpdateSparkClock(MainMenuState& state, int frame_ms);

}  // namespace main_menu
}  // namespace tolvarin
