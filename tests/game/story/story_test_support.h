// A small city for the story's tests: the buildings named, chapter 1's four open buildings with
// their event chances, and a cast of four townspeople, one of whom stands only while build_house2
// does and one only while build_house3 does not.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/city/buildings.h"
#include "game/profile/player_profile.h"
#include "game/story/townspeople.h"
#include "tests/support/build_names.h"
#include "tests/support/shell_test.h"

namespace tolvarin_test {

inline constexpr const char* kStoryGame = R"(
  levels_levels = { chapter_1 = {
    build_open = { "build_house1", "build_house2", "build_house3", "build_academy" } } }
  m_common = { bue_ver = { 40, 30, 20, 10 } }
)";

inline constexpr const char* kCast = R"(
  different_man = { "man_ann", "man_bob", "man_cid", "man_bob" }
  man_ann = { name = 2, type = "man_m_1", stype = "fisher", start_rect = { 10, 20, 30, 40 },
              active_term = { "", false }, quests = { { "q_walk", 50 } } }
  man_bob = { name = 3, type = "man_m_2", stype = "potter", start_rect = { 0, 0, 1, 1 },
              active_term = { "build_house2", true }, quests = { { "q_walk", 50 } } }
  man_cid = { name = 99, type = "sheep_m_1", start_rect = { 0, 0, 1, 1 },
              active_term = { "build_house3", false }, quests = { { "q_walk", 50 } } }
)";

inline constexpr const char* kQuests = R"(
  q_free = { term = { "", false } }
  q_walk = { term = { "", false } }
  q_talk = { term = { "", false } }
  q_needs_house1 = { term = { "build_house1", true } }
)";

class StoryTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RunBuildNames();
    tolvarin::_M_BUILD_LIST::Init();
    ASSERT_EQ(tolvarin::GameLua().DoString(kStoryGame), 0);
    ASSERT_EQ(tolvarin::MapLua(tolvarin::kMapEventStatus)
                  .DoString("default = { builds_done = {}, icons = {} }"),
              0);
    ASSERT_EQ(tolvarin::MapLua(tolvarin::kMapMan).DoString(kCast), 0);
    ASSERT_EQ(tolvarin::MapLua(tolvarin::kMapQuest).DoString(kQuests), 0);
    hge_->ClearLogLines();
  }

  // The building stands from the next refresh on.
  void Stand(const std::string& building) {
    tolvarin::CurrentProfile
        .is_map_build[static_cast<std::size_t>(tolvarin::_M_BUILD_LIST::IndexOf(building))] = true;
    tolvarin::_M_BUILD_LIST::ReloadAll();
  }

  int CountLogLines(const std::string& text) const {
    const std::vector<std::string>& lines = hge_->log_lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
};

}  // namespace tolvarin_test
