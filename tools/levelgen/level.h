// One level drawn from its plan row, and the Lua text of the level files and of the game tables.
//
// Everything a row leaves open (shape, the colours beside the heroes', the chip task's colour,
// where a puzzle's runs lie) is drawn from a generator seeded by the level's file name alone.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/levelgen/plan.h"
#include "tools/levelgen/shape.h"

namespace levelgen {

// Element codes of a level file.
constexpr int kCodeTeleportEntrance = 96;
constexpr int kCodeTeleportExit = 97;
// The pickups: they cannot be matched, fall with the field and leave it at the bottom of their
// column, where a gem pays gold, a chest its prize, a key opens doors and a stone counts.
constexpr int kCodeGem = 18, kCodeStone = 19, kCodeChest = 40, kCodeKey = 43;

struct Element {
  int code = 0;
  Cell cell;
  int tip = 0;         // the teleport number of codes 96 and 97
  int nom = 0;         // a gem's picture
  int tip_dver = 0;    // a key's or door's number
  int drag_kam = 0;    // what a monolith hides
  bool prize = false;  // a monolith's or chest's prize record
};

struct Task {
  int type = kTaskNone;
  int num = 0;
  int param = 0;  // a chip task's skin
  int prize_kind = kPrizeGold;
  int prize_amount = 0;
};

struct Level {
  const PlanRow* row = nullptr;
  Grid grid{};
  std::array<std::array<int, kColumns>, kRows> tile_layers{};
  std::vector<Element> elements;
  StartPoint start;
  std::vector<int> skins;  // colour index i has skin skins[i]
  std::vector<Cell> appear_origins;
  std::vector<Task> tasks;
  int ttime = 0;
};

Level BuildLevel(const PlanRow& row);

// The bottom of a column: the last row, or a cell above one that does not exist.
bool AtTheBottom(const Grid& grid, const Cell& cell);
// Why the level cannot be played as laid out, "" when it can: a pickup placed at the bottom of
// its column leaves the field, and pays, as soon as the field has come to rest, before the
// player has made a move.
std::string LayoutFault(const Level& level);

// leveldata/<file>.lua
std::string FormatLevelFile(const Level& level);
// gamedata/levels.lua: levels_levels and every levels_* table of the plan's levels.
std::string FormatLevelTables(const std::vector<Level>& levels);

// Every file the generator writes, by its path below the data folder ('/' separators). None
// when a level's layout is refused (LayoutFault); *fault then names the level and why.
std::map<std::string, std::string> GenerateAll(std::string* fault = nullptr);

}  // namespace levelgen
