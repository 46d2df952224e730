/*
 * Works on files in the per-user folder: writing, running, checking, removing and setting aside.
 * Each function asks the engine core for the user file system anew and returns its failure value
 * when there is none, so callers need no check of their own. No handle or path is kept between
 * calls.
 */
#include "game/profile/user_files.h"

#include <boost/format.hpp>
#include <cerrno>
#include <cstring>

#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/files/qelt_stream.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {
namespace {

using qelt_engine::FileSystem;

const char* const kModule = "user_files";

}  // namespace

bool WriteUserFile(const std::wstring& name, const std::string& text) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  if (files == nullptr) return false;
  qelt_engine::FileOutputStream out(FileSystem::MakePath(files->root(), name), true);
  if (!out.IsOpen()) return false;
  out.Write(text.data(), text.size());
  // The answer is that of Commit, so a stream that opened and took the text still counts as a
  // failure when the commit fails.
  return out.Commit();
}

int RunUserFile(qelt_engine::Lua::State* lua, const std::wstring& name) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  // The same code as for a missing or empty file, so a caller handles "no folder" and "no file"
  // alike.
  if (files == nullptr) return 6;
  return lua->DoStream(files->OpenRead(name));
}

bool UserFileExists(const std::wstring& name) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  return files != nullptr && files->Exists(name);
}

bool RemoveUserFile(const std::wstring& name) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  if (files == nullptr) return false;
  const std::string path = qelt_engine::NativePath(FileSystem::MakePath(files->root(), name));
  if (platform::os::RemoveFile(path)) return true;
  qelt_engine::LogF(qelt_engine::LogLevel::Error, kModule, __LINE__,
                    boost::format("can't remove file [%1%]: %2%") % path % std::strerror(errno));
  return false;
}

bool UserFileTaken(const std::wstring& name) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  return files != nullptr && files->IsTaken(name);
}

std::wstring KeepUserFileAside(const std::wstring& name, const std::string& suffix) {
  FileSystem* files = qelt_engine::Core::GetUserFileSystem();
  if (files == nullptr) return std::wstring();
  return files->KeepAside(name, suffix, kModule);
}

}  // namespace tolvarin
