// Start-up and shutdown with the files they read and write: the title and engine files in the
// program's folder (the current folder), config.lua in the per-user folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_dir.h"

namespace qelt_engine {
namespace {

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string, so a
// search in it fails the test in the ordinary way.
std::string TextOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CoreFilesTest : public ::testing::Test {
 protected:
  // Init refuses to start without a frame function. Core::ResetForTests forgets it, which is why
  // the tests with several rounds set it again.
  void SetUp() override {
    Core::SetFrameFunc([] { return false; });
  }
  bool LogHas(const std::string& text) const {
    for (const std::string& line : engine_.hge()->log_lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // The index of the first log line that contains the text, or -1. Comparing two indexes shows
  // which line was logged first.
  int LineOf(const std::string& text) const {
    const auto& lines = engine_.hge()->log_lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  // Relative to the home folder of the test, as its Read, Write and Exists take it.
  std::string ConfigPath() const { return "QuendryGames/qelt_engine/config.lua"; }
  qelt_test::HeadlessEngine engine_;
};

TEST_F(CoreFilesTest, StartUpTakesTheTitleAndSettingsFromTheFilesAndShutdownSavesThem) {
  engine_.program().Write("qelt_title.lua",
                          "TITLE = { title = 'Tolvarin 3', version = '1.2', copyright = '(c) Q' }");
  // Two layers of escapes: the file holds 'gamedata\\' with two backslashes, which Lua reads as
  // one, so the value checked below ends in a single backslash.
  engine_.program().Write("qelt_engine.lua", "dir_gamedata = 'gamedata\\\\'");
  engine_.home().Write(ConfigPath(),
                       "CONFIG = { screen_width = 1024, screen_heigth = 768, fullscreen = 0, "
                       "sound_volume = 30 }");
  // The opposite of what the file says, so a windowed start can only come from its fullscreen = 0.
  EngineSettings.fullscreen = true;
  ASSERT_TRUE(Core::Init(nullptr));
  auto* hge = engine_.hge();
  EXPECT_EQ(hge->title(), "Tolvarin 3");
  EXPECT_EQ(hge->screen_width(), 1024);
  EXPECT_EQ(hge->screen_height(), 768);
  EXPECT_TRUE(hge->windowed());
  EXPECT_EQ(EngineSettings.sound_volume, 30);
  EXPECT_TRUE(LogHas("Tolvarin 3 v.1.2\npowered by qelt_engine v.0.1\n(c) Q"));
  EXPECT_EQ(Lua::State::Instance().GetGlobal("dir_gamedata").ToString(), "gamedata\\");
  EXPECT_EQ(Core::GetUserFileSystem()->root(), ToWide(engine_.UserFolder()));

  // Changed after the start, so the saved file has to hold the settings as they are at shutdown
  // and not as they were read.
  EngineSettings.music_volume = 80;
  Core::Shutdown();
  const std::string saved = engine_.home().Read(ConfigPath());
  EXPECT_NE(saved.find("screen_width = 1024;\n"), std::string::npos);
  EXPECT_NE(saved.find("fullscreen = 0;\n"), std::string::npos);
  EXPECT_NE(saved.find("music_volume = 80;\n"), std::string::npos);
  // Saving must leave no temporary file beside the finished one.
  EXPECT_FALSE(engine_.home().Exists(ConfigPath() + ".tmp"));
}

// Without a per-user folder the saves go below the folder the user started from (the program
// changes to its own folder later), and the log says where.
TEST_F(CoreFilesTest, WhenThePerUserFolderCannotBeMadeSettingsAreSavedInUserdata) {
  qelt_test::TempDir started_in;
  struct Case {
    const char* what;
    std::string start_folder;  // given to SetStartFolder; empty: none
    std::string expected;      // where the saves go
  } cases[] = {
      {"the folder the user started from", started_in.path(), started_in.path() + "/userdata"},
      {"with a trailing separator", started_in.path() + "/", started_in.path() + "/userdata"},
      {"none given: the current folder", "", platform::os::GetCurrentFolder() + "/userdata"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first two rows expect the same folder, so a file left by one could pass for the other's.
    // The last row clears "userdata" below the folder the tests are run from.
    std::filesystem::remove_all(c.expected);
    // A plain file stands where the data home should be. No folder can be made below a file,
    // whatever rights the user has.
    engine_.home().Write("not_a_folder", "");
    platform::os::TestOverrides().data_home = engine_.home().path() + "/not_a_folder";
    Core::SetStartFolder(c.start_folder);
    EngineSettings.music_volume = 70;
    ASSERT_TRUE(Core::Init(nullptr));
    EXPECT_EQ(ToNarrow(Core::GetUserFileSystem()->root()), c.expected);
    EXPECT_TRUE(LogHas("| Notice    | saves go to [" + c.expected + "]. | at qelt_core:"));
    Core::Shutdown();
    // The volume was set to 70 before Init and no config.lua gives another, so finding it here
    // shows that the fallback folder was really written to.
    EXPECT_NE(TextOf(c.expected + "/config.lua").find("music_volume = 70;\n"), std::string::npos);
    Core::ResetForTests();
    Core::SetFrameFunc([] { return false; });
  }
}

TEST_F(CoreFilesTest, WithoutATitleTableTheDefaultTitleStays) {
  struct Case {
    const char* file;  // null: no qelt_title.lua
    bool error_line;   // the file's own error line
  } cases[] = {{nullptr, true}, {"TITLE = 'x'", false}, {"TITLE = = 1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file != nullptr ? c.file : "(none)");
    if (c.file != nullptr) engine_.program().Write("qelt_title.lua", c.file);
    ASSERT_TRUE(Core::Init(nullptr));
    EXPECT_EQ(engine_.hge()->title(), "qelt_engine application");
    EXPECT_TRUE(LogHas("qelt_engine application v.\npowered by qelt_engine v.0.1\n"));
    EXPECT_EQ(LogHas("can't do lua file [qelt_title.lua]"), c.error_line);
    Core::ResetForTests();
    Core::SetFrameFunc([] { return false; });
  }
}

TEST_F(CoreFilesTest, AnEngineFileThatDoesNotRunStopsStartUpAndConfigIsStillSaved) {
  // Both entries need one type for the list to compile, hence the cast of the null pointer, which
  // stands for a missing file.
  for (const char* engine_file : {"NODES = {", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(engine_file != nullptr ? engine_file : "(none)");
    if (engine_file != nullptr) {
      engine_.program().Write("qelt_engine.lua", engine_file);
    } else {
      // The file written in the round before is still there and would hide the missing-file case.
      std::remove((engine_.program() / "qelt_engine.lua").c_str());
    }
    engine_.home().Write(ConfigPath(), "CONFIG = { screen_width = 900 }");
    EXPECT_FALSE(Core::Init(nullptr));
    const int error = LineOf("| Error     | can't do lua file [qelt_engine.lua]. error:");
    const int critical = LineOf("| Critical  | can't load engine config file. | at qelt_core:");
    EXPECT_GE(error, 0);
    // The error of the file itself comes first, then the critical line that stops the start. If
    // the critical line were missing, its -1 would fail here too.
    EXPECT_GT(critical, error);
    EXPECT_FALSE(engine_.hge()->initiated());
    Core::Shutdown();
    // The width of 900 came from the file, so config.lua was read before the engine file failed,
    // and Shutdown saves it even though Init returned false.
    EXPECT_NE(engine_.home().Read(ConfigPath()).find("screen_width = 900;\n"), std::string::npos);
    Core::ResetForTests();
    Core::SetFrameFunc([] { return false; });
  }
}

}  // namespace
}  // namespace qelt_engine
