/*
 * Holds the queue of new trophies and a table of star thresholds, both as globals of this module.
 * Load fills the thresholds from the game's Lua data, and Threshold answers from that copy without
 * touching Lua again, so it gives 0 until Load has run.
 */
#include "game/screens/trophy_agent.h"

#include "game/shell/call_log.h"
#include "game/shell/data_reader.h"
#include "game/shell/game_start.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin::_TROPHY_AGENT {
namespace {

// The order is the table number that Threshold takes: Threshold(1, 0) is the first entry of
// "trophy_gem". A name moved here changes what callers get.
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
// Only the count is set back; the old ids stay in the array but no longer belong to the queue.
void ClearNew() { g_queue.count = 0; }

void Load() {
  // Cleared first, so that a load that finds no table does not keep the values of an earlier one.
  for (auto& table : g_thresholds)
    for (int& value : table) value = 0;
  const DataReader treasures = DataReader::Require(GameLua(), "a25_treasures", kGameDataFile);
  // Without the table every threshold stays 0, said once.
  if (!treasures.Exists()) return;
  for (int t = 0; t < kThresholdTables; ++t) {
    const DataReader table = treasures.RequireSub(kThresholdTableNames[t]);
    // Stars count from 0 and Lua arrays from 1, so stars 0, 1 and 2 read entries 1, 2 and 3.
    for (int star = 0; star < kStars; ++star) g_thresholds[t][star] = table.Int(star + 1);
  }
}

int Threshold(int table, int star) {
  if (table < 0 || table >= kThresholdTables || star < 0 || star >= kStars) return 0;
  return g_thresholds[table][star];
}

void LoadInfoNodes() { CallLog::Record("_TROPHY_AGENT::LoadInfoNodes"); }
bool HasNew() { return g_queue.count > 0; }
void RenderInfo() {}
void Check(int trophy_id) { CallLog::Record("_TROPHY_AGENT::Check", trophy_id); }

}  // namespace tolvarin::_TROPHY_AGENT
