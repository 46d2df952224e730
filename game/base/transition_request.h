// The screen transitions: every full-screen change of the game goes through one machine. A
// transition covers the picture with a node, runs its screen switch (screens closed and opened,
// map and level set up, music, a save point) once the covering node's FX has ended, then shows a
// revealing node until its FX has ended too. The start-up transitions 0 and 1 only reveal; the quit
// transition 6 only covers, and ends in the frame of its switch.
//
// Rules easy to break:
// - One transition at a time: a request while one runs is dropped, not queued.
// - The revealing node replaces the covering one, and the revealing flag is set, before the switch
//   runs: the main menu's and the map HUD's close ask GetTransitionId during the switch.
// - The node's FX advances only in RenderTransition; UpdateTransition only polls it. A node without
//   an FX, or with one that can never end (its FX entry is missing), counts as finished, so a
//   missing node never holds back input for good.
#pragma once

namespace tolvarin {

enum class TransitionId : int {
  LogosIn = 0,
  LoadingIn = 1,
  LogosToLoading = 2,
  LoadingToMenu = 3,
  LoadingToIntro = 4,
  LoadingToLevel = 5,
  Quit = 6,
  MenuToTrophies = 7,
  MenuToMap = 8,
  NewLapToMap = 9,
  MenuToHeroMode = 10,
  MenuToHeroWin = 11,
  MenuToGallery = 12,
  MapToTrophies = 13,
  MapToMenu = 14,
  MapToCrash = 15,
  MapToHeroWin = 16,
  OliveToHeroWin = 17,
  MapToLevel = 18,
  AbortToMenu = 19,
  AbortToHeroMode = 20,
  IntroToMap = 21,
  MenuToFinal = 22,
  TrophiesToMenu = 23,
  TrophiesToMap = 24,
  TrophiesToMapHud = 25,
  TrophiesToLevel = 26,
  TrophiesToInGameMenu = 27,
  TrophiesToHeroMode = 28,
  CastleToMenu = 29,
  LevelToMap = 30,
  LevelToTrophies = 31,
  FailedToMenu = 32,
  FailedToHeroMode = 33,
  RestartLevel = 34,
  LevelToTrophies2 = 35,
  NewPlayerToIntro = 36,
  IspyToHeroes = 37,
  HeroesToMap = 38,
  HeroesToTrophies = 39,
  HeroModeToMenu = 40,
  HeroModeToLevel = 41,
  CrashToMenu = 42,
  CrashToMap = 43,
  HeroWinToMap = 44,
  HeroWinToMenu = 45,
  FinalToMenu = 46,
  IspyToFinal = 47,
  MapToChapterEnd = 48,
  MapToGameEnd = 49,
  GalleryToMenu = 50,
  ChangePlayer = 51,
};

bool InitTransitions();
bool IsTransitionRunning();
bool IsTransitionClosing();
// The running id; -1 when none runs (the id of the last one is kept, but not answered).
int GetTransitionId();
// Nothing when a transition runs; true when this one was started.
bool StartTransition(TransitionId id);
// Once a frame, before the screens' update handlers: ends a phase whose node has finished, and runs
// the switch between the two phases.
void UpdateTransition();
// Once a render, after every screen: steps and draws the node while a transition runs.
void RenderTransition();

// Idle, no node, id 0.
void ResetTransitionsForTests();

}  // namespace tolvarin
