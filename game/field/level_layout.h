// A level's field as its data gives it, read once per level into plain records: the start point,
// the chip colours, the spawn tables of levels_ver, the tiles and the predefined elements.
//
// The data is checked here, not trusted, so that the rules never index outside their arrays: an
// element or trigger target outside the grid is dropped and kol_el reads at most 176, a spawn
// table keeps 1..10 phases, the colour count stays in 1..7 and ends where the skin list ends. Each
// level that needed a mend writes one Warning naming what was mended.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

constexpr int kFieldColumns = 16;
constexpr int kFieldRows = 11;
constexpr int kFieldCells = kFieldColumns * kFieldRows;
constexpr int kMaxChipColours = 7;
constexpr int kMaxTriggerTargets = kFieldCells;
constexpr int kSpawnKinds = 24;
constexpr int kSpawnPhases = 10;
constexpr int kLineBonusKinds = 5;

struct SpawnTable {
  bool present = false;  // levels_ver[<level>].<name> is a table
  int phaseCount = 0;
  int limit = 0;
  // {minDrops, maxDrops, chance, extra}; extra only for the four-number kinds.
  std::array<std::array<int, 4>, kSpawnPhases> phases{};
};

struct TriggerTarget {
  int column = 0;
  int row = 0;
  int action = -1;  // effect 3 only
  int param = -1;   // effect 3 with an action of 91..93 only
};

struct LayoutElement {
  int code = 0;
  int column = 0;
  int row = 0;
  int tip = 0;
  int nom = 0;
  // score, gold, spec, time, coin: three numbers each.
  std::array<std::array<int, 3>, 5> prize{};
  std::array<int, 2> verPriza{};
  int dragKam = 0;
  int tipDver = 0;
  int effect = 0;
  int cvet = 0;
  std::vector<TriggerTarget> targets;
};

struct LevelLayout {
  std::string file;
  int startX = 0;
  int startY = 0;
  int chipNum = 1;
  std::array<int, kMaxChipColours> skins{};
  std::array<SpawnTable, kSpawnKinds> spawn{};
  // The line bonuses' schedules: bon_global when it is a table (the five keys are then left
  // unread), else one per kind 26..30 in kind order.
  SpawnTable bonusGlobal;
  std::array<SpawnTable, kLineBonusKinds> bonusLines{};
  // tiles[row][column]: the cell code, 0 where absent.
  std::array<std::array<int, kFieldColumns>, kFieldRows> tiles{};
  std::vector<LayoutElement> elements;
};

// The levels_ver key of each spawn kind, and how many numbers a phase of it holds.
const char* SpawnKindName(int kind);
int SpawnPhaseNumbers(int kind);
// The levels_ver key of line bonus i (kind 26 + i).
const char* LineBonusKey(int i);

// Reads levels_startxy, levels_chips and levels_ver[file] of `game` and tiles and
// predefined_element of `level`. False, with the Error "level [file] has no layout", when one of
// the three entries or the tiles table is missing.
bool ReadLevelLayout(qelt_engine::Lua::State& game, qelt_engine::Lua::State& level,
                     const std::string& file, LevelLayout* out);

}  // namespace tolvarin
