/*
 * Resolves paths against a root folder and opens, tests or renames what is there. Paths stay wide
 * and relative until MakePath joins them, and NativePath converts the result just before an OS
 * call. Opening never reports failure here; the returned stream carries that state.
 * OpenProgramFile does its own joining against the program folder.
 */
#include "qelt_engine/files/qelt_file_system.h"

#include <boost/format.hpp>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"

namespace qelt_engine {
namespace {

// More than two characters are needed, so a bare "D:" counts as relative.
bool HasDriveLetter(const std::wstring& path) { return path.size() > 2 && path[1] == L':'; }

}  // namespace

std::wstring FileSystem::MakePath(const std::wstring& root, const std::wstring& path) {
  if (root.empty()) return path;
  if (HasDriveLetter(path)) return path;
  // A root that already ends in either kind of slash gets no second one: "C:\data" and "C:\data\"
  // both give "C:\data\a.txt" for "a.txt".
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
  return platform::os::IsRegularFile(NativePath(MakePath(root_, path)));
}

bool FileSystem::IsTaken(const std::wstring& path) {
  return platform::os::GetPathKind(NativePath(MakePath(root_, path))) !=
         platform::os::PathKind::kMissing;
}

std::wstring FileSystem::KeepAside(const std::wstring& path, const std::string& suffix,
                                   const char* module) {
  const std::string from = NativePath(MakePath(root_, path));
  if (platform::os::GetPathKind(from) == platform::os::PathKind::kMissing) return std::wstring();
  // Built from the unjoined path, so the returned name can go straight back into the other
  // methods, which add the root themselves.
  const std::wstring base = path + L"." + ToWide(suffix);
  // With suffix "bad", "a.dat" tries "a.dat.bad", then "a.dat.bad.1" up to "a.dat.bad.999". A
  // failed rename ends the search instead of trying the next name.
  for (int n = 0; n < 1000; ++n) {
    const std::wstring kept = n == 0 ? base : base + L"." + std::to_wstring(n);
    const std::string to = NativePath(MakePath(root_, kept));
    if (platform::os::GetPathKind(to) != platform::os::PathKind::kMissing) continue;
    if (!platform::os::RenameFile(from, to)) {
      LogF(LogLevel::Error, module, __LINE__,
           boost::format("can't keep file [%1%] aside as [%2%]: %3%") % from % to %
               std::strerror(errno));
      return std::wstring();
    }
    LogF(LogLevel::Warning, module, __LINE__,
         boost::format("file [%1%] kept aside as [%2%]") % from % to);
    return kept;
  }
  LogF(LogLevel::Error, module, __LINE__,
       boost::format("can't keep file [%1%] aside: every name is taken") % from);
  return std::wstring();
}

InputStreamHandle OpenProgramFile(const std::wstring& path) {
  if (HasDriveLetter(path)) return std::make_shared<FileInputStream>(path);
  // Unlike MakePath, this adds no separator, so one of the two parts has to bring it.
  return std::make_shared<FileInputStream>(Core::GetProgramPath() + path);
}

}  // namespace qelt_engine
