#include "game/story/save_points.h"

#include <boost/format.hpp>

#include "game/citymap/m_main.h"
#include "game/shell/call_log.h"
#include "game/shell/data_reader.h"
#include "game/shell/game_start.h"
#include "game/shell/player_profile.h"

namespace tolvarin {
namespace {

std::string g_last_save_point;

}  // namespace

void ApplySavePoint(const std::string& name) {
  CallLog::Scope log("ApplySavePoint", name);
  const std::string wanted = name == "restored" ? CurrentProfile.save_point : name;
  // The name as asked for, not the entry found: an unknown tutorial step falls back to "default"
  // for its data but must still lock the buildings' clicks.
  if (name != "restored") g_last_save_point = name;
  _M_MAIN.Refresh();
  std::string status = wanted;
  try {
    const DataReader points =
        DataReader::Require(MapLua(kMapEventMain), "save_point", MapFileName(kMapEventMain));
    if (points.Exists()) {
      const std::string found = points.Sub(wanted).Exists() ? wanted : "default";
      const DataReader entry = points.Sub(found);
      if (entry.Exists()) {
        status = found;
        const std::string own = entry.Sub("events").Text("status");
        if (!own.empty()) status = own;
      }
    }
  } catch (const qelt_engine::Lua::Error&) {
    // Only a Lua stack without room gets here: no save point applied.
    status = wanted;
  }
  _M_MAIN.UpdateGeneralStatus(status);
}

std::string GetSavePointName() {
  const PlayerProfile& p = CurrentProfile;
  if (p.level_type == "level_basic" && p.level_num == 0 && p.chapter > 0)
    return (boost::format("ch_0%1%_level_finish") % p.chapter).str();
  const std::string cc = "0" + std::to_string(p.chapter + 1);
  std::string result;
  if (p.level_type == "level_basic") {
    const int level = p.level_num + 1;
    result = "ch_" + cc + "_level_" + (level >= 0 && level < 10 ? "0" : "") + std::to_string(level);
  }
  if (p.level_type == "level_reserve" && p.level_num == 0)
    result = "ch_" + cc + "_level_reserve_01";
  if ((p.level_type == "level_reserve" && p.level_num >= 1) || p.level_type == "level_extra")
    result = "ch_" + cc + "_level_reserve";
  if (p.level_type == "level_final") result = "ch_" + cc + "_level_final";
  return result;
}

const std::string& LastSavePoint() { return g_last_save_point; }
void ResetSavePointsForTests() { g_last_save_point.clear(); }

}  // namespace tolvarin
