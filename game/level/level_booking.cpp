/*
 * Carries a level's results between the game data, the current level record and the player's
 * profile. StartLevel loads the level, takes the snapshot and then builds the field, background
 * and tasks; WinLevel disarms the snapshot, moves the progress on, and saves and logs last. A loss
 * goes through RevertLevelEarnings instead, which works only while the snapshot is armed. The
 * shortcuts set up the profile and then book through WinLevel, so a change there reaches them too.
 */
#include "game/level/level_booking.h"

#include <boost/format.hpp>
#include <cmath>
#include <utility>

#include "game/backgrounds/background_manager.h"
#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/game_log.h"
#include "game/base/timers.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/level_screen.h"
#include "game/level/level_stats.h"
#include "game/level/windows/game_help.h"
#include "game/level/windows/tips.h"
#include "game/minigames/hidden_object.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "game/trophies/trophy_tracker.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace tolvarin {
namespace {

using qelt_engine::LogLevel;

const char* const kModule = "level_booking";
// Chapters count from 0 in the profile, so this is the last valid index.
constexpr int kFinalChapter = kChapters - 1;
constexpr int kBuildOpenNames = 4;

// These modes play on the field and need its resources, tasks and background; "med" starts the
// hidden object game instead.
bool IsMatch3(const std::string& mode) {
  return mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "crash";
}

// The data counts chapters from 1: chapter 0 reads "chapter_1".
std::string ChapterKey(int chapter) { return (boost::format("chapter_%1%") % (chapter + 1)).str(); }

// table[file] of GameLua; a missing table or entry reads as empty, so its keys read as their
// defaults (0, empty), as the level data's missing values do.
DataReader Entry(const char* table, const std::string& file) {
  return DataReader::Global(GameLua(), table, kGameDataFile).Sub(file);
}

DataReader ChapterTable(int chapter) {
  return DataReader::Global(GameLua(), "levels_levels", kGameDataFile).Sub(ChapterKey(chapter));
}

void ReadBonusChestPrizes() {
  CurrentLevelRecord& level = CurrentLevel;
  const DataReader prizes = Entry("levels_bonus_chest", level.file);
  const int length = prizes.Length();
  int count = length;
  // The record holds a fixed array, so the count is cut before anything is copied; a longer list
  // would write past its end.
  if (count > kBonusChestPrizes) {
    LogDataError(
        kGameDataFile, prizes.path(),
        (boost::format("%1% prizes, only the first %2% are given") % length % kBonusChestPrizes)
            .str());
    count = kBonusChestPrizes;
  }
  level.bonus_chest_count = count;
  // The data's list starts at 1 and the array at 0.
  for (int i = 0; i < count; ++i) level.bonus_chest_prizes[i] = prizes.Int(i + 1);
}

std::string TwoDigits(int n) { return (boost::format(n < 10 ? "0%1%" : "%1%") % n).str(); }

// Part seconds are dropped and minutes do not roll into hours: 125999 ms gives "02:05" and 3600000
// ms gives "60:00".
std::string Clock(int ms) { return TwoDigits(ms / 1000 / 60) + ":" + TwoDigits((ms / 1000) % 60); }

void LogStart() {
  const CurrentLevelRecord& level = CurrentLevel;
  const PlayerProfile& p = CurrentProfile;
  if (level.castle) {
    if (level.mode == "normal" || level.mode == "puzzle")
      GameLog((boost::format("\n========== LEVEL START - CASTLE %1% - %2% ==========") %
               (level.mode == "normal" ? "NORMAL" : "PUZZLE") % level.file)
                  .str());
    return;
  }
  const char* kind = nullptr;
  if (level.mode == "normal") kind = "NORMAL";
  if (level.mode == "crash") kind = "CRASH";
  if (level.mode == "bonus") kind = "BONUS";
  if (level.mode == "med") kind = "ISPY";
  // A mode without a name here starts with no line in the log.
  if (kind == nullptr) return;
  GameLog((boost::format("\n========== LEVEL START - %1% - %2% (chapter=%3%, type=%4%, "
                         "common_num=%5%) ==========") %
           kind % level.file % p.chapter % p.level_type % p.level_common)
              .str());
}

// WinLevel calls this after booking, so p.gold is the total at that point. A puzzle reports its
// remaining turns in place of time, and a mode without a line gives the empty text.
std::string WinLogLine() {
  namespace T = _G_INT_TIMER;
  const CurrentLevelRecord& level = CurrentLevel;
  const PlayerProfile& p = CurrentProfile;
  std::string time;
  if (level.mode != "puzzle") {
    if (T::level_time_start == 0) T::level_time_start = 1;
    time = LevelWinTimeText(T::play_time, T::level_time_start, level.timed);
  }
  if (level.castle) {
    if (level.mode == "normal")
      return (boost::format("========== LEVEL WIN - CASTLE NORMAL - %1%, TIME = %2% ==========") %
              level.file % time)
          .str();
    if (level.mode == "puzzle")
      return (boost::format(
                  "========== LEVEL WIN - CASTLE PUZZLE - %1%, TURNS REMAIN = %2%/%3% ==========") %
              level.file % T::turns_left % T::turns_total)
          .str();
    return std::string();
  }
  if (level.mode == "normal") {
    std::string gold;
    // Only a timed level has a gold share for the time left, shown in whole seconds.
    if (level.timed)
      gold = (boost::format("GOLD ( g = %1%, s = %2%(%3%), t = %4%(%5%) ) = %6%, TOTAL = %7%") %
              T::summary_gold % T::score_number % T::score_prize_gold %
              static_cast<int>(std::trunc(T::time_left * 0.001)) % T::time_prize_gold %
              T::total_prize_gold % p.gold)
                 .str();
    else
      gold = (boost::format("GOLD ( g = %1%, s = %2%(%3%) ) = %4%, TOTAL = %5%") % T::summary_gold %
              T::score_number % T::score_prize_gold % T::total_prize_gold % p.gold)
                 .str();
    return (boost::format("========== LEVEL WIN - NORMAL - %1%, TIME = %2%, %3% ==========") %
            level.file % time % gold)
        .str();
  }
  if (level.mode == "bonus") {
    const std::string gold =
        (boost::format("GOLD ( g = %1%, s = %2%(%3%) ) = %4%, TOTAL = %5%, CHESTS = %6%") %
         T::summary_gold % T::score_number % T::score_prize_gold % T::total_prize_gold % p.gold %
         LevelStats::bonus_chests)
            .str();
    return (boost::format("========== LEVEL WIN - BONUS - %1%, %2% ==========") % level.file % gold)
        .str();
  }
  if (level.mode == "crash")
    return (boost::format("========== LEVEL WIN - CRASH - %1%, TIME = %2% ==========") %
            level.file % time)
        .str();
  return std::string();
}

// The progress fields, kept so that a shortcut that cannot load its level changes none of them.
struct Progress {
  int chapter;
  int level_common;
  std::string level_type;
  int level_num;
};
Progress SaveProgress() {
  const PlayerProfile& p = CurrentProfile;
  return Progress{p.chapter, p.level_common, p.level_type, p.level_num};
}
void RestoreProgress(const Progress& saved) {
  PlayerProfile& p = CurrentProfile;
  p.chapter = saved.chapter;
  p.level_common = saved.level_common;
  p.level_type = saved.level_type;
  p.level_num = saved.level_num;
}

}  // namespace

