// Byte streams over files or memory, always held through shared handles.
//
// Paths are wide strings of UTF-16 units in the data's form (backslashes allowed); they are turned
// into UTF-8 with '/' only where a file is opened (NativePath).
//
// A FileOutputStream never writes into the file it names: it writes a new temporary of a unique
// name beside it ("<name>.tmp.<random>", made exclusively, never through a link) and, when the
// stream is committed (at the latest when it is destroyed), flushes it to disk and renames it over
// the old file. Until then, and whenever anything fails, the old file stays as it was.
// Callers must not keep a stream open across a write they may want to abandon: destroying it
// commits.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace qelt_engine {

class InputStream {
 public:
  // Returns the number of bytes delivered (less than count at the end or on a read error).
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual ~InputStream() = default;
  virtual bool Eof() const = 0;
  virtual int Size() const { return 0; }
  virtual bool IsOpen() const = 0;
};
using InputStreamHandle = std::shared_ptr<InputStream>;

class OutputStream {
 public:
  virtual void Write(const void* buffer, std::size_t count) = 0;
  virtual ~OutputStream() = default;
  virtual bool IsOpen() const = 0;
};
using OutputStreamHandle = std::shared_ptr<OutputStream>;

// A wide data path as the OS takes it: UTF-8, every backslash turned into '/'.
std::string NativePath(const std::wstring& path);

class FileInputStream final : public InputStream {
 public:
  // A missing file, or anything that is not a regular file, gives a stream that is not open.
  explicit FileInputStream(const std::wstring& path);
  ~FileInputStream() override;
  FileInputStream(const FileInputStream&) = delete;
  FileInputStream& operator=(const FileInputStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  bool Eof() const override;
  int Size() const override { return size_; }
  bool IsOpen() const override { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  int size_ = 0;
};

class FileOutputStream final : public OutputStream {
 public:
  // text: each line feed is written as carriage return and line feed.
  FileOutputStream(const std::wstring& path, bool text);
  ~FileOutputStream() override;  // commits
  FileOutputStream(const FileOutputStream&) = delete;
  FileOutputStream& operator=(const FileOutputStream&) = delete;

  void Write(const void* buffer, std::size_t count) override;
  bool IsOpen() const override { return file_ != nullptr; }

  // Replaces the file with what was written. False when nothing was open or anything failed; then
  // the old file is untouched, the temporary is gone and the failure was logged. Later calls do
  // nothing and answer false.
  bool Commit();

 private:
  void NoteWriteError();
  void Fail(const char* what, int error);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::string temp_path_;
  bool text_ = false;
  bool failed_ = false;
  int write_error_ = 0;
};

class MemoryInputStream final : public InputStream {
 public:
  // Reads the whole source (its Size bytes) at once; a source of size 0 gives an empty stream,
  // which is not open.
  explicit MemoryInputStream(InputStream& source);
  // A copy of the bytes.
  MemoryInputStream(const void* data, std::size_t size);

  std::size_t Read(void* buffer, std::size_t count) override;
  bool Eof() const override { return position_ == end_; }
  int Size() const override { return static_cast<int>(end_ - begin_); }
  bool IsOpen() const override { return begin_ != nullptr; }

  const char* data() const { return begin_; }

 private:
  std::unique_ptr<char[]> buffer_;
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
  const char* position_ = nullptr;
};

}  // namespace qelt_engine
