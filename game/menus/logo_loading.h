// The logo and loading screen (screen 13), the game's first screen: up to five logos one after
// the other, then the loading bar while the start-up's loading steps run one a frame, then a
// prompt; a key or the prompt's time-out leaves for the intro comic (a player without a name yet)
// or the main menu.
//
// Rules easy to break:
// - The two phase flags belong to the transitions as much as to the screen: the way into the
//   loading sets loadingPhase (and clears logoPhase); the screen only clears loadingPhase when the
//   loading is done.
// - The logo effect is the screen's own FX, not a node's: it runs on no node, only its clock and
//   colour drive the change of logos, and it advances only in Update.
// - Nothing moves on and no key counts while a transition runs.
// - The loading counter ends at 110, which the screen turns back into 100 (a full bar).
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A13_INTRO {

// Logos are being shown.
extern bool logoPhase;
// The start-up's loading steps run.
extern bool loadingPhase;

// Called once by the start-up: the screen built, its state reset and its first transition started.
void Open();
void Input();
void Update();
void Render();
// Loads the screen's resources and nodes and counts the logos (called by Open).
void Build();
// The transition out: to the intro comic for a player without a name, else to the main menu.
void Leave();
// Called by the transitions out: the groups released, the Scene cleared, the screen closed.
void Close();
// Unloads the groups "13" and "9901" to "9905".
void ReleaseGroups();

// The width in pixels of the bar's fill at a loading counter: the counter clamped to 0..100 as a
// share of the bar, in whole pixels.
int LoadingBarFill(int counter, int bar_width);

// For tests: the screen's state.
int LogoCount();
int LogoIndex();
bool LogosDone();
bool IsReady();
// Back to the state before the first open, nodes dropped.
void ResetForTests();

inline constexpr ScreenEntry kScreen{ScreenId::Logo, Input, Update, Render, ResetForTests, nullptr};

}  // namespace tolvarin::_A13_INTRO