std::string LevelWinTimeText(int played_ms, int limit_ms, bool timed) {
  // The guard is for the division only; the clock text still shows a limit of 0 as "00:00". For
  // 90000 of 120000 ms the whole text is "01:30 / 02:00 (75)".
  const long long limit = limit_ms == 0 ? 1 : limit_ms;
  // Widened before multiplying, as an int would overflow once played_ms passes 21474836, about six
  // hours.
  const long long percent = static_cast<long long>(played_ms) * 100 / limit;
  const std::string text =
      (boost::format("%1% / %2% (%3%)") % Clock(played_ms) % Clock(limit_ms) % percent).str();
  return timed ? text : "NOTIME " + text;
}

void ArmLevelSnapshot() {
  CurrentLevel.snapshot_armed = true;
  CurrentLevel.start_score = CurrentProfile.score;
  CurrentLevel.start_gold = CurrentProfile.gold;
}

// StartLevel and WinLevel record no call of their own, so that the record shows what they call.
void StartLevel() {
  CurrentLevelRecord& level = CurrentLevel;
  CurrentProfile.is_play = true;
  level.running = false;
  // The player's choice is copied at the start, so the level keeps its own value in the record.
  level.timed = CurrentProfile.is_time;
  level.cheat_win = false;
  level.field_shown = false;
  if (!LoadLevelData()) {
    // Nothing to set up: the level screen takes the player back to the map. A castle level gets
    // no music from a transition, so its screen is made active here.
    level.snapshot_armed = false;
    if (level.castle) level.screen_active = true;
    return;
  }
  // Taken before the field and panels are set up, so that nothing the level earns can slip into
  // the start values.
  ArmLevelSnapshot();
  if (IsMatch3(level.mode)) {
    qelt_engine::ResourceManager::LoadGroup("100");
    _TROPHY_AGENT::LoadInfoNodes();
    // Hints come after 15 minutes in a puzzle and after 7 seconds in the other field modes.
    level.hint_delay_ms = level.mode == "puzzle" ? 900000 : 7000;
    // The default is a single prize of 0; only a bonus level replaces it, and an empty list there
    // leaves a count of 0.
    level.bonus_chest_next = 0;
    level.bonus_chest_count = 1;
    level.bonus_chest_prizes[0] = 0;
    if (level.mode == "bonus") ReadBonusChestPrizes();
    int scenario = 0;
    {
      // Read once, so that an entry of the wrong type is said once.
      const DataReader back = Entry("levels_back", level.file);
      level.back_name = back.Text("name");
      scenario = back.Int("scenario");
    }
    _G_GAME::Init();
    if (!GameField().StartLevel(level.mode)) {
      // A level without its layout is refused the same way as one that did not load.
      DropLevelData();
      // The snapshot was already armed above, so a level refused here has to disarm it, or a later
      // revert would act for a level that never began.
      level.snapshot_armed = false;
      if (level.castle) level.screen_active = true;
      return;
    }
    // Loaded only after the field has accepted the level, so a refused one loads neither
    // background nor tasks.
    _G_BACK::Load(level.back_name, scenario);
    _G_INT_TASK::Load();
  } else if (level.mode == "med") {
    _G_GAME_ISPY::Start();
  }
  // The pages add up: a castle puzzle opens its own, the puzzle ones and the castle ones.
  _A44_GAMEHELP::OpenLevelPages(level.file);
  if (level.mode == "puzzle") _A44_GAMEHELP::OpenLevelPages("any_puzzle_level");
  if (level.castle) _A44_GAMEHELP::OpenLevelPages("any_castle_level");
  _A8_TIPS::Clear();
  level.delayed_calls.Clear();
  LogStart();
  // A castle level has no transition to start its music and scene, so both are started here.
  if (level.castle) {
    PlayLevelMusic();
    StartLevelScene();
  }
}

