#include "qelt_engine/files/qelt_stream.h"

#include <boost/format.hpp>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/os.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_stream";

}  // namespace

std::string NativePath(const std::wstring& path) {
  std::string native = ToNarrow(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

// ---------------------------------------------------------------------------------------------
// FileInputStream

FileInputStream::FileInputStream(const std::wstring& path) {
  const std::string native = NativePath(path);
  // Only a regular file opens: a FIFO would block the read for good, a device is no data.
  std::int64_t size = 0;
  std::FILE* file = platform::os::OpenStreamForReading(native, &size);
  if (file == nullptr) return;
  // A size beyond an int has no Size.
  if (size > INT_MAX) {
    std::fclose(file);
    return;
  }
  file_ = file;
  size_ = static_cast<int>(size);
}

FileInputStream::~FileInputStream() {
  if (file_ != nullptr) std::fclose(file_);
}

std::size_t FileInputStream::Read(void* buffer, std::size_t count) {
  if (file_ == nullptr || count == 0) return 0;
  return std::fread(buffer, 1, count, file_);
}

bool FileInputStream::Eof() const { return file_ != nullptr && std::feof(file_) != 0; }

// ---------------------------------------------------------------------------------------------
// FileOutputStream

FileOutputStream::FileOutputStream(const std::wstring& path, bool text)
    : path_(NativePath(path)), text_(text) {
  // "<name>.tmp" was the temporary's name once; whatever is left there (a stale file, a planted
  // link) goes, a folder stays and is reported. The write itself goes to a new file of a unique
  // name, made exclusively, so that no link or hard link can take it elsewhere.
  const std::string former = path_ + ".tmp";
  if (!platform::os::RemoveNonFolder(former)) {
    LogF(LogLevel::Warning, kModule, __LINE__,
         boost::format("can't remove [%1%]: %2%") % former % std::strerror(errno));
  }
  platform::os::RemoveUniqueFiles(former);
  file_ = platform::os::CreateUniqueStream(former, &temp_path_);
  if (file_ == nullptr) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("can't write file [%1%]: %2%") % path_ % std::strerror(errno));
  }
}

FileOutputStream::~FileOutputStream() { Commit(); }

void FileOutputStream::Write(const void* buffer, std::size_t count) {
  if (file_ == nullptr || failed_ || count == 0) return;
  const char* bytes = static_cast<const char*>(buffer);
  if (!text_) {
    if (std::fwrite(bytes, 1, count, file_) != count) NoteWriteError();
    return;
  }
  const char* end = bytes + count;
  while (bytes < end && !failed_) {
    const char* line_end = static_cast<const char*>(std::memchr(bytes, '\n', end - bytes));
    const char* stop = line_end != nullptr ? line_end : end;
    const std::size_t n = static_cast<std::size_t>(stop - bytes);
    if (n > 0 && std::fwrite(bytes, 1, n, file_) != n) NoteWriteError();
    if (line_end != nullptr && !failed_ && std::fwrite("\r\n", 1, 2, file_) != 2) NoteWriteError();
    bytes = line_end != nullptr ? line_end + 1 : end;
  }
}

void FileOutputStream::NoteWriteError() {
  failed_ = true;
  write_error_ = errno != 0 ? errno : EIO;
}

void FileOutputStream::Fail(const char* what, int error) {
  platform::os::RemoveFile(temp_path_);
  LogF(LogLevel::Error, kModule, __LINE__,
       boost::format("can't write file [%1%]: %2% failed: %3%") % path_ % what %
           std::strerror(error));
}

bool FileOutputStream::Commit() {
  if (file_ == nullptr) return false;
  std::FILE* file = file_;
  file_ = nullptr;
  int error = 0;
  const char* what = nullptr;
  if (failed_ || std::ferror(file)) {
    what = "write";
    error = failed_ ? write_error_ : EIO;
  } else if (std::fflush(file) != 0) {
    what = "write";
    error = errno;
  } else if (!platform::os::SyncStream(file)) {
    what = "sync";
    error = errno;
  }
  if (std::fclose(file) != 0 && what == nullptr) {
    what = "close";
    error = errno;
  }
  if (what != nullptr) {
    Fail(what, error);
    return false;
  }
  if (!platform::os::RenameFile(temp_path_, path_)) {
    Fail("rename", errno);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// MemoryInputStream

MemoryInputStream::MemoryInputStream(InputStream& source) {
  const int size = source.Size();
  if (size <= 0) return;
  buffer_.reset(new char[static_cast<std::size_t>(size)]);
  // A source that delivers less than it announced (a file cut short meanwhile) gives only what
  // arrived, never bytes that were not read.
  const std::size_t got = source.Read(buffer_.get(), static_cast<std::size_t>(size));
  if (got == 0) {
    buffer_.reset();
    return;
  }
  begin_ = position_ = buffer_.get();
  end_ = begin_ + got;
}

MemoryInputStream::MemoryInputStream(const void* data, std::size_t size) {
  if (size == 0 || size > static_cast<std::size_t>(INT_MAX)) return;
  buffer_.reset(new char[size]);
  std::memcpy(buffer_.get(), data, size);
  begin_ = position_ = buffer_.get();
  end_ = begin_ + size;
}

std::size_t MemoryInputStream::Read(void* buffer, std::size_t count) {
  const std::size_t left = static_cast<std::size_t>(end_ - position_);
  if (count > left) count = left;
  if (count == 0) return 0;
  std::memcpy(buffer, position_, count);
  position_ += count;
  return count;
}

}  // namespace qelt_engine
