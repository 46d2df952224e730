/*
 * Brings the game up, runs it and takes it down. WinMain calls StartGame, RunGame and ShutdownGame
 * in that order. StartGame sets the engine's callbacks and defaults before Core::Init; after it,
 * PreInitGame and InitGame fill the game's globals from Lua tables, the player data and named
 * nodes. More loading follows in LoadingStep, which LoadingProgress drives. The record g owns the
 * Lua states and the source border nodes, and its two flags decide whether the player data is
 * saved at the end.
 */
#include "game/base/game_data.h"

#include <boost/format.hpp>
#include <memory>

#include "game/app/screen_list.h"
#include "game/base/data_reader.h"
#include "game/base/game_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/timers.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/level/bomb_node.h"
#include "game/level/current_level.h"
#include "game/level/windows/tips.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/minigames/text_hints.h"
#include "game/profile/options.h"
#include "game/profile/player_data.h"
#include "game/profile/player_profile.h"
#include "game/story/map_reel.h"
#include "game/story/save_points.h"
#include "game/trophies/trophy_tracker.h"
#include "game/ui/hit_areas.h"
#include "game/ui/hover_hint.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

DebugFlagsRecord DebugFlags;
// False when the 1024 by 768 screen does not fit the work area; OnWindowModeRequest then refuses
// the way into a window.
bool WindowedAllowed = true;
int MaxCastleUpgrades = 0;
// Entries 1 and 2 of nums_rule_1, followed by entry 1 of nums_rule_2.
std::array<int, 3> TextNumberRules{};
std::array<ChapterLevelCount, kChapters> ChapterLevelCounts{};
// LoadingStep moves this in fives from 0 to 100 and then to kLoadingDone.
int LoadingProgress = 0;
std::array<qelt_engine::NodeHandle, 4> WideBorderNodes;
std::shared_ptr<qelt_engine::TextNode> FpsTextNode;

