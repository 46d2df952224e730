#include "qelt_engine/files/qelt_file_system.h"

#include <sys/stat.h>

#include <memory>

#include "qelt_engine/core/qelt_core.h"

namespace qelt_engine {
namespace {

bool HasDriveLetter(const std::wstring& path) { return path.size() > 2 && path[1] == L':'; }

}  // namespace

std::wstring FileSystem::MakePath(const std::wstring& root, const std::wstring& path) {
  if (root.empty()) return path;
  if (HasDriveLetter(path)) return path;
  const wchar_t last = root.back();
  if (last == L'/' || last == L'\\') return root + path;
  return root + L'\\' + path;
}

InputStreamHandle FileSystem::OpenRead(const std::wstring& path) {
  return std::make_shared<FileInputStream>(MakePath(root_, path));
}

OutputStreamHandle FileSystem::OpenWrite(const std::wstring& path) {
  return std::make_shared<FileOutputStream>(MakePath(root_, path), false);
}

bool FileSystem::Exists(const std::wstring& path) {
  struct stat info;
  return ::stat(NativePath(MakePath(root_, path)).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

InputStreamHandle OpenProgramFile(const std::wstring& path) {
  if (HasDriveLetter(path)) return std::make_shared<FileInputStream>(path);
  return std::make_shared<FileInputStream>(Core::GetProgramPath() + path);
}

}  // namespace qelt_engine
