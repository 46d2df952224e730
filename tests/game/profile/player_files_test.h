// A fixture for the player's files: the engine started headless with a per-user folder of the
// test's own, the game data a new profile needs, and the shell's records put back to their start.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/base/game_data.h"
#include "game/city/map_hud.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "tests/support/build_names.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin_test {

// The values the new-game data of GameLua gives.
constexpr int kInitGold = 250;
constexpr int kInitSkips = 3;

class PlayerFilesTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    qelt_test::StartedEngineTest::SetUp();
    ASSERT_EQ(tolvarin::GameLua().DoString(
                  "m_common = { init_gold = 250, init_skips = 3 }\n"
                  "a44_gamehelp = { open_pages = { 'mode_normal', 'el_coin', 'hero_athena' } }"),
              0);
    tolvarin::Options = tolvarin::OptionsRecord();
    tolvarin::CurrentProfile = tolvarin::PlayerProfile();
    tolvarin::_TROPHY_AGENT::ClearNew();
    tolvarin::_A3_MAP::danger = false;
    RunBuildNames(false);
    // A fresh list and profile; this also ends a hold left by an earlier test.
    tolvarin::LoadProfiles();
    hge_->ClearLogLines();
  }

  std::string UserFolder() const { return engine_.UserFolder(); }
  std::string UserPath(const std::string& name) const { return UserFolder() + "/" + name; }
  void WriteUser(const std::string& name, const std::string& text) const {
    engine_.home().Write("QuendryGames/qelt_engine/" + name, text);
  }
  std::string ReadUser(const std::string& name) const {
    return engine_.home().Read("QuendryGames/qelt_engine/" + name);
  }
  bool UserExists(const std::string& name) const {
    return engine_.home().Exists("QuendryGames/qelt_engine/" + name);
  }

  // The text as the program writes it on disk: each line feed as CR LF.
  static std::string OnDisk(const std::string& text) {
    std::string out;
    for (const char c : text) {
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }
  static std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QELT_TEST_DATA_DIR) + "/game/shell/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // A live list entry and, when text is given, its profile file.
  void AddPlayer(int entry, const std::string& name, int slot) {
    tolvarin::ProfileList.is_live[entry] = true;
    tolvarin::ProfileList.name[entry] = name;
    tolvarin::ProfileList.slot[entry] = slot;
  }
};

}  // namespace tolvarin_test
