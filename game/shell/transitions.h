// STAND-IN for the screen transitions: the names and calls the game uses, with only the two
// start-up transitions working, and those at once (no node, no covering or revealing phase). The
// transition machine replaces this module.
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
// The running id; -1 when none runs.
int GetTransitionId();
// Only the start-up ids 0 and 1 do anything here: their switch runs and they end at once.
void StartTransition(TransitionId id);
void UpdateTransition();
void RenderTransition();

}  // namespace tolvarin
