#include "game/citymap/m_build_list.h"

namespace tolvarin::_M_BUILD_LIST {
namespace {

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

}  // namespace

std::string NameAt(int index) {
  return index >= 0 && index < kMaxBuilds ? kNames[index] : std::string();
}

}  // namespace tolvarin::_M_BUILD_LIST