namespace {

using qelt_engine::LogLevel;

const char* const kModule = "game_start";
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Indexed by MapFile, so the names must stay in the order of that enum.
const char* const kMapFileNames[kMapFileCount] = {
    "m_edip.lua",        "m_man.lua",         "m_quest.lua",      "m_man_icons.lua",
    "m_builds.lua",      "m_event_main.lua",  "m_event_edip.lua", "m_event_man.lua",
    "m_event_build.lua", "m_event_status.lua"};

const char* const kBorderNames[4] = {"wide_border_stone2_l", "wide_border_stone2_r",
                                     "wide_upborder_black_u", "wide_upborder_black_d"};

struct StartState {
  // This state and the map states are made on first use and live until ResetGameStartForTests
  // replaces g; ShutdownGame keeps them.
  std::unique_ptr<qelt_engine::Lua::State> game_lua;
  std::array<std::unique_ptr<qelt_engine::Lua::State>, kMapFileCount> map_lua;
  // The border nodes as loaded; the drawn ones are their copies.
  std::array<qelt_engine::NodeHandle, 4> border_sources;
  // True from a successful Core::Init until ShutdownGame; RunGame does nothing without it.
  bool engine_started = false;
  // Set once Core::Start has returned. Together with engine_started it allows the save at exit.
  bool loop_ended = false;
  // While this is null, the start line in the log takes its time from the platform.
  LocalTimeSource time_source = nullptr;
};
StartState g;

void LogError(int line, const std::string& text) {
  qelt_engine::Log(LogLevel::Error, kModule, line, text);
}

// Steps 5 to 9 of InitGame: each table that is missing leaves its values at 0 or false.
void ReadStartupTables() {
  const std::string file = "qelt_game.lua";
  qelt_engine::Lua::State& game = GameLua();
  MaxCastleUpgrades = DataReader::Require(game, "a26_castle", file).Int("max_upgrades");
  const DataReader debug = DataReader::Require(game, "debug", file);
  // Filled apart and assigned whole, so a flag that is not read below returns to its default.
  DebugFlagsRecord flags;
  flags.is_gamelog = debug.Bool("is_gamelog");
  flags.is_bonus_level_collapse = debug.Bool("is_bonus_level_collapse");
  flags.is_collapse_coins = debug.Bool("is_collapse_coins");
  flags.is_task_prize = debug.Bool("is_task_prize");
  flags.is_cheats = debug.Bool("is_cheats");
  flags.is_dbg_timer = debug.Bool("is_dbg_timer");
  flags.is_show_fps = debug.Bool("is_show_fps");
  flags.gamefield_up_panel = debug.Bool("gamefield_up_panel");
  DebugFlags = flags;
  const DataReader format =
      DataReader::Require(qelt_engine::Lua::State::Instance(), "texts_format", "texts_format.lua");
  // A missing table is one line, not one more for each of its rules.
  const DataReader rule_1 = format.Exists() ? format.RequireSub("nums_rule_1") : format;
  // When texts_format itself is missing, the missing reader stands in for both rules and its
  // numbers come out as 0.
  const DataReader rule_2 = format.Exists() ? format.RequireSub("nums_rule_2") : format;
  TextNumberRules = {rule_1.Int(1), rule_1.Int(2), rule_2.Int(1)};
  PendingReel.armed = false;
  _A3_MAP::reelRunning = false;
  _A3_MAP::buttonFilter.clear();
  _A2_MAINMENU::clickSequenceStep = 0;
  const DataReader levels = DataReader::Global(game, "levels_levels", file);
  // Chapters count from 1 in the table's names and from 0 in the array: n = 3 reads chapter_3 into
  // ChapterLevelCounts[2].
  for (int n = 1; n <= kChapters; ++n) {
    const DataReader chapter = levels.RequireSub((boost::format("chapter_%1%") % n).str());
    ChapterLevelCount& counts = ChapterLevelCounts[n - 1];
    counts.basic = chapter.Int("num_levels_basic");
    counts.reserve = chapter.Int("num_levels_reserve");
    counts.extra = chapter.Int("num_levels_extra");
  }
}

// A data file; a Lua::Error leaves what it did so far (its own error line is already written).
void RunDataFile(qelt_engine::Lua::State& lua, const std::string& path) {
  // The error stops here, so one broken file does not end the start: the files after it still run,
  // and the tables it did not define count as missing.
  try {
    lua.DoFile(path);
  } catch (const qelt_engine::Lua::Error&) {
    LogError(__LINE__, (boost::format("lua file [%1%] could not be run") % path).str());
  }
}

// One index ties a name, its source node and the drawn copy together. GameRender draws the copies
// in this order.
void LoadBorderNodes() {
  for (int i = 0; i < 4; ++i) {
    g.border_sources[i] = qelt_engine::NodeFactory::Instance().LoadNamedNode(kBorderNames[i]);
    WideBorderNodes[i] = g.border_sources[i]->CloneTree(true);
  }
}

// Used by both the shutdown and the tests' reset, also after a start that failed: resetting an
// empty handle does nothing, and a screen without a release hook is passed over.
void ReleaseGameNodes() {
  for (qelt_engine::NodeHandle& node : WideBorderNodes) node.reset();
  for (qelt_engine::NodeHandle& node : g.border_sources) node.reset();
  FpsTextNode.reset();
  // What a screen still holds when the game ends with it open.
  for (const ScreenEntry& screen : ScreenList())
    if (screen.release != nullptr) screen.release();
}

}  // namespace

qelt_engine::Lua::State& GameLua() {
  if (!g.game_lua) g.game_lua = std::make_unique<qelt_engine::Lua::State>();
  return *g.game_lua;
}

qelt_engine::Lua::State& MapLua(MapFile file) {
  // A value out of range falls back to state 0, the one of m_edip.lua, while MapFileName gives an
  // empty string for the same value.
  const int i = file >= 0 && file < kMapFileCount ? file : 0;
  if (!g.map_lua[i]) g.map_lua[i] = std::make_unique<qelt_engine::Lua::State>();
  return *g.map_lua[i];
}

const char* MapFileName(MapFile file) {
  return file >= 0 && file < kMapFileCount ? kMapFileNames[file] : "";
}

