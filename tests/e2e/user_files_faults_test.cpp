// The player's files as an unlucky or a hostile user leaves them, through the real game's start
// and exit: a lost player list, files that never end, links and folders planted at the names the
// game writes, a second start on the same data, and a window that cannot open.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "game/base/game_data.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/headless/hge_impl.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/temp_dir.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;
using qelt_test::GameHarness;

// A first start whose player is named Alice and earns 1111 gold, ended by a window close.
void PlayAlice(GameHarness& game) {
  ASSERT_TRUE(game.Start());
  ProfileList.name[0] = "Alice";
  CurrentProfile.gold = 1111;
  game.CloseWindow();
  game.Stop();
  ASSERT_NE(game.ReadUser("profile_0.lua").find("gold = 1111;"), std::string::npos);
}

TEST(UserFileFaults, APlayersProgressSurvivesALostPlayerList) {
  const struct {
    const char* what;
    int kind;  // 0 emptied, 1 truncated, 2 deleted, 3 a FIFO
  } cases[] = {{"emptied", 0}, {"truncated", 1}, {"deleted", 2}, {"replaced by a FIFO", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    PlayAlice(game);
    const std::string list = game.UserPath("profile_list.lua");
    const std::string text = game.ReadUser("profile_list.lua");
    fs::remove(list);
    if (c.kind == 0) game.WriteUser("profile_list.lua", "");
    if (c.kind == 1) game.WriteUser("profile_list.lua", text.substr(0, text.find("name")));
    if (c.kind == 3) {
      ASSERT_EQ(mkfifo(list.c_str(), 0600), 0);
    }

    // Twice: the start after the lost list, and the one after that.
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      ASSERT_TRUE(game.Restart());
      EXPECT_EQ(ProfileList.active_num, 0);
      EXPECT_FALSE(IsTempProfileName(ProfileList.name[0]));
      EXPECT_EQ(CurrentProfile.gold, 1111);
      EXPECT_EQ(game.CountLogLines("player list [profile_list.lua] rebuilt from 1 profile files"),
                start == 0 ? 1 : 0);
      game.CloseWindow();
      game.Stop();
      EXPECT_NE(game.ReadUser("profile_0.lua").find("gold = 1111;"), std::string::npos);
    }
    // What was at the list's name is kept aside, not replaced.
    EXPECT_EQ(game.UserExists("profile_list.lua.damaged"), c.kind != 2);
    if (c.kind == 3) {
      EXPECT_TRUE(fs::is_fifo(game.UserPath("profile_list.lua.damaged")));
    }
  }
}

// Each would hang the start for good; each ends as a damaged file within the budget, and the
// player reaches the main menu.
TEST(UserFileFaults, APerUserFileThatNeverEndsIsTreatedAsDamaged) {
  const std::string anna_list =
      "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
      "name = { \"Anna\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };";
  const struct {
    const char* file;
    const char* line;  // the damaged file's log line
    bool kept;         // kept aside at once (a profile is held until there is progress instead)
  } files[] = {
      {"config.lua", "something wrong with config file", true},
      {"options.lua", "options [options.lua] can't be read", true},
      {"profile_list.lua", "player list [profile_list.lua] is damaged", true},
      {"profile_0.lua", "profile [profile_0.lua] can't be read", false},
  };
  const char* const runaways[] = {
      "while true do end",
      "local t = {} while true do t[#t + 1] = { 1, 2, 3, 4 } end",
  };
  for (const auto& f : files) {
    for (const char* runaway : runaways) {
      SCOPED_TRACE(std::string(f.file) + ": " + runaway);
      GameHarness game;
      if (std::string(f.file) == "profile_0.lua") game.WriteUser("profile_list.lua", anna_list);
      game.WriteUser(f.file, runaway);
      qelt_test::StartToTheMenu(game);
      EXPECT_EQ(game.CountLogLines(f.line), 1);
      EXPECT_EQ(game.UserExists(std::string(f.file) + ".damaged"), f.kept);
      game.CloseWindow();
      game.Stop();
    }
  }
}

