#include "game/story/save_points.h"

#include "game/shell/call_log.h"
#include "game/shell/game_start.h"
#include "game/shell/player_profile.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {
namespace {

std::string g_last_applied;

}  // namespace

void ApplySavePoint(const std::string& name) {
  CallLog::Scope log("ApplySavePoint", name);
  const std::string wanted = name == "restored" ? CurrentProfile.save_point : name;
  g_last_applied.clear();
  try {
    const qelt_engine::Lua::StackValue points = MapLua(kMapEventMain).GetGlobal("save_point");
    g_last_applied = points[wanted].IsTable() ? wanted : "default";
    if (!points[g_last_applied].IsTable()) g_last_applied.clear();
  } catch (const qelt_engine::Lua::Error&) {
    qelt_engine::Log(qelt_engine::LogLevel::Error, "save_points", __LINE__,
                     "table [save_point] not found in m_event_main.lua: no save point applied");
  }
}

const std::string& LastAppliedSavePoint() { return g_last_applied; }
void ResetSavePointsForTests() { g_last_applied.clear(); }

}  // namespace tolvarin