// The month counts from 1 and the weekday from 0 for Sunday. A value out of range does not index
// past the tables: it shows as January or Sunday.
std::string StartGameLogText(const platform::os::LocalTime& time) {
  static const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
  static const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  // Pads the clock's parts only: 7 gives "07" and 12 gives "12". The day of the month is written
  // as it is.
  const auto two_digits = [](int v) { return (boost::format(v < 10 ? "0%1%" : "%1%") % v).str(); };
  const int month = time.month >= 1 && time.month <= 12 ? time.month - 1 : 0;
  const int weekday = time.day_of_week >= 0 && time.day_of_week <= 6 ? time.day_of_week : 0;
  return "\n\n\nSTART GAME ( " + std::to_string(time.year) + " " + kMonths[month] + " " +
         std::to_string(time.day) + " " + kWeekdays[weekday] + " " + two_digits(time.hour) + ":" +
         two_digits(time.minute) + ":" + two_digits(time.second) + " )\n\n";
}

void SetLocalTimeSourceForTests(LocalTimeSource source) { g.time_source = source; }

// ShutdownGame runs after a failed start too. The reason of the failure is read before it, while
// the core has not been shut down.
int WinMain() {
  const bool started = StartGame();
  if (started) RunGame();
  // A start refused because another runs on the same data is no failure; any other that did not
  // come up is one (its reason is in engine.log and on stderr).
  const bool failed = !started && qelt_engine::Core::GetInitFailure() !=
                                      qelt_engine::Core::InitFailure::kSecondInstance;
  ShutdownGame();
  return failed ? 1 : 0;
}

// Returns false only when Core::Init fails. If InitGame fails, the engine is asked to quit but the
// result is still true, so WinMain goes on to RunGame and returns 0.
bool StartGame() {
  using namespace qelt_engine;
  // Cleared first, so a second start in the same process does not take over the flags of the one
  // before.
  g.engine_started = false;
  g.loop_ended = false;
  Core::SetFrameFunc(GameFrame);
  Core::SetRenderFunc(GameRender);
  Core::SetFocusLostFunc(OnFocusLost);
  Core::SetFocusGainFunc(OnFocusGain);
  Core::SetExitFunc(OnExitRequest);
  Core::SetModeSwitchFunc(OnWindowModeRequest);
  Core::SetUseLocalUserData(false);
  Core::SetAppName("Tolvarin 3");
  Core::SetIcon(101);
  Core::SetDefaults();
  EngineSettings.screen_width = kScreenWidth;
  EngineSettings.screen_heigth = kScreenHeight;
  // A work area of exactly 1024 by 768 still allows a window. One of 1024 by 740 does not, since
  // 768 > 740, and neither does one left at 0 by 0.
  int work_width = 0, work_height = 0;
  platform::os::GetWorkArea(&work_width, &work_height);
  WindowedAllowed = !(kScreenWidth > work_width || kScreenHeight > work_height);
  // config.lua, when it holds its table, overrides these in Core::Init.
  EngineSettings.fullscreen = true;
  EngineSettings.sound_volume = 50;
  EngineSettings.music_volume = 50;
  if (!Core::Init(nullptr)) return false;
  g.engine_started = true;
  // config.lua may have turned full screen off during Core::Init, so it is forced again where no
  // window fits. OnWindowModeRequest lets this switch through, as it leads out of a window.
  if (!WindowedAllowed) Core::SetFullscreen(true);
  // Registered before InitGame loads its named nodes, so type 100 is known to the factory by then.
  NodeFactory::Instance().Register(100, BombNode::Create);
  PreInitGame();
  if (!InitGame()) Core::Quit();
  return true;
}

void RunGame() {
  if (!g.engine_started) return;
  qelt_engine::Core::Start();
  g.loop_ended = true;
}

void ShutdownGame() {
  // Saves only after the loop has run and ended. After a failed start the player data was not
  // loaded, and there would be nothing but unloaded values to save.
  if (g.engine_started && g.loop_ended) SavePlayerDataAtExit();
  // The nodes and the scene are let go while the engine is still up; Core::Shutdown comes after
  // them.
  ReleaseGameNodes();
  qelt_engine::ClearScene();
  qelt_engine::Core::Shutdown();
  g.engine_started = false;
  g.loop_ended = false;
}

