/*
 * Runs the engine's start and shutdown against a config.lua in a temporary home and checks what is
 * read, refused and saved. Each test sets the global EngineSettings, starts Core, which reads the
 * file over them, and then looks at the settings, the log lines and the files left behind. Tests
 * with several rounds call Core::ResetForTests between them, but the home folder lives on, so a
 * later round can meet files from an earlier one. Reading and writing are tested through Core and
 * not by calling the config code directly.
 */
#include "qelt_engine/core/qelt_config.h"

#include <gtest/gtest.h>

#include <locale>
#include <lua.hpp>
#include <string>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/headless_engine.h"

namespace qelt_engine {
namespace {

// Compares field by field. A setting added to the record has to be added here too, or the tests
// below would not notice when it is lost.
bool operator==(const EngineSettingsRecord& a, const EngineSettingsRecord& b) {
  return a.screen_width == b.screen_width && a.screen_heigth == b.screen_heigth &&
         a.screen_bpp == b.screen_bpp && a.fullscreen == b.fullscreen &&
         a.custom_cursor == b.custom_cursor && a.sound_volume == b.sound_volume &&
         a.music_volume == b.music_volume && a.fullscreen_width == b.fullscreen_width &&
         a.fullscreen_height == b.fullscreen_height;
}

// The fullscreen size is left at its default of -1 by -1, which stands for "not set" and is not
// written to the file.
EngineSettingsRecord Custom() {
  EngineSettingsRecord s;
  s.screen_width = 1024;
  s.screen_heigth = 768;
  s.screen_bpp = 16;
  s.fullscreen = true;
  s.custom_cursor = true;
  s.sound_volume = 70;
  s.music_volume = 45;
  return s;
}

// Holds a headless engine set-up and the helpers that reach config.lua in its home folder. The
// tests start Core themselves, because the settings and the file have to be in place first.
class ConfigTest : public ::testing::Test {
 protected:
  // Starts the engine with these settings set beforehand, as the game's entry does.
  void Start(const EngineSettingsRecord& before) {
    // EngineSettings is global and Init reads the file over it, so a value that the file does not
    // give stays as set here.
    EngineSettings = before;
    Core::SetFrameFunc([] { return false; });
    ASSERT_TRUE(Core::Init(nullptr));
  }
  void WriteConfig(const std::string& text) const {
    engine_.home().Write("QuendryGames/qelt_engine/config.lua", text);
  }
  std::string ReadConfig() const {
    return engine_.home().Read("QuendryGames/qelt_engine/config.lua");
  }
  // Counts the log lines that name the config module; zero means that the file was taken without
  // complaint.
  int ConfigLines() const {
    int n = 0;
    for (const std::string& line : engine_.hge()->log_lines())
      if (line.find("qelt_config") != std::string::npos) ++n;
    return n;
  }
  qelt_test::HeadlessEngine engine_;
};

TEST_F(ConfigTest, TheSavedFileHasItsExactText) {
  struct Case {
    int fullscreen_width, fullscreen_height;
    // The lines expected after the volumes. The row with both sizes has to stay last: each start
    // reads the file saved by the round before, and a saved pair would carry over into the rows
    // that expect none.
    const char* tail;
  } cases[] = {
      {-1, -1, ""},
      {1920, -1, ""},  // the size is written only when both are set
      {1920, 1080, "fullscreen_width = 1920;\nfullscreen_height = 1080;\n"},
  };
  for (const Case& c : cases) {
    EngineSettingsRecord s = Custom();
    s.fullscreen_width = c.fullscreen_width;
    s.fullscreen_height = c.fullscreen_height;
    Start(s);
    Core::Shutdown();
    EXPECT_EQ(ReadConfig(), std::string("CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\n"
                                        "screen_bpp = 16;\nfullscreen = 1;\ncustom_cursor = 1;\n"
                                        "sound_volume = 70;\nmusic_volume = 45;\n") +
                                c.tail + "};\n");
    Core::ResetForTests();
  }
}

TEST_F(ConfigTest, ASavedFileReadsBackToTheSameSettings) {
  for (int fullscreen_width : {-1, 1280}) {
    EngineSettingsRecord saved = Custom();
    saved.fullscreen_width = fullscreen_width;
    saved.fullscreen_height = fullscreen_width == -1 ? -1 : 720;
    saved.sound_volume = -3;
    Start(saved);
    saved.sound_volume = 0;  // the sound service keeps its volumes in 0..100 and writes them back
    Core::Shutdown();
    Core::ResetForTests();
    // Starts from default settings, so whatever equals the saved record can only have come from
    // the file.
    Start(EngineSettingsRecord());
    EXPECT_TRUE(EngineSettings == saved) << fullscreen_width;
    EXPECT_EQ(ConfigLines(), 0);
    Core::ResetForTests();
  }
}

TEST_F(ConfigTest, NumbersAreWrittenPlainUnderAGroupingLocale) {
  // Under this locale a stream writes 1024 as 1,024. Lua takes the comma as a field separator, so
  // "screen_width = 1,024;" would read back as a width of 1.
  struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet, so nothing here deletes it.
  const std::locale old = std::locale::global(std::locale(std::locale::classic(), new Grouping));
  Start(Custom());
  Core::Shutdown();
  // Put back before the check, so that a failure cannot leave the grouping on for later tests.
  std::locale::global(old);
  EXPECT_NE(ReadConfig().find("screen_width = 1024;\n"), std::string::npos);
}

TEST_F(ConfigTest, KeysTheFileDoesNotGiveKeepTheirValues) {
  struct Case {
    const char* text;
    EngineSettingsRecord expected;
  } cases[] = {
      {"CONFIG = { screen_heigth = 700 }", Custom()},
      {"CONFIG = { fullscreen = 0, custom_cursor = false }", Custom()},
      {"CONFIG = { fullscreen_width = 1600 }", Custom()},
      {"CONFIG = { fullscreen_width = 1600, fullscreen_height = '900' }", Custom()},
      {"CONFIG = { fullscreen_width = 1600, fullscreen_height = 900, screen_width = 640.9 }",
       Custom()},
      {"CONFIG = {}", Custom()},
  };
  // The indexes follow the rows above, so a new row belongs at the end. Rows 2, 3 and 5 stay as
  // Custom(): a fullscreen size counts only as a pair, and '900' in quotes does not complete one.
  // In row 4 the fraction is cut off, 640.9 to 640.
  cases[0].expected.screen_heigth = 700;
  cases[1].expected.fullscreen = false;
  cases[1].expected.custom_cursor = false;
  cases[4].expected.fullscreen_width = 1600;
  cases[4].expected.fullscreen_height = 900;
  cases[4].expected.screen_width = 640;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteConfig(c.text);
    EngineSettingsRecord before = Custom();
    before.fullscreen = true;
    Start(before);
    EXPECT_TRUE(EngineSettings == c.expected);
    EXPECT_EQ(ConfigLines(), 0);
    Core::ResetForTests();
  }
  // The same two flags with both starting values turned round. In Lua the number 0 counts as true,
  // so custom_cursor = 0 comes out false only if numbers are compared with zero.
  WriteConfig("CONFIG = { fullscreen = 1, custom_cursor = 0 }");
  EngineSettingsRecord before;
  before.custom_cursor = true;
  Start(before);
  EXPECT_TRUE(EngineSettings.fullscreen);
  EXPECT_FALSE(EngineSettings.custom_cursor);
}

TEST_F(ConfigTest, ConfigIsReadOutsideTheEngineInterpreter) {
  WriteConfig("CONFIG = { screen_width = 1000 }");
  Start(EngineSettingsRecord());
  EXPECT_EQ(EngineSettings.screen_width, 1000);
  // The engine's own interpreter must not see the CONFIG table, or game scripts could meet names
  // left over from the settings file.
  EXPECT_EQ(Lua::State::Instance().GetGlobal("CONFIG").Type(), Lua::kNil);
}

// The bytes of a compiled chunk that, if it ran, would set CONFIG and run a command.
std::string CompiledConfig(const std::string& marker) {
  Lua::State full;
  EXPECT_EQ(full.DoString("BYTES = string.dump(function() CONFIG = { screen_width = 1234 }; "
                          "os.execute('touch " +
                          marker + "') end)"),
            0);
  lua_getfield(full.handle(), LUA_GLOBALSINDEX, "BYTES");
  // Compiled code contains zero bytes, so the length has to come from Lua and not from a search
  // for the terminator.
  std::size_t size = 0;
  const char* bytes = lua_tolstring(full.handle(), -1, &size);
  // The bytes belong to the Lua state, so they are copied while the string is still on its stack.
  std::string chunk(bytes, size);
  lua_pop(full.handle(), 1);
  return chunk;
}

TEST_F(ConfigTest, AFirstStartWithoutTheFileLogsNothing) {
  Start(Custom());
  EXPECT_TRUE(EngineSettings == Custom());
  EXPECT_EQ(ConfigLines(), 0);
}

TEST_F(ConfigTest, ABrokenOrHostileFileLeavesTheSettingsAndIsKeptAside) {
  // Scripts that get to run a command or open a file would create this one in the program folder;
  // its absence is checked after each start.
  const std::string marker = engine_.program() / "ran";
  const std::string saved = "CONFIG = {\nscreen_width = 1234;\nscreen_heigth = 999;\n};\n";
  // Sets a valid width before the bad part. If the reader kept what it had when the script failed,
  // the width would be 1234 and not the 1024 of Custom(), so this shows that a bad file is refused
  // as a whole.
  const std::string prefix = "CONFIG = { screen_width = 1234 }; ";
  const std::string cases[] = {
      std::string(),  // an empty file
      saved.substr(0, saved.size() / 2),
      std::string("\x00\x01\xff\xfe garbage \x00 CONFIG = {}", 25),
      "CONFIG = 5",
      "CONFIG = 'screen_width'",
      prefix + "os.execute('touch " + marker + "')",
      prefix + "io.open('" + marker + "', 'w'):close()",
      prefix + "require('os').execute('touch " + marker + "')",
      prefix + "loadstring(\"os.execute('touch " + marker + "')\")()",
      prefix + "dofile('" + marker + "')",
      prefix + "CONFIG = setmetatable({}, { __index = function() return 1 end })",
      prefix + "error('stop')",
      CompiledConfig(marker),
      "\x1bLua\x51\x00 not really compiled",
      // Past the budget: no file of the program's needs a fraction of it.
      prefix + "while true do end",
      prefix + "local function f() return f() + 1 end f()",
      prefix + "while true do pcall(function() while true do end end) end",
      prefix + "local t = {} while true do t[#t + 1] = {} end",
      prefix + "local s = 'x' while true do s = s .. s end",
      prefix + "string.find('" + std::string(40, 'a') + "', '" + std::string(40, 'a') + "' .. " +
          "'a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b')",
  };
  int kept = 0;
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    WriteConfig(text);
    Start(Custom());
    EXPECT_TRUE(EngineSettings == Custom());
    int warnings = 0;
    for (const std::string& line : engine_.hge()->log_lines())
      if (line.find("| Warning   | something wrong with config file. | at qelt_config:") !=
          std::string::npos)
        ++warnings;
    EXPECT_EQ(warnings, 1);
    // The first bad file is kept as config.lua.damaged, the second as config.lua.damaged.1, the
    // third as config.lua.damaged.2. The number rises because the earlier copies stay in the home
    // folder and must not be overwritten.
    const std::string name =
        "config.lua.damaged" + (kept == 0 ? std::string() : "." + std::to_string(kept));
    ++kept;
    EXPECT_EQ(engine_.home().Read("QuendryGames/qelt_engine/" + name), text);
    EXPECT_FALSE(engine_.program().Exists("ran"));
    Core::ResetForTests();
  }
}

