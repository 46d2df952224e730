/*
 * Builds log lines and passes them on. LogF renders its format to text, Log adds the time from
 * GetTimeMs, and FormatLogLine lays out the fields before WriteLogLine picks the platform log or
 * stderr.
 */
#include "qelt_engine/core/qelt_log.h"

#include <cstdio>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"

namespace qelt_engine {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Notice: return "Notice";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Critical: return "Critical";
  }
  return "";
}

std::string FormatLogLine(int time_ms, LogLevel level, const std::string& module, int line,
                          const std::string& message) {
  // A negative time is written as zero. Hours are not wrapped into days, and the last field has
  // four digits: 3723004 ms gives 01:02:03:0004.
  const unsigned ms = time_ms < 0 ? 0u : static_cast<unsigned>(time_ms);
  boost::format f("%1$'0'2d:%2$'0'2d:%3$'0'2d:%4$'0'4d | %5$-10s| %6%. | at %7%:%8%");
  f % (ms / 3600000u) % ((ms / 60000u) % 60u) % ((ms / 1000u) % 60u) % (ms % 1000u) %
      LogLevelName(level) % message % module % line;
  return f.str();
}

void Log(LogLevel level, const std::string& module, int line, const std::string& message) {
  WriteLogLine(FormatLogLine(GetTimeMs(), level, module, line, message));
}

void LogF(LogLevel level, const std::string& module, int line, const boost::format& message) {
  std::string text;
  try {
    // str() throws when the format still lacks arguments; the line is then logged with a
    // substitute text and keeps its level, module and line number.
    text = message.str();
  } catch (const boost::io::format_error&) {
    // A data text with the wrong placeholders must not end the program.
    text = "(message with bad placeholders)";
  }
  Log(level, module, line, text);
}

void WriteLogLine(const std::string& text) {
  platform::HGE* hge = Core::GetHge();
  if (hge != nullptr) {
    hge->System_Log(text.c_str());
  } else {
    // Before the platform exists (or after it is gone) the line still reaches the developer.
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace qelt_engine
