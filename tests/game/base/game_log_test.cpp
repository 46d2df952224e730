// gameplay.log: written only with is_gamelog, appended line by line with CR LF line ends; the
// start line's text.
#include "game/base/game_log.h"

#include <gtest/gtest.h>

#include "game/base/game_data.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

class GameLogTest : public tolvarin_test::ShellTest {
 protected:
  // The path is relative to the home folder the test engine uses, so a test sees just the log it
  // wrote itself.
  bool LogExists() const { return engine_.home().Exists("QuendryGames/qelt_engine/gameplay.log"); }
  std::string LogText() const {
    return engine_.home().Read("QuendryGames/qelt_engine/gameplay.log");
  }
};

TEST_F(GameLogTest, OffWritesNoFile) {
  DebugFlags.is_gamelog = false;
  GameLog("+++ CLICK OLIVE +++");
  EXPECT_FALSE(LogExists());
}

TEST_F(GameLogTest, LinesAreAppendedWithCrLfEnds) {
  DebugFlags.is_gamelog = true;
  GameLog("\n##### ABORT GAME #####\n");
  GameLog("+++ CLICK OLIVE +++");
  DebugFlags.is_gamelog = false;
  GameLog("not written");
  // The first text's two line feeds each become CR LF and the call adds one more, which gives the
  // empty line after ABORT GAME. The third text is absent because the flag is looked at on each
  // call.
  EXPECT_EQ(LogText(), "\r\n##### ABORT GAME #####\r\n\r\n+++ CLICK OLIVE +++\r\n");
}

TEST_F(GameLogTest, ALineIsWrittenByteForByte) {
  DebugFlags.is_gamelog = true;
  // A percent sign, a two-byte UTF-8 letter, a tab and a lone CR pass unchanged; just the closing
  // CR LF is added.
  GameLog("TROPHY: %1% - \xC3\xA6 \t \r end");
  EXPECT_EQ(LogText(), "TROPHY: %1% - \xC3\xA6 \t \r end\r\n");
}

platform::os::LocalTime Time(int year, int month, int day, int weekday, int h, int m, int s) {
  platform::os::LocalTime t{};
  t.year = year;
  t.month = month;
  t.day = day;
  t.day_of_week = weekday;
  t.hour = h;
  t.minute = m;
  t.second = s;
  return t;
}

TEST_F(GameLogTest, TheStartLineNamesTheDayAndPadsTheClock) {
  EXPECT_EQ(StartGameLogText(Time(2009, 3, 5, 4, 14, 3, 7)),
            "\n\n\nSTART GAME ( 2009 March 5 Thursday 14:03:07 )\n\n");
  // Weekday 0 is Sunday. The clock is padded to two digits.
  EXPECT_EQ(StartGameLogText(Time(2023, 12, 31, 0, 0, 0, 0)),
            "\n\n\nSTART GAME ( 2023 December 31 Sunday 00:00:00 )\n\n");
  // The weekday name comes from day_of_week and is not worked out from the date: 10 January 2024
  // was a Wednesday, yet 6 prints Saturday.
  EXPECT_EQ(StartGameLogText(Time(2024, 1, 10, 6, 9, 10, 59)),
            "\n\n\nSTART GAME ( 2024 January 10 Saturday 09:10:59 )\n\n");
}

TEST_F(GameLogTest, TheStartLineInTheFileIsFramedByEmptyLines) {
  DebugFlags.is_gamelog = true;
  GameLog(StartGameLogText(Time(2009, 3, 5, 4, 14, 3, 7)));
  EXPECT_EQ(LogText(), "\r\n\r\n\r\nSTART GAME ( 2009 March 5 Thursday 14:03:07 )\r\n\r\n\r\n");
}

}  // namespace
}  // namespace tolvarin
