// The engine log: one finished line per call, handed to the platform's System_Log.
//
// Callers pass their own module name (such as "qelt_core") and __LINE__. The message is never used as
// a format, so a '%' in it is written as it stands.
#pragma once

#include <string>

#include <boost/format.hpp>

namespace qelt_engine {

enum class LogLevel : int { Debug = 0, Notice = 1, Warning = 2, Error = 3, Critical = 4 };

const char* LogLevelName(LogLevel level);

// The whole line as it is written, for a time in milliseconds since the platform started.
std::string FormatLogLine(int time_ms, LogLevel level, const std::string& module, int line,
                          const std::string& message);

void Log(LogLevel level, const std::string& module, int line, const std::string& message);
void LogF(LogLevel level, const std::string& module, int line, const boost::format& message);
// The text unchanged (the start banner).
void WriteLogLine(const std::string& text);

}  // namespace qelt_engine