void WinLevel() {
  CurrentLevelRecord& level = CurrentLevel;
  PlayerProfile& p = CurrentProfile;
  // Disarmed first, so that a revert coming after the win cannot take the earnings back.
  level.snapshot_armed = false;
  if (level.mode == "crash") p.run_minigame = Entry("levels_crash", level.file).Text("minigame");
  if (!level.castle) {
    // A final level starts the next chapter at level_common 0. In the last chapter the index stays
    // put and is_game_ending is set, so chapter never leaves its range.
    if (p.level_type == "level_final") {
      p.level_common = 0;
      if (p.chapter >= kFinalChapter) {
        p.chapter = kFinalChapter;
        p.is_game_ending = true;
      } else {
        ++p.chapter;
      }
    } else {
      ++p.level_common;
    }
    // Must follow the changes above, because it works on the progress they have just moved.
    UpdateLevelType();
  } else if (level.castle_index >= 0 && level.castle_index < kCastleLevels) {
    ++p.extra_num;
    int& state = p.extra_levels[level.castle_index];
    // Coins are paid only while the state is 1. The win then makes it 2, so winning the same
    // castle level again pays none, though extra_num still rises.
    if (state == 1) p.castle_coins += _G_INT_TIMER::coins_number;
    state = 2;
  } else {
    // A bad index books no castle progress, but the statistics, the saves and the log below still
    // run.
    qelt_engine::LogF(LogLevel::Error, kModule, __LINE__,
                      boost::format("castle level index %1% is outside 0..%2%: no extra level "
                                    "booked") %
                          level.castle_index % (kCastleLevels - 1));
  }
  LevelStats::EndLevel();
  // The save point is looked up after the progress has moved, and applied before the profile is
  // written, so that its changes are saved too.
  if (!level.castle) ApplySavePoint(GetSavePointName());
  SaveProfileList();
  SaveProfile();
  GameLog(WinLogLine());
}

