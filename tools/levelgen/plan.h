// The plan of the default level set: one row per level, one row per chapter. Every table the
// generator writes comes from here; a later change to the levels changes these rows and reruns
// scripts/make-levels, never the output.
#pragma once

#include <string>
#include <vector>

namespace levelgen {

// The list of its chapter a level sits in; castle levels belong to no chapter.
enum class List { kBasic, kReserve, kExtra, kFinal, kCastle };

// Task types as levels_task writes them.
enum TaskType { kTaskNone = 0, kTaskCoin = 7, kTaskChip = 8, kTaskScore = 13, kTaskGold = 14 };
// Prize kinds of a task.
// A time prize is in ms; a coin prize flies that many coins onto the field.
enum PrizeKind { kPrizeScore = 0, kPrizeGold = 1, kPrizeTime = 3, kPrizeCoins = 4 };

struct PlanTask {
  int type = kTaskNone;
  // The target; for a chip task of a puzzle 0 stands for three chips a run.
  int num = 0;
  int prize_kind = kPrizeGold;
  int prize_amount = 0;
};

struct PlanRow {
  const char* file;
  List list;
  int chapter;       // 1..8; 0 for a castle level
  const char* mode;  // "normal" or "puzzle"
  int value;         // the gold a skip pays
  int colours;       // chip colours, the heroes' chips among them
  const char* heroes[3];
  PlanTask tasks[3];
  int ttime;  // seconds; a puzzle's turns are its runs + 2
  int runs;   // a puzzle's runs of three of the task colour
  bool coins;
  bool time_bonus;
  bool teleports;
  const char* back;
  int scenario;
  const char* music;
};

struct PlanChapter {
  int number;
  const char* build_open[4];
  int gold_nominal;
};

// The blockers and pickups a level places, each first on the level whose tip explains it and
// back in later levels.
struct PlanSpecials {
  int tiles = 0;          // cells under one to three tile layers
  int gems = 0;           // near the top, to bring down
  int monoliths = 0;      // each hiding a prize
  int monolith_gems = 0;  // monoliths in the bottom row hiding a gem
  int locks = 0;          // locked chips
  int chests = 0;         // near the top
  int keys = 0;           // key 1 near the top, two doors of key 1 below it
  int stones = 0;         // near the top
  int bomb_pairs = 0;     // a bomb beside a cross line bonus, clear of the edges
};
PlanSpecials Specials(const std::string& file);

// What the refill drops of the blast elements: each first on the level whose tip explains it
// (line bonuses on level_1_04, bombs on level_2_01, megabombs on level_3_01), then on every later
// level that refills.
struct PlanBonuses {
  bool named_lines = false;   // the three one-line kinds, each by its own key (chapter 1)
  bool global_lines = false;  // all five kinds by bon_global (from chapter 2 on)
  bool bombs = false;
  bool megabombs = false;
};
PlanBonuses Bonuses(const PlanRow& row);

const std::vector<PlanRow>& Plan();
const std::vector<PlanChapter>& Chapters();

// The skin (chip picture 0..7) whose chips charge the hero; -1 for an unknown name.
int HeroChip(const std::string& hero);
// The eight chip pictures' skins.
constexpr int kChipPictures = 8;

}  // namespace levelgen
