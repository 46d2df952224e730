/*
 * Appends one event text to a log file in the user data folder, leaving early when the debug flag
 * is off or no folder is known.
 */
#include "game/base/game_log.h"

#include <cstdio>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/files/qelt_stream.h"

namespace tolvarin {

void GameLog(const std::string& text) {
  CallLog::Scope log("GameLog", text);
  if (!DebugFlags.is_gamelog) return;
  const std::wstring folder = qelt_engine::Core::GetUserDataPath();
  if (folder.empty()) return;
  const std::string path =
      qelt_engine::NativePath(qelt_engine::FileSystem::MakePath(folder, L"gameplay.log"));
  // Binary mode stops the C library on Windows from expanding LF itself, which would turn the CR
  // LF built below into CR CR LF.
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return;
  std::string bytes;
  bytes.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  bytes += "\r\n";
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace tolvarin
