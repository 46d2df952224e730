/*
 * Checks how the mouse speed, the two volumes and the cursor choice pass between the global
 * Options and options.lua. Most tests write a file, load it and compare the fields; the others
 * save and compare the text. A load can leave a field as it was, so each test first gives Options
 * known values, and a kept value can be told from a read one. The last tests cover files that
 * cannot be run: the values stay and the file is moved aside.
 */
#include "game/profile/options.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/profile/player_files_test.h"

namespace tolvarin_test {
namespace {

using tolvarin::Options;

class OptionsTest : public PlayerFilesTest {
 protected:
  // The defaults go in before the load, so a field that the load leaves alone shows as its
  // default: volume 50, speed 2.0.
  void LoadFrom(const std::string& text) {
    WriteUser("options.lua", text);
    tolvarin::SetDefaultOptions();
    tolvarin::LoadOptions();
  }
};

TEST_F(OptionsTest, AFreshStartSavesTheDefaultsOnFourLines) {
  // None of these is a default, so SetDefaultOptions has to replace all four before the save.
  Options = {1, 2, 3.2f, false};
  tolvarin::SetDefaultOptions();
  tolvarin::LoadOptions();  // there is no file
  tolvarin::SaveOptions();
  EXPECT_EQ(ReadUser("options.lua"),
            "mouse_sen = 6;\r\nsound_volume = 50;\r\nmusic_volume = 50;\r\n"
            "is_cursor_system = true;\r\n");
}

TEST_F(OptionsTest, AFileWithOnlyTheSoundVolume) {
  LoadFrom("sound_volume = 70;");
  EXPECT_EQ(Options.sound_volume, 70);
  EXPECT_EQ(Options.music_volume, 50);
  // 2.0 is the speed of level 6, the default.
  EXPECT_EQ(Options.mouse_speed, 2.0f);
  EXPECT_FALSE(Options.is_cursor_system);  // a missing key reads as false
}

TEST_F(OptionsTest, VolumesOutOfRangeKeepTheirValue) {
  // The range is 0 to 100 with both ends included. A value outside it is dropped, not clamped: 101
  // gives the default 50, not 100.
  const struct {
    int stored, read;
  } cases[] = {{-1, 50}, {0, 0}, {100, 100}, {101, 50}, {-2147483647, 50}};
  for (const auto& c : cases) {
    const std::string v = std::to_string(c.stored);
    // The cursor key is written too, because without it the flag would read as false.
    LoadFrom("sound_volume = " + v + "; music_volume = " + v + "; is_cursor_system = true;");
    EXPECT_EQ(Options.sound_volume, c.read) << c.stored;
    EXPECT_EQ(Options.music_volume, c.read) << c.stored;
    EXPECT_TRUE(Options.is_cursor_system);
  }
}

// A volume reads as the engine's ToInt reads any value: numeric text is its number, other text 0;
// only a missing key keeps the value.
TEST_F(OptionsTest, AVolumeIsReadAsANumberWhateverItsType) {
  // The text is turned into a number first and then checked against the range, so '101' keeps 50.
  // 35.9 loses its fraction, '0x23' is 2 * 16 + 3 = 35, and nil is the same as a missing key.
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"'35'", 35},  {"' 35 '", 35}, {"'0x23'", 35}, {"35.9", 35}, {"'101'", 50},
               {"'loud'", 0}, {"true", 0},    {"{}", 0},      {"nil", 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    LoadFrom(std::string("sound_volume = ") + c.stored + "; music_volume = " + c.stored + ";");
    EXPECT_EQ(Options.sound_volume, c.read);
    EXPECT_EQ(Options.music_volume, c.read);
  }
}

TEST_F(OptionsTest, MouseLevelsAndTheirSpeeds) {
  // Level n is at index n - 1, so level 6 gives 2.0.
  const float speeds[] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f};
  for (int level = 1; level <= 10; ++level) {
    LoadFrom("mouse_sen = " + std::to_string(level) + ";");
    EXPECT_EQ(Options.mouse_speed, speeds[level - 1]);
    // The save turns the speed back into its level, so each pass checks both directions.
    tolvarin::SaveOptions();
    const std::string file = ReadUser("options.lua");
    EXPECT_EQ(file.substr(0, file.find('\r')), "mouse_sen = " + std::to_string(level) + ";");
  }
  // Levels outside 1 to 10 and values that are no number leave the default speed, which is written
  // as level 6.
  for (const char* level : {"0", "11", "-1", "'x'", "{}"}) {
    LoadFrom(std::string("mouse_sen = ") + level + ";");
    EXPECT_EQ(Options.mouse_speed, 2.0f) << level;
    EXPECT_EQ(tolvarin::OptionsText(Options).substr(0, 15), "mouse_sen = 6;\n") << level;
  }
  // A speed that is no level is saved as level 1.
  EXPECT_EQ(tolvarin::MouseLevelOfSpeed(2.05f), 1);
  // A level outside the table has the speed 0.
  EXPECT_EQ(tolvarin::MouseSpeedOfLevel(11), 0.0f);
}

