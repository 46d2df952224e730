#include "game/level/level_stats.h"

#include "game/shell/call_log.h"
#include "qelt_engine/core/qelt_utils.h"

namespace tolvarin {
namespace {

long long g_play_time_ms = 0;

}  // namespace

void AddPlayTime() { g_play_time_ms += qelt_engine::GetFrameDeltaMs(); }
long long CareerPlayTimeMs() { return g_play_time_ms; }
void ResetPlayTimeForTests() {
  g_play_time_ms = 0;
  LevelStats::bonus_chests = 0;
}

namespace LevelStats {

int bonus_chests = 0;

void EndLevel() { CallLog::Record("LevelStats::EndLevel"); }

}  // namespace LevelStats

}  // namespace tolvarin
