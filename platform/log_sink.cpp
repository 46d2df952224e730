#include "platform/log_sink.h"

#include <unistd.h>

#include "platform/os.h"

namespace platform {

LogSink::~LogSink() {
  if (file_ != nullptr) std::fclose(file_);
}

void LogSink::Write(const char* line) {
  if (line == nullptr) return;
  if (echo_) {
    std::fputs(line, stderr);
    std::fputc('\n', stderr);
  }
  if (file_ != nullptr) {
    std::fputs(line, file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a crash must not lose the lines that explain it
  } else if (!file_named_) {
    pending_.emplace_back(line);
  }
}

void LogSink::SetFile(const std::string& path) {
  if (file_ != nullptr) std::fclose(file_);
  file_named_ = true;
  file_ = nullptr;
  if (!path.empty()) {
    // Made afresh: a link planted at the name is removed, never followed into its target.
    const int fd = os::CreateFreshFile(path);
    if (fd >= 0) {
      file_ = fdopen(fd, "w");
      if (file_ == nullptr) close(fd);
    }
  }
  if (file_ != nullptr) {
    for (const std::string& line : pending_) {
      std::fputs(line.c_str(), file_);
      std::fputc('\n', file_);
    }
    std::fflush(file_);
  }
  pending_.clear();
}

}  // namespace platform
