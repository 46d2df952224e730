#include "game/screens/trophy_agent.h"

#include "game/shell/call_log.h"
#include "game/shell/game_start.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin::_TROPHY_AGENT {
namespace {

const char* const kThresholdTableNames[kThresholdTables] = {
    "trophy_monolith",  "trophy_gem",
    "trophy_tile",      "trophy_phoenix",
    "trophy_coin",      "trophy_chip",
    "trophy_hero",      "trophy_bonuschest",
    "trophy_chest",     "trophy_herorank",
    "trophy_nozeus",    "trophy_minigame",
    "trophy_build",     "trophy_build_contract",
    "trophy_mtreasure", "trophy_heroopen",
    "trophy_castle",    "trophy_puzzle"};

TrophyQueue g_queue;
int g_thresholds[kThresholdTables][kStars] = {};

}  // namespace

const TrophyQueue& GetNewQueue() { return g_queue; }
void SetNewQueue(const TrophyQueue& queue) { g_queue = queue; }
void ClearNew() { g_queue.count = 0; }

void Load() {
  for (auto& table : g_thresholds)
    for (int& value : table) value = 0;
  const qelt_engine::Lua::StackValue treasures = GameLua().GetGlobal("a25_treasures");
  if (!treasures.IsTable()) {
    qelt_engine::Log(qelt_engine::LogLevel::Error, "trophy_agent", __LINE__,
                     "table [a25_treasures] not found: every trophy threshold is 0");
    return;
  }
  for (int t = 0; t < kThresholdTables; ++t) {
    try {
      const qelt_engine::Lua::StackValue table = treasures[kThresholdTableNames[t]];
      for (int star = 0; star < kStars; ++star) g_thresholds[t][star] = table[star + 1].ToInt();
    } catch (const qelt_engine::Lua::Error&) {
      for (int& value : g_thresholds[t]) value = 0;
      qelt_engine::LogF(qelt_engine::LogLevel::Error, "trophy_agent", __LINE__,
                        boost::format("table [a25_treasures.%1%] not found: its thresholds are 0") %
                            kThresholdTableNames[t]);
    }
  }
}

int Threshold(int table, int star) {
  if (table < 0 || table >= kThresholdTables || star < 0 || star >= kStars) return 0;
  return g_thresholds[table][star];
}

void LoadInfoNodes() { CallLog::Record("_TROPHY_AGENT::LoadInfoNodes"); }

}  // namespace tolvarin::_TROPHY_AGENT