void RevertLevelEarnings() {
  CurrentLevelRecord& level = CurrentLevel;
  if (!level.snapshot_armed) return;
  // Disarming makes a second call do nothing, so gold earned later is not wiped by a repeated
  // revert.
  level.snapshot_armed = false;
  CurrentProfile.score = level.start_score;
  CurrentProfile.gold = level.start_gold;
  _G_INT_TIMER::score = 0;
  _G_INT_TIMER::gold = 0;
}

int NextBonusChestPrize() {
  CurrentLevelRecord& level = CurrentLevel;
  const int count =
      level.bonus_chest_count < kBonusChestPrizes ? level.bonus_chest_count : kBonusChestPrizes;
  // With prizes 50 and 100 the calls give 50, 100, 100 and so on; with an empty list each gives 0.
  // bonus_chest_next goes on counting past the list.
  int prize = 0;
  if (level.bonus_chest_next >= 0 && level.bonus_chest_next < count)
    prize = level.bonus_chest_prizes[level.bonus_chest_next];
  else if (count > 0)
    prize = level.bonus_chest_prizes[count - 1];
  ++level.bonus_chest_next;
  return prize;
}

void AutoWinLevel() {
  CallLog::Scope log("AutoWinLevel");
  // Loading comes first because the gold below is the loaded level's value; a failed load leaves
  // the gold untouched.
  if (!LoadLevelData()) return;
  CurrentProfile.gold += CurrentLevel.value;
  WinLevel();
}

void FinishChapter() {
  CallLog::Scope log("FinishChapter");
  PlayerProfile& p = CurrentProfile;
  const Progress saved = SaveProgress();
  // Set before the load and still needed after it: WinLevel moves on to the next chapter only for
  // "level_final".
  p.level_type = "level_final";
  p.level_num = 0;
  if (!LoadLevelData()) {
    RestoreProgress(saved);
    return;
  }
  // Read before WinLevel, which may raise p.chapter and would make this the next chapter's list.
  const DataReader build_open = ChapterTable(p.chapter).Sub("build_open");
  for (int n = 1; n <= kBuildOpenNames; ++n) {
    const std::string name = build_open.Text(n);
    // IndexOf gives 0 for a name the list lacks: that would restore the first building instead.
    if (_M_BUILD_LIST::PositionOf(name) < 0) {
      LogDataError(kGameDataFile, build_open.path() + "[" + std::to_string(n) + "]",
                   "[" + name + "] is no building, skipped");
      continue;
    }
    const int i = _M_BUILD_LIST::IndexOf(name);
    p.is_map_build[i] = true;
    // Each restored building gets a random look.
    p.build_variant[i] = RandomBelow(0, 3);
  }
  _M_MAIN.Reset();
  WinLevel();
  // The win has moved the profile on: the gold is the next chapter's.
  p.gold = ChapterTable(p.chapter).Int("gold_nominal");
}

void FinishGame() {
  CallLog::Scope log("FinishGame");
  // In the last chapter this takes WinLevel to the game's ending for a level outside the castle;
  // in an earlier one it would only open the next chapter.
  CurrentProfile.level_type = "level_final";
  CurrentProfile.level_num = 0;
  WinLevel();
}

}  // namespace tolvarin
