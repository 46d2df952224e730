/*
 * Writes, runs and sets aside the per-user files, which are Lua text. Text values go through
 * QuoteLuaText before WriteUserFile stores them, and RunUserFile later executes the result in a
 * Lua state. Every access starts from the engine's per-user file system, and without one the calls
 * report failure instead of using another folder.
 */
#include "game/shell/user_files.h"

#include <sys/stat.h>

#include <boost/format.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/files/qelt_stream.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {
namespace {

using qelt_engine::FileSystem;
using qelt_engine::LogLevel;

const char* const kModule = "user_files";

// The OS path of a per-user file; empty without a per-user folder.
std::string NativeUserPath(const std::wstring& name) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  if (files == nullptr) return std::string();
  return qelt_engine::NativePath(FileSystem::MakePath(files->root(), name));
}

// Anything at that path, a dangling link too, takes the name.
bool NameTaken(const std::string& native) {
  // lstat looks at the link itself; stat would follow a dangling link, fail, and make the name
  // look free.
  struct stat info;
  return ::lstat(native.c_str(), &info) == 0;
}

}  // namespace

std::string QuoteLuaText(const std::string& v) {
  std::string out;
  out.reserve(v.size() + 2);
  out += '"';
  for (const char ch : v) {
    // Where char is signed, bytes from 128 up would be negative and pass the test for control
    // codes below; as unsigned they are copied unchanged, which keeps UTF-8 text whole.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 32 || c == 127) {
      // Always three digits, so that a digit after it cannot join the escape.
      out += '\\';
      // A line feed (10) gives the digits 0, 1, 0, so a line feed followed by "1" becomes \0101,
      // which Lua reads back as those two characters.
      out += static_cast<char>('0' + c / 100);
      out += static_cast<char>('0' + c / 10 % 10);
      out += static_cast<char>('0' + c % 10);
    } else {
      out += ch;
    }
  }
  out += '"';
  return out;
}

bool WriteUserFile(const std::wstring& name, const std::string& text) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  if (files == nullptr) return false;
  qelt_engine::FileOutputStream out(FileSystem::MakePath(files->root(), name), true);
  if (!out.IsOpen()) return false;
  out.Write(text.data(), text.size());
  // Success is reported only from Commit, so callers must check the result.
  return out.Commit();
}

int RunUserFile(qelt_engine::Lua::State* lua, const std::wstring& name) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  if (files == nullptr) return 6;
  return lua->DoStream(files->OpenRead(name));
}

bool UserFileExists(const std::wstring& name) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  return files != nullptr && files->Exists(name);
}

// Tries name.suffix, then name.suffix.1 up to name.suffix.999, and returns the name used. An empty
// result means there was nothing to move or the move failed.
std::wstring KeepUserFileAside(const std::wstring& name, const std::string& suffix) {
  const std::string from = NativeUserPath(name);
  if (from.empty() || !NameTaken(from)) return std::wstring();
  const std::wstring base = name + L"." + qelt_engine::ToWide(suffix);
  for (int n = 0; n < 1000; ++n) {
    const std::wstring kept = n == 0 ? base : base + L"." + std::to_wstring(n);
    const std::string to = NativeUserPath(kept);
    // rename can replace an existing file silently, so taken names are skipped first to keep
    // earlier copies.
    if (NameTaken(to)) continue;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
      qelt_engine::LogF(LogLevel::Error, kModule, __LINE__,
                        boost::format("can't keep file [%1%] aside as [%2%]: %3%") % from % to %
                            std::strerror(errno));
      return std::wstring();
    }
    qelt_engine::LogF(LogLevel::Warning, kModule, __LINE__,
                      boost::format("file [%1%] kept aside as [%2%]") % from % to);
    return kept;
  }
  qelt_engine::LogF(LogLevel::Error, kModule, __LINE__,
                    boost::format("can't keep file [%1%] aside: every name is taken") % from);
  return std::wstring();
}

}  // namespace tolvarin