// A link or folder planted at a name the game writes never takes the text elsewhere and never
// keeps the file from being saved.
TEST(UserFileFaults, NoSaveGoesThroughALinkOrIsBlockedByOne) {
  const char* const saved[] = {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"};
  const struct {
    const char* what;
    int kind;  // 0 symbolic link, 1 hard link, 2 folder
  } kinds[] = {{"symbolic links", 0}, {"hard links", 1}, {"folders", 2}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.what);
    GameHarness game;
    qelt_test::TempDir outside;
    fs::create_directories(game.engine().UserFolder(GameHarness::kAppName));
    const auto plant = [&](const std::string& name) {
      const std::string at = game.UserPath(name);
      const std::string target = outside / ("target-" + name);
      outside.Write("target-" + name, "target");
      if (k.kind == 0) fs::create_symlink(target, at);
      if (k.kind == 1) fs::create_hard_link(target, at);
      if (k.kind == 2) fs::create_directory(at);
    };
    for (const char* name : saved) plant(std::string(name) + ".tmp");
    if (k.kind != 2) plant("engine.log");

    ASSERT_TRUE(game.Start());
    ProfileList.name[0] = "Anna";
    game.CloseWindow();
    game.Stop();
    for (const fs::directory_entry& entry : fs::directory_iterator(outside.path()))
      EXPECT_EQ(outside.Read(entry.path().filename().string()), "target") << entry.path();
    for (const char* name : saved) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game.UserPath(name)))) << name;
      EXPECT_EQ(fs::exists(fs::symlink_status(game.UserPath(std::string(name) + ".tmp"))),
                k.kind == 2)
          << name;
    }
    EXPECT_NE(game.ReadUser("profile_list.lua").find("\"Anna\""), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game.UserPath("engine.log"))));
    EXPECT_NE(game.ReadUser("engine.log").find("average FPS"), std::string::npos);
  }
}

// The lock lies with the data: a start with another runtime folder is refused all the same, and a
// refused start writes nothing at all into the folder.
TEST(UserFileFaults, OneInstancePerDataFolderAndARefusedStartWritesNothing) {
  GameHarness game;
  const std::string folder = game.engine().UserFolder(GameHarness::kAppName);
  fs::create_directories(folder);
  const auto first =
      platform::os::CreateSingleInstance(GameHarness::kAppName, folder);  // the running game
  ASSERT_TRUE(first->Acquired());
  qelt_test::TempDir other_runtime;
  platform::os::TestOverrides().runtime_dir = other_runtime.path();
  game.WriteUser("config.lua", "CONFIG = { screen_width = 1024, screen_heigth = 768 }");
  const auto before = fs::last_write_time(game.UserPath("config.lua"));

  EXPECT_EQ(WinMain(), 0);  // a refused start is no failure
  EXPECT_EQ(qelt_engine::Core::GetInitFailure(), qelt_engine::Core::InitFailure::kSecondInstance);
  EXPECT_TRUE(first->PollRaiseRequest());
  EXPECT_EQ(fs::last_write_time(game.UserPath("config.lua")), before);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "config.lua" || name.rfind("Tolvarin_3.", 0) == 0) << name;
  }
}

// A window size no window can have once stopped every later start; now the game starts with the
// size it sets itself, and that is what it saves.
TEST(UserFileFaults, AnImpossibleWindowSizeInConfigDoesNotStopTheStart) {
  for (const char* size : {"0", "-1", "0/0", "1e12", "'big'", "{}"}) {
    SCOPED_TRACE(size);
    GameHarness game;
    game.WriteUser("config.lua", std::string("CONFIG = { screen_width = ") + size +
                                     ", screen_heigth = " + size + ", fullscreen = 0 }");
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.hge()->screen_width(), 1024);
    EXPECT_EQ(game.hge()->screen_height(), 768);
    EXPECT_EQ(game.CountLogLines("| Warning   | config value [screen_"), 2);
    game.CloseWindow();
    game.Stop();
    EXPECT_NE(game.ReadUser("config.lua").find("screen_width = 1024;\nscreen_heigth = 768;\n"),
              std::string::npos);
  }
}

TEST(UserFileFaults, AWindowThatCannotOpenSaysWhyAndExitsNonZero) {
  GameHarness game;
  platform::headless::FailNextInitiate("no display");
  EXPECT_EQ(WinMain(), 1);
  EXPECT_NE(game.ReadUser("engine.log").find("| Critical  | can't open the window: no display."),
            std::string::npos);
  EXPECT_FALSE(game.UserExists("config.lua"));
  EXPECT_FALSE(game.UserExists("profile_list.lua"));
}

}  // namespace
}  // namespace tolvarin
