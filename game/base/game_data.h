// The game's entry, start-up and shutdown: the engine configured and started, the game's data and
// the player's files loaded, the logo and loading screen opened, the loop run, and the player's
// data saved when the loop ends. Also the start-up's globals that the whole game reads.
//
// Rules easy to break:
// - The player's data is saved only after the main loop has run to its end; when Core::Init
//   fails, no game code runs and nothing is saved, but Core::Shutdown still runs.
// - A table that the data lacks never stops start-up: its values read as 0, false or empty, with
//   one log line.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/os.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin {

// The table debug of qelt_game.lua.
struct DebugFlagsRecord {
  bool is_gamelog = false;
  bool is_bonus_level_collapse = false;
  bool is_collapse_coins = false;
  bool is_task_prize = false;
  bool is_cheats = false;
  bool is_dbg_timer = false;
  bool is_show_fps = false;
  // The level's top panel shows its back and caption.
  bool gamefield_up_panel = false;
};
extern DebugFlagsRecord DebugFlags;

// The desktop holds 1024 x 768, so a window may be offered.
extern bool WindowedAllowed;
// a26_castle.max_upgrades.
extern int MaxCastleUpgrades;
// texts_format.nums_rule_1[1], nums_rule_1[2] and nums_rule_2[1] of the engine's interpreter.
extern std::array<int, 3> TextNumberRules;

struct ChapterLevelCount {
  int basic = 0;
  int reserve = 0;
  int extra = 0;
};
constexpr int kChapters = 8;
// levels_levels.chapter_1 .. chapter_8.
extern std::array<ChapterLevelCount, kChapters> ChapterLevelCounts;

// The loading bar, 0..110, advanced by LoadingStep.
extern int LoadingProgress;
constexpr int kLoadingDone = 110;

// The borders drawn around the picture: left, right, top, bottom.
extern std::array<qelt_engine::NodeHandle, 4> WideBorderNodes;
// The frame-rate text.
extern std::shared_ptr<qelt_engine::TextNode> FpsTextNode;

// qelt_game.lua: the game's configuration and texts.
qelt_engine::Lua::State& GameLua();

// The ten city-map files, in their loading order; each runs into its own interpreter.
enum MapFile : int {
  kMapEdip,
  kMapMan,
  kMapQuest,
  kMapManIcons,
  kMapBuilds,
  kMapEventMain,
  kMapEventEdip,
  kMapEventMan,
  kMapEventBuild,
  kMapEventStatus,
  kMapFileCount
};
qelt_engine::Lua::State& MapLua(MapFile file);
// "m_edip.lua" ...
const char* MapFileName(MapFile file);

// The program entry: StartGame, RunGame when it started, ShutdownGame. Returns 0, or 1 when the
// engine did not start for another reason than a second instance on the same data.
int WinMain();
// Everything up to and including InitGame; false when the engine did not start.
bool StartGame();
// The main loop, until it ends.
void RunGame();
// After a loop that ran to its end, the player's data saved; then the engine shut down (always).
void ShutdownGame();

bool PreInitGame();
bool InitGame();
// One step of the loading screen, called once a frame until LoadingProgress reaches 110.
bool LoadingStep();

// The text of the gameplay log's start line for a local time.
std::string StartGameLogText(const platform::os::LocalTime& time);
// For tests: where the start line takes its time from (null: the system's local time).
using LocalTimeSource = platform::os::LocalTime (*)();
void SetLocalTimeSourceForTests(LocalTimeSource source);

// The start-up's own globals back to their state before WinMain (game_reset.h resets the rest).
void ResetGameStartForTests();

}  // namespace tolvarin
