// The city's 36 buildings as the default data orders them (by name), run into m_builds.lua's
// interpreter, each with an empty table of its own unless asked not to, and read into the
// building list: what the profile's building arrays and the map need to find the buildings.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/base/game_data.h"
#include "game/city/buildings.h"

namespace tolvarin_test {

inline const char* const kBuildNames[36] = {
    "build_academy",    "build_bridge",  "build_edip",     "build_forum",    "build_garden",
    "build_hospital",   "build_house1",  "build_house2",   "build_house3",   "build_landscape",
    "build_lighthouse", "build_mill",    "build_paladium", "build_parfenon", "build_philosofy",
    "build_port",       "build_pottery", "build_river",    "build_road",     "build_sathene",
    "build_sea",        "build_sheep",   "build_stable",   "build_stadium",  "build_szeus",
    "build_theatre",    "build_tower",   "build_tree1",    "build_tree2",    "build_tree3",
    "build_tree4",      "build_wall",    "build_well",     "build_wind",     "build_yard",
    "build_ztemple",
};

inline void RunBuildNames(bool with_tables = true) {
  std::string lua = "different_builds = {";
  for (const char* name : kBuildNames) lua += std::string("'") + name + "',";
  lua += "}\n";
  if (with_tables)
    for (const char* name : kBuildNames) lua += std::string(name) + " = {}\n";
  ASSERT_EQ(tolvarin::MapLua(tolvarin::kMapBuilds).DoString(lua), 0);
  tolvarin::_M_BUILD_LIST::ReadNames();
}

}  // namespace tolvarin_test
