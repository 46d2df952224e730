// The tips (screen 8, the tip window). STAND-IN: the window's handlers, its open test, the
// start-up's configuration call, and a queue that only knows which owners have a tip waiting; the
// requests decide nothing yet and show nothing. The tips come with the level screens.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A8_TIPS {

// The tips of the match-3 level (owner 0), by the ids the configuration knows them by.
enum TipId : int {
  TIP_G_CHAIN = 0,
  TIP_G_GOLD_TILES = 1,
  TIP_G_TILES_LITTLE1 = 2,
  TIP_G_TILES_LITTLE2 = 3,
  TIP_G_PUZZLE_INFO = 4,
  TIP_G_PUZZLE_TURNS = 5,
  TIP_G_TIMER = 6,
  TIP_G_TRIGGER_REMINDER = 7,
  TIP_G_TASKS_REMINDER = 8,
  TIP_G_GEM_1 = 9,
  TIP_G_COIN = 10,
  TIP_G_MONOLITH = 11,
  TIP_G_2TASK = 12,
  TIP_G_ZEUS_INFO = 13,
  TIP_G_ZEUS_RANK_1 = 14,
  TIP_G_LIGHTNING = 15,
  TIP_G_TASK_CHEST = 16,
  TIP_G_LOCK = 17,
  TIP_G_CRASH = 18,
  TIP_G_TRIGGER_COMMON_2 = 19,
  TIP_G_TRIGGER_APP_ACTION = 20,
  TIP_G_VIEW = 21,
  TIP_G_BONUS_BOMB = 22,
  TIP_G_TRIGGER_ADD_ACTION = 23,
  TIP_G_MONOLITH_GEM = 24,
  TIP_G_TASK_MONOLITH = 25,
  TIP_G_PERSEUS_INFO = 26,
  TIP_G_PERSEUS_RANK1 = 27,
  TIP_G_TASK_HERO = 28,
  TIP_G_BONUSLEVEL_1 = 29,
  TIP_G_BONUSLEVEL_2 = 30,
  TIP_G_BLACKCHIP = 31,
  TIP_G_PHOENIX = 32,
  TIP_G_TASK_PHOENIX = 33,
  TIP_G_MEGAMONOLITH = 34,
  TIP_G_TRIGGER_DESTROY_ACTION = 35,
  TIP_G_MEGABOMB = 36,
  TIP_G_TASK_CHIP = 37,
  TIP_G_APOLLO_INFO = 38,
  TIP_G_APOLLO_RANK1 = 39,
  TIP_G_DOOR = 40,
  TIP_G_KEY = 41,
  TIP_G_TELEPORT = 42,
  TIP_G_MAGNET = 43,
  TIP_G_POSEIDON_INFO = 44,
  TIP_G_STONE = 45,
  TIP_G_POSEIDON_RANK1 = 46,
  TIP_G_STONE_DOWN = 47,
  TIP_G_TASK_STONE = 48,
  TIP_G_TASK_COIN = 49,
  TIP_G_HERACLES_INFO = 50,
  TIP_G_HERACLES_RANK1 = 51,
  TIP_G_HERACLES_LOCK = 52,
  TIP_G_BOREAS_INFO = 53,
  TIP_G_BOREAS_RANK1 = 54,
  TIP_G_ARTEMIS_INFO = 55,
  TIP_G_ARTEMIS_RANK1 = 56,
  TIP_G_ATHENA_INFO = 57,
  TIP_G_ATHENA_RANK1 = 58,
};

void InputWindow();
void UpdateWindow();
void RenderWindow();

// True while a tip shows.
bool IsWindowOpen();
// The tips' settings from the game's configuration (once, at start-up).
void LoadConfig();
// The tip queue emptied at level start.
void Clear();
// A level screen's request for one of its tips (owner 0: the match-3 level); x, y -1000: no point.
void Request(int tip, int owner, int x, int y);
// Once a frame by each level screen for its own owner.
void Update(int owner);
// Some queued tip has that owner.
bool HasPending(int owner);
// For tests: a tip of that owner waits in the queue until Clear.
void QueueForTests(int owner);

// For tests: an empty queue.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Tip, InputWindow, UpdateWindow, RenderWindow, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A8_TIPS
