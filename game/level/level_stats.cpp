#include "game/level/level_stats.h"

#include "game/shell/call_log.h"
#include "qelt_engine/core/qelt_utils.h"

namespace tolvarin {
namespace {

long long g_play_time_ms = 0;
int g_no_zeus = 0;
int g_half_time = 0;

}  // namespace

void AddPlayTime() { g_play_time_ms += qelt_engine::GetFrameDeltaMs(); }
long long CareerPlayTimeMs() { return g_play_time_ms; }
void ResetPlayTimeForTests() {
  g_play_time_ms = 0;
  LevelStats::bonus_chests = 0;
  LevelStats::field_idle = false;
  LevelStats::zeus_help = 0;
  g_no_zeus = 0;
  g_half_time = 0;
}

namespace LevelStats {

int bonus_chests = 0;
bool field_idle = false;
int zeus_help = 0;

void SetFieldIdle(bool idle) { field_idle = idle; }
void Reset() {
  CallLog::Record("LevelStats::Reset");
  bonus_chests = 0;
  field_idle = false;
  zeus_help = 0;
}
// The field reports rest after this, in the same frame's update.
void FrameStep() { field_idle = false; }
void AddPuzzleCompleted() { CallLog::Record("LevelStats::AddPuzzleCompleted"); }
void AddTopRankWin() { CallLog::Record("LevelStats::AddTopRankWin"); }
void AddHeroRank(int rank) { CallLog::Record("LevelStats::AddHeroRank", rank); }
void AddNoZeusHelpWin() { CallLog::Record("LevelStats::AddNoZeusHelpWin"); }
void AddNoZeus(int n) { CallLog::Record("LevelStats::AddNoZeus", n); }
void AddHalftimeWin() { CallLog::Record("LevelStats::AddHalftimeWin"); }

void EndLevel() { CallLog::Record("LevelStats::EndLevel"); }

int NoZeusCount() { return g_no_zeus; }
int HalfTimeCount() { return g_half_time; }
void SetCountsForTests(int no_zeus, int half_time) {
  g_no_zeus = no_zeus;
  g_half_time = half_time;
}

}  // namespace LevelStats

}  // namespace tolvarin
