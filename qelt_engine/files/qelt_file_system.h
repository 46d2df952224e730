// Files by path relative to a root folder (the per-user folder, the program folder), opened as
// shared streams.
//
// Paths are joined in the data's form (backslash separators, a drive-letter path used as it stands)
// and only turned into the OS's form when a stream opens them. Writes go through FileOutputStream,
// which replaces a file only once it is completely on disk.
#pragma once

#include <string>

#include "qelt_engine/files/qelt_stream.h"

namespace qelt_engine {

class FileSystem {
 public:
  explicit FileSystem(const std::wstring& root) : root_(root) {}
  virtual ~FileSystem() = default;

  // Never an empty handle: a missing file shows as a stream that is not open.
  virtual InputStreamHandle OpenRead(const std::wstring& path);
  // Binary; the file is replaced when the stream is released.
  virtual OutputStreamHandle OpenWrite(const std::wstring& path);
  // Whether a file of that path exists (a folder is not a file: OpenRead would not open it).
  virtual bool Exists(const std::wstring& path);

  // Whether anything at all is at the path (a link, a FIFO, a folder too).
  bool IsTaken(const std::wstring& path);
  // Moves what is at the path to "<path>.<suffix>", or "<path>.<suffix>.<n>" with the lowest n
  // from 1 that is free, so that an earlier kept file is never replaced; logs the move (module
  // `module`). Returns the new name, or an empty string when nothing was moved (nothing there, or
  // the move failed, which is logged too).
  std::wstring KeepAside(const std::wstring& path, const std::string& suffix, const char* module);

  // root + separator + path; a path with a drive letter ("D:\x") as it stands; an empty root gives
  // the path.
  static std::wstring MakePath(const std::wstring& root, const std::wstring& path);

  const std::wstring& root() const { return root_; }

 private:
  std::wstring root_;
};

// A file of the program's folder (Core::GetProgramPath); a drive-letter path as it stands.
InputStreamHandle OpenProgramFile(const std::wstring& path);

}  // namespace qelt_engine
