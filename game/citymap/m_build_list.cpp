/*
 * Answers questions about a building by turning its name into a position in one fixed list and
 * reading the profile's arrays at that position. Prices come from the map's Lua data instead, by
 * name. The calls made each frame and at resets do nothing here, and an automatic click is only
 * recorded.
 */
#include "game/citymap/m_build_list.h"

#include "game/shell/data_reader.h"
#include "game/shell/game_start.h"
#include "game/shell/player_profile.h"

namespace tolvarin::_M_BUILD_LIST {
namespace {

// The position is the link to the profile: build_bridge stands at 1, so its state is
// is_map_build[1]. A name inserted or moved here would make every later building read another
// one's state.
const char* const kNames[kMaxBuilds] = {
    "build_academy",    "build_bridge",  "build_edip",     "build_forum",    "build_garden",
    "build_hospital",   "build_house1",  "build_house2",   "build_house3",   "build_landscape",
    "build_lighthouse", "build_mill",    "build_paladium", "build_parfenon", "build_philosofy",
    "build_port",       "build_pottery", "build_river",    "build_road",     "build_sathene",
    "build_sea",        "build_sheep",   "build_stable",   "build_stadium",  "build_szeus",
    "build_theatre",    "build_tower",   "build_tree1",    "build_tree2",    "build_tree3",
    "build_tree4",      "build_wall",    "build_well",     "build_wind",     "build_yard",
    "build_ztemple",
};

std::string g_last_auto_click;
int g_auto_clicks = 0;

}  // namespace

std::string NameAt(int index) {
  return index >= 0 && index < kMaxBuilds ? kNames[index] : std::string();
}

int PositionOf(const std::string& name) {
  for (int i = 0; i < kMaxBuilds; ++i)
    if (name == kNames[i]) return i;
  return -1;
}

// A result of 0 can mean build_academy or an unknown name.
int IndexOf(const std::string& name) {
  const int at = PositionOf(name);
  return at >= 0 ? at : 0;
}

void Init() {}
void Input() {}
void Update() {}
void Render() {}
void RenderCoverTexts() {}
void ResetAll() {}
void ReloadAll() {}

// The test for -1 comes first because it would index before the start of the array.
bool IsBuilt(const std::string& name) {
  const int at = PositionOf(name);
  return at >= 0 && CurrentProfile.is_map_build[at];
}

int GetLastCost(const std::string& name) {
  return DataReader::Global(MapLua(kMapBuilds), "cost_gold", MapFileName(kMapBuilds))
      .Quiet()
      .Sub(name)
      .Int(3);
}

bool IsClickEventRunning() { return false; }

void AutoClick(const std::string& name) {
  g_last_auto_click = name;
  ++g_auto_clicks;
}

const std::string& LastAutoClick() { return g_last_auto_click; }
int AutoClickCount() { return g_auto_clicks; }

void ResetForTests() {
  g_last_auto_click.clear();
  g_auto_clicks = 0;
}

}  // namespace tolvarin::_M_BUILD_LIST