// A window value the platform cannot use would stop every later start; it takes the value the
// game set before the file was read, with one line, and that is what the next save writes.
TEST_F(ConfigTest, OutOfRangeWindowValuesTakeTheirDefaults) {
  // Widths and heights from 1 to 8192 appear as accepted, 0 and 100000 as refused. NaN (0/0) and
  // 1e300 do not fit an int, so the range has to be tested before the conversion. Each bad value
  // logs one line, so -800 with -600 gives two. One bad half of the fullscreen pair drops both
  // halves.
  struct Case {
    const char* values;
    int width, height, fullscreen_width, fullscreen_height;
    int warnings;
  } cases[] = {
      {"screen_width = 0", 1024, 768, -1, -1, 1},
      {"screen_width = -800, screen_heigth = -600", 1024, 768, -1, -1, 2},
      {"screen_width = 0/0", 1024, 768, -1, -1, 1},
      {"screen_heigth = 1e300", 1024, 768, -1, -1, 1},
      {"screen_width = 100000", 1024, 768, -1, -1, 1},
      {"screen_width = 'wide'", 1024, 768, -1, -1, 1},
      {"screen_heigth = {}", 1024, 768, -1, -1, 1},
      {"screen_width = true", 1024, 768, -1, -1, 1},
      {"screen_width = '800'", 800, 768, -1, -1, 0},  // numeric text is its number
      {"screen_width = 8192, screen_heigth = 1", 8192, 1, -1, -1, 0},
      {"fullscreen_width = 0, fullscreen_height = 1080", 1024, 768, -1, -1, 1},
      {"fullscreen_width = 1920, fullscreen_height = 0/0", 1024, 768, -1, -1, 1},
      {"fullscreen_width = 1920, fullscreen_height = 1080", 1024, 768, 1920, 1080, 0},
      {"fullscreen_width = -1, fullscreen_height = -1", 1024, 768, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    WriteConfig(std::string("CONFIG = { ") + c.values + " }");
    Start(Custom());
    EXPECT_EQ(EngineSettings.screen_width, c.width);
    EXPECT_EQ(EngineSettings.screen_heigth, c.height);
    EXPECT_EQ(EngineSettings.fullscreen_width, c.fullscreen_width);
    EXPECT_EQ(EngineSettings.fullscreen_height, c.fullscreen_height);
    int warnings = 0;
    for (const std::string& line : engine_.hge()->log_lines())
      if (line.find("| Warning   | config value") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, c.warnings);
    // No other config line may appear: a value out of range is replaced, but the file is not
    // treated as damaged.
    EXPECT_EQ(ConfigLines(), c.warnings);
    Core::Shutdown();
    const std::string saved = ReadConfig();
    EXPECT_NE(saved.find("screen_width = " + std::to_string(c.width) + ";\n"), std::string::npos);
    EXPECT_NE(saved.find("screen_heigth = " + std::to_string(c.height) + ";\n"), std::string::npos);
    Core::ResetForTests();
  }
}

}  // namespace
}  // namespace qelt_engine
