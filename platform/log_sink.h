// Where System_Log's lines go: stderr (when echo is on) and a log file, started afresh each run.
// Lines written before the file is named are kept and written to it once it is.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class LogSink {
 public:
  explicit LogSink(bool echo_to_stderr) : echo_(echo_to_stderr) {}
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  void Write(const char* line);
  void SetFile(const std::string& path);
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  bool echo_;
  bool file_named_ = false;
  std::FILE* file_ = nullptr;
  std::vector<std::string> pending_;
};

}  // namespace platform