// A script that fails part of the way changes nothing: the third text sets the volume to 70 before
// its failing call, and 12 still stands.
TEST_F(OptionsTest, AFileThatDoesNotRunKeepsTheValues) {
  for (const char* text : {"sound_volume = 70 music_volume = ", "os.exit(3)",
                           "sound_volume = 70; io.open('evil.txt', 'w')", ""}) {
    // Set again for each text and different from the defaults, so a fall back to the defaults
    // would show.
    Options = {12, 34, 2.9f, false};
    WriteUser("options.lua", text);
    tolvarin::LoadOptions();
    EXPECT_EQ(Options.sound_volume, 12) << text;
    EXPECT_EQ(Options.music_volume, 34) << text;
    EXPECT_EQ(Options.mouse_speed, 2.9f) << text;
    EXPECT_FALSE(Options.is_cursor_system) << text;
  }
  EXPECT_FALSE(UserExists("evil.txt"));
}

// Like the other per-user files, options that cannot be read are logged and kept aside, so that
// the save at exit does not replace them unseen; a missing file is a first start.
TEST_F(OptionsTest, AnUnreadableFileIsLoggedAndKeptAside) {
  // A line that breaks off, the signature of compiled Lua, a loop without end and a table that
  // grows without end. The load has to give up on the last two by itself.
  const std::string cases[] = {
      "sound_volume = 70 music_volume = ",
      "\x1bLua",
      "while true do end",
      "local t = {} while true do t[#t + 1] = t end",
  };
  // Counts the files put aside so far: the first is options.lua.damaged, the next ones end in .1,
  // .2 and .3, so no earlier one is replaced.
  int kept = 0;
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    hge_->ClearLogLines();
    WriteUser("options.lua", text);
    Options = {12, 34, 2.9f, false};
    tolvarin::LoadOptions();
    EXPECT_EQ(Options.sound_volume, 12);
    EXPECT_EQ(CountLogLines("| Error     | options [options.lua] can't be read"), 1);
    const std::string name =
        "options.lua.damaged" + (kept == 0 ? std::string() : "." + std::to_string(kept));
    ++kept;
    EXPECT_EQ(ReadUser(name), text);
    // The file is moved, not copied, so the next load finds none and logs nothing.
    EXPECT_FALSE(UserExists("options.lua"));
  }
  hge_->ClearLogLines();
  tolvarin::LoadOptions();
  EXPECT_EQ(CountLogLines("options"), 0);
}

TEST_F(OptionsTest, SavedOptionsReadBack) {
  // Both ends of the volume range and the slowest speed. The defaults set before the load make
  // sure that the values come from the file.
  Options = {0, 100, 0.6f, false};
  tolvarin::SaveOptions();
  tolvarin::SetDefaultOptions();
  tolvarin::LoadOptions();
  EXPECT_EQ(Options.sound_volume, 0);
  EXPECT_EQ(Options.music_volume, 100);
  EXPECT_EQ(Options.mouse_speed, 0.6f);
  EXPECT_FALSE(Options.is_cursor_system);
  EXPECT_FALSE(UserExists("options.lua.tmp"));
}

}  // namespace
}  // namespace tolvarin_test
