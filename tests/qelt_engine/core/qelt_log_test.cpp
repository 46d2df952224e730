/*
 * Checks the text of a log line, built from a time in milliseconds, a level, a module, a line
 * number and a message, and that logging survives a bad format.
 */
#include "qelt_engine/core/qelt_log.h"

#include <gtest/gtest.h>

namespace qelt_engine {
namespace {

// 3725042 ms is 1 h (3600000) + 2 min (120000) + 5 s (5000) + 42 ms. The milliseconds take four
// digits, and the formatter adds the full stop after the message.
TEST(LogLine, FieldsOfTheWorkedExample) {
  EXPECT_EQ(FormatLogLine(3725042, LogLevel::Warning, "qelt_config", 47, "something wrong"),
            "01:02:05:0042 | Warning   | something wrong. | at qelt_config:47");
}

TEST(LogLine, EveryLevelIsPaddedToTenCharacters) {
  struct Case {
    LogLevel level;
    const char* field;
  } cases[] = {{LogLevel::Debug, "| Debug     |"},    {LogLevel::Notice, "| Notice    |"},
               {LogLevel::Warning, "| Warning   |"},  {LogLevel::Error, "| Error     |"},
               {LogLevel::Critical, "| Critical  |"}};
  for (const Case& c : cases)
    EXPECT_NE(FormatLogLine(0, c.level, "m", 1, "x").find(c.field), std::string::npos) << c.field;
}

// The message is inserted as data; reading it as a format string would consume these signs.
TEST(LogLine, PercentSignsInTheMessageStayAsTheyAre) {
  EXPECT_EQ(FormatLogLine(0, LogLevel::Error, "qelt_lua", 3, "100% %1% %s"),
            "00:00:00:0000 | Error     | 100% %1% %s. | at qelt_lua:3");
}

TEST(LogLine, HoursAboveNinetyNineKeepAllTheirDigits) {
  const int ms = 123 * 3600000 + 4 * 60000 + 5 * 1000 + 6;  // fits an int
  EXPECT_EQ(FormatLogLine(ms, LogLevel::Notice, "m", 9, "late").substr(0, 14), "123:04:05:0006");
}

TEST(LogLine, AFormatWithMissingArgumentsDoesNotThrow) {
  // boost::format throws by default when its text is taken with arguments missing, so LogF has to
  // deal with that itself.
  EXPECT_NO_THROW(LogF(LogLevel::Error, "m", 1, boost::format("%1% and %2%") % 1));
}

}  // namespace
}  // namespace qelt_engine
