// The OS services behind the program's own files: nothing planted at a name in the per-user folder
// redirects a read or a write, and no read can block on a FIFO.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/os.h"
#include "tests/support/temp_dir.h"

namespace platform::os {
namespace {

namespace fs = std::filesystem;

// GetPathKind judges the name itself, so a link is kOther even when it leads to a file. The open
// calls and IsRegularFile judge what the link leads to, so the same link opens.
TEST(OsFiles, OnlyARegularFileIsOpenedForReading) {
  qelt_test::TempDir dir;
  dir.Write("file", "text");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "file", dir / "link");
  const struct {
    const char* name;
    bool opens;
    PathKind kind;
  } cases[] = {
      {"file", true, PathKind::kFile},        {"link", true, PathKind::kOther},
      {"fifo", false, PathKind::kOther},      {"folder", false, PathKind::kFolder},
      {"missing", false, PathKind::kMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetPathKind(dir / c.name), c.kind);
    const int fd = OpenFileForReading(dir / c.name);  // a FIFO without a writer would block here
    EXPECT_EQ(fd >= 0, c.opens);
    if (fd >= 0) close(fd);
    EXPECT_EQ(IsRegularFile(dir / c.name), c.opens);
    // The -1 cannot pass for a real length, so the check for 4 below proves that the call filled
    // it in.
    std::int64_t size = -1;
    std::FILE* stream = OpenStreamForReading(dir / c.name, &size);
    EXPECT_EQ(stream != nullptr, c.opens);
    if (stream != nullptr) {
      EXPECT_EQ(size, 4);
      char text[8] = {};
      // Eight bytes are asked for and four arrive, which shows the stream ends with the file. The
      // zeroed rest of the array terminates the text for the comparison below.
      EXPECT_EQ(std::fread(text, 1, sizeof text, stream), 4u);
      EXPECT_STREQ(text, "text");
      std::fclose(stream);
    }
  }
  // A character device opens without blocking but has no end, so it must be refused by its type.
  EXPECT_EQ(OpenFileForReading("/dev/zero"), -1);
  std::int64_t size = -1;
  EXPECT_EQ(OpenStreamForReading("/dev/zero", &size), nullptr);
}

TEST(OsFiles, AFreshFileNeverWritesThroughWhatWasAtItsName) {
  qelt_test::TempDir dir, outside;
  const struct {
    const char* what;
    int kind;  // 0 a file, 1 a symbolic link, 2 a hard link, 3 a folder
    bool made;
  } cases[] = {{"a file", 0, true},
               {"a symbolic link", 1, true},
               {"a hard link", 2, true},
               {"a folder", 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The target is written afresh for each case, so damage in one cannot carry over into the
    // next.
    outside.Write("target", "target");
    const std::string at = dir / "engine.log";
    switch (c.kind) {
      case 0: dir.Write("engine.log", "old"); break;
      case 1: fs::create_symlink(outside / "target", at); break;
      case 2: fs::create_hard_link(outside / "target", at); break;
      case 3: fs::create_directory(at); break;
    }
    // Truncating in place would write through both kinds of link, since a hard link shares its
    // data with the target. The old name has to be replaced by a new file, which a folder at that
    // name prevents.
    const int fd = CreateFreshFile(at);
    EXPECT_EQ(fd >= 0, c.made);
    if (fd >= 0) {
      EXPECT_EQ(write(fd, "new", 3), 3);
      close(fd);
      EXPECT_EQ(dir.Read("engine.log"), "new");
      // kFile here means the symbolic link itself is gone, not just that its target was spared.
      EXPECT_EQ(GetPathKind(at), PathKind::kFile);
    }
    EXPECT_EQ(outside.Read("target"), "target");
    // This frees the name for the next case; remove_all deletes a link without touching its
    // target.
    fs::remove_all(at);
  }
}

TEST(OsFiles, UniqueFilesAreNewAndTheirLeftoversGo) {
  qelt_test::TempDir dir;
  std::string first, second;
  const int a = CreateUniqueFile(dir / "options.lua.tmp", &first);
  const int b = CreateUniqueFile(dir / "options.lua.tmp", &second);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  close(a);
  close(b);
  EXPECT_NE(first, second);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first.rfind(dir / "options.lua.tmp.", 0), 0u);
  dir.Write("options.lua.tmp.backup", "mine");  // not a name CreateUniqueFile makes
  // A folder that shares the prefix must survive the cleanup too.
  fs::create_directory(dir / "options.lua.tmp.abcd1234");
  RemoveUniqueFiles(dir / "options.lua.tmp");
  EXPECT_EQ(GetPathKind(first), PathKind::kMissing);
  EXPECT_EQ(GetPathKind(second), PathKind::kMissing);
  EXPECT_TRUE(dir.Exists("options.lua.tmp.backup"));
  EXPECT_TRUE(dir.Exists("options.lua.tmp.abcd1234"));
}

TEST(OsFiles, AUniqueStreamReplacesItsFileOnlyByTheRename) {
  qelt_test::TempDir dir;
  dir.Write("options.lua", "old");
  std::string temp;
  std::FILE* stream = CreateUniqueStream(dir / "options.lua.tmp", &temp);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(std::fwrite("new", 1, 3, stream), 3u);
  EXPECT_TRUE(SyncStream(stream));
  std::fclose(stream);
  // Even after the new text is synced and closed, the old file is untouched; the rename is the
  // single step that swaps them.
  EXPECT_EQ(dir.Read("options.lua"), "old");
  ASSERT_TRUE(RenameFile(temp, dir / "options.lua"));
  EXPECT_EQ(dir.Read("options.lua"), "new");
  EXPECT_EQ(GetPathKind(temp), PathKind::kMissing);

  // errno is cleared first, so the ENOENT below must come from this rename and not from an earlier
  // call.
  errno = 0;
  EXPECT_FALSE(RenameFile(temp, dir / "options.lua"));  // gone already
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(dir.Read("options.lua"), "new");
}

TEST(OsFiles, RemoveFileTakesAFileButNeverAFolder) {
  qelt_test::TempDir dir;
  dir.Write("profile_0.lua", "x");
  fs::create_directory(dir / "folder");
  EXPECT_TRUE(RemoveFile(dir / "profile_0.lua"));
  EXPECT_FALSE(dir.Exists("profile_0.lua"));
  // The folder is empty, so a plain std::remove would delete it on POSIX; the refusal has to be
  // deliberate.
  EXPECT_FALSE(RemoveFile(dir / "folder"));
  EXPECT_TRUE(FolderExists(dir / "folder"));
  EXPECT_FALSE(RemoveFile(dir / "missing"));
}

TEST(OsFiles, ChangeFolderMovesTheCurrentFolder) {
  qelt_test::TempDir dir;
  const std::string before = GetCurrentFolder();
  // Declared after dir, this is destroyed before it, so the process has left the temporary folder
  // by the time dir goes.
  const qelt_test::ScopedCurrentDir restore(before);  // also when a check below fails
  ASSERT_TRUE(ChangeFolder(dir.path()));
  // The system reports the current folder with symbolic links resolved, so the expected path is
  // made canonical before the comparison.
  EXPECT_EQ(fs::path(GetCurrentFolder()), fs::canonical(dir.path()));
  EXPECT_FALSE(ChangeFolder(dir / "missing"));
  EXPECT_EQ(fs::path(GetCurrentFolder()), fs::canonical(dir.path()));
  EXPECT_TRUE(ChangeFolder(before));
}

}  // namespace
}  // namespace platform::os