bool PreInitGame() {
  ClearScreens();
  ResetTick();
  // The three loads share one try: the first that throws skips those after it, and the start goes
  // on without them.
  try {
    LoadIntersects();
    LoadCoverTextConfig();
    LoadCoverNodes();
  } catch (const qelt_engine::Lua::Error&) {
    LogError(__LINE__, "shared_config_dir could not be read: no hit areas or hints");
  }
  return true;
}

// The steps build on each other: the Lua files run before their tables are read, the building
// names are known before LoadPlayerData, and Options is loaded before the cursor and the volumes
// use it.
bool InitGame() {
  using namespace qelt_engine;
  SeedRandom(0);
  std::string dir_gamedata;
  dir_gamedata =
      DataReader::Globals(Lua::State::Instance(), "qelt_engine.lua").Text("dir_gamedata");
  RunDataFile(GameLua(), "qelt_game.lua");
  // Each file runs in a state of its own, so globals of the same name in two files do not
  // overwrite each other. With "data" as dir_gamedata, the first path is data\m_map\m_edip.lua.
  for (int i = 0; i < kMapFileCount; ++i) {
    const MapFile file = static_cast<MapFile>(i);
    RunDataFile(MapLua(file), dir_gamedata + "\\m_map\\" + MapFileName(file));
  }
  // The profile's building arrays follow the buildings' map order.
  _M_BUILD_LIST::ReadNames();

  Sound::DefaultPlayFadeMs = 1500;
  Sound::DefaultStopFadeMs = 1500;
  Sound::RestartSameMusic = true;
  FocusLostFlag = false;
  LoadingProgress = 0;
  ModalFlag = false;
  CurrentLevel.snapshot_armed = false;

  // Reads what qelt_game.lua defined above; run any earlier, it would find its tables missing.
  ReadStartupTables();
  _TROPHY_AGENT::Load();
  LoadPlayerData();

  qelt_engine::CursorStack::UseSystemCursor(Options.is_cursor_system, true,
                                            qelt_engine::CursorStack::kArrowId);
  qelt_engine::CursorStack::Push("cursor_menu");
  // Both names match the cursor just pushed, so GameFrame does not push it a second time.
  WantedCursorName = "cursor_menu";
  AppliedCursorName = "cursor_menu";
  InitKeyBindings();
  Sound::SetVolume(0, Options.sound_volume);
  Sound::SetVolume(1, Options.music_volume);
  if (!InitTransitions()) Core::Quit();

  GameLog(
      StartGameLogText(g.time_source != nullptr ? g.time_source() : platform::os::GetLocalTime()));
  _A8_TIPS::LoadConfig();
  LoadBorderNodes();
  FpsTextNode = qelt_engine::GetTextNode("nt_global_fps");
  // PreInitGame closed every screen, so this one is what the first frame has to run.
  _A13_INTRO::Open();
  return true;
}

// Does one step for each call, 21 from 0 to 100. At 0 it only moves on to 5, at 30, 50 and 70 it
// loads, and at the other steps, 100 included, it sleeps 10 ms. Once LoadingProgress has passed
// 100, or if it is off the fives, a call changes nothing. The result is true in every case.
bool LoadingStep() {
  const int progress = LoadingProgress;
  if (progress < 0 || progress > 100 || progress % 5 != 0) return true;
  bool sleep = false;
  switch (progress) {
    case 0: break;
    case 30: qelt_engine::ResourceManager::LoadGroup("0"); break;
    case 50: qelt_engine::Sound::LoadKind(0); break;
    case 70:
      // Init comes before the save point is applied, as Reset does in the ChangePlayer transition.
      _M_MAIN.Init();
      ApplySavePoint(CurrentProfile.save_point);
      break;
    default: sleep = true; break;
  }
  LoadingProgress = progress == 100 ? kLoadingDone : progress + 5;
  if (sleep) platform::os::SleepMs(10);
  return true;
}

// The nodes and the screens' holdings are released while g still exists. Replacing g then destroys
// the Lua states, so a reference from GameLua or MapLua must not be kept across this call.
void ResetGameStartForTests() {
  ReleaseGameNodes();
  g = StartState();
  DebugFlags = DebugFlagsRecord();
  WindowedAllowed = true;
  MaxCastleUpgrades = 0;
  TextNumberRules = {};
  ChapterLevelCounts = {};
  LoadingProgress = 0;
}

}  // namespace tolvarin
