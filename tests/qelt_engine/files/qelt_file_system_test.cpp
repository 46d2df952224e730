/*
 * Checks how paths are joined and turned into native ones, how streams read and write, and how a
 * file is replaced as a whole. A written file goes to a temporary beside the target and takes the
 * target's name when the stream is released, so a reader sees the old text or the new, not a part.
 * The later tests make single steps of that fail and expect the old content kept, no temporary
 * left and one error in the log. Releasing the stream is what completes a write, hence the inner
 * scopes around output streams.
 */
#include "qelt_engine/files/qelt_file_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_dir.h"

namespace qelt_engine {
namespace {

std::wstring W(const std::string& s) { return ToWide(s); }

std::string ReadAll(InputStream& in) {
  // The size is only the upper limit. The string is then cut to the count Read returned, so a
  // short read leaves no zero bytes at the end.
  std::string out(static_cast<std::size_t>(in.Size()), '\0');
  out.resize(in.Read(out.data(), out.size()));
  return out;
}

TEST(FileSystemPaths, MakePathJoinsInTheDataForm) {
  // A separator is added unless the root is empty or already ends in one, and slashes are not
  // changed at this stage. A drive followed by a separator makes the path absolute and drops the
  // root; a bare "C:" does not count as absolute and is joined like a name.
  struct Case {
    const wchar_t* root;
    const wchar_t* path;
    const wchar_t* joined;
  } cases[] = {
      {L"C:\\Users\\u\\Game", L"config.lua", L"C:\\Users\\u\\Game\\config.lua"},
      {L"C:\\Users\\u\\Game\\", L"config.lua", L"C:\\Users\\u\\Game\\config.lua"},
      {L"/home/u/Game/", L"config.lua", L"/home/u/Game/config.lua"},
      {L"/home/u/Game", L"sub\\x.lua", L"/home/u/Game\\sub\\x.lua"},
      {L"/root", L"D:\\data\\x.lua", L"D:\\data\\x.lua"},
      {L"/root", L"C:", L"/root\\C:"},
      {L"/root", L"\\x", L"/root\\\\x"},  // a leading separator is kept
      {L"", L"config.lua", L"config.lua"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileSystem::MakePath(c.root, c.path), c.joined);
}

TEST(FileSystemPaths, NativePathsAreUtf8WithSlashes) {
  EXPECT_EQ(NativePath(L"/home/u/Game\\sub\\x.lua"), "/home/u/Game/sub/x.lua");
  // The two surrogates must be joined into one character, U+1F600, and written as four bytes.
  // Encoding each half by itself would give six bytes that are not valid UTF-8.
  const std::wstring wide = {L'/', L't', 0x00E9, L'\\', 0xD83D, 0xDE00};  // é and an emoji pair
  EXPECT_EQ(NativePath(wide), "/t\xC3\xA9/\xF0\x9F\x98\x80");
}

TEST(FileStreams, ABackslashPathReadsTheFileBelowTheRoot) {
  qelt_test::TempDir dir;
  dir.Write("sub/\xC3\xA9t\xC3\xA9.lua", "X = 1");
  FileSystem files(W(dir.path()));
  const InputStreamHandle in = files.OpenRead(L"sub\\\u00E9t\u00E9.lua");
  ASSERT_TRUE(in->IsOpen());
  EXPECT_EQ(in->Size(), 5);
  EXPECT_EQ(ReadAll(*in), "X = 1");
  char extra = 0;
  // The end is reported after a read that asked for more than was left, so one more byte is
  // requested first.
  EXPECT_EQ(in->Read(&extra, 1), 0u);
  EXPECT_TRUE(in->Eof());
  EXPECT_TRUE(files.Exists(L"sub\\\u00E9t\u00E9.lua"));
  EXPECT_FALSE(files.Exists(L"sub\\missing.lua"));
}

TEST(FileStreams, AMissingFileOrAFolderIsAStreamThatIsNotOpen) {
  qelt_test::TempDir dir;
  dir.Write("folder/x", "");
  FileSystem files(W(dir.path()));
  for (const wchar_t* name : {L"missing.lua", L"folder"}) {
    const InputStreamHandle in = files.OpenRead(name);
    // A failed open still returns a stream, so callers must ask IsOpen and not test for null. A
    // memory copy of such a stream is not open either.
    ASSERT_NE(in, nullptr);
    EXPECT_FALSE(in->IsOpen());
    EXPECT_EQ(in->Size(), 0);
    EXPECT_FALSE(in->Eof());
    EXPECT_FALSE(files.Exists(name));
    const MemoryInputStream memory(*in);
    EXPECT_FALSE(memory.IsOpen());
    EXPECT_EQ(memory.Size(), 0);
  }
}

TEST(FileStreams, AMemoryStreamReadPastItsEndCopiesWhatIsLeft) {
  MemoryInputStream source("abcdef", 6);
  // The cast picks the constructor that reads another stream to its end, not the copy constructor.
  MemoryInputStream memory(static_cast<InputStream&>(source));
  ASSERT_TRUE(memory.IsOpen());
  char buffer[8] = {};
  EXPECT_EQ(memory.Read(buffer, 4), 4u);
  EXPECT_FALSE(memory.Eof());
  EXPECT_EQ(memory.Read(buffer, 8), 2u);
  EXPECT_EQ(std::string(buffer, 2), "ef");
  EXPECT_TRUE(memory.Eof());
  EXPECT_EQ(memory.Read(buffer, 8), 0u);
  EXPECT_EQ(memory.Size(), 6);
}

TEST(FileStreams, TextModeWritesCarriageReturnLineFeedAndBinaryWritesBytes) {
  qelt_test::TempDir dir;
  const std::string text = "a = 1;\nb = 2;\n\nend";
  {
    FileOutputStream out(W(dir / "text.lua"), true);
    ASSERT_TRUE(out.IsOpen());
    out.Write(text.data(), text.size());
  }
  {
    FileOutputStream out(W(dir / "binary.lua"), false);
    out.Write(text.data(), text.size());
  }
  // Every line feed gains a carriage return, also in the empty line, where two in a row become two
  // full pairs.
  EXPECT_EQ(dir.Read("text.lua"), "a = 1;\r\nb = 2;\r\n\r\nend");
  EXPECT_EQ(dir.Read("binary.lua"), text);
}

TEST(FileStreams, AWriteReplacesTheFileOnlyWhenTheStreamIsReleased) {
  qelt_test::TempDir dir;
  dir.Write("config.lua", "old");
  FileSystem files(W(dir.path()));
  {
    const OutputStreamHandle out = files.OpenWrite(L"config.lua");
    ASSERT_TRUE(out->IsOpen());
    out->Write("new text", 8);
    EXPECT_EQ(dir.Read("config.lua"), "old");
  }
  EXPECT_EQ(dir.Read("config.lua"), "new text");
  EXPECT_FALSE(dir.Exists("config.lua.tmp"));
}

// Failures need the engine's log; tests may run as root, so they are provoked without permissions.
class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Core::SetFrameFunc([] { return false; });
    ASSERT_TRUE(Core::Init(nullptr));
    // Lines logged while the engine starts are dropped, so a test counts only what its own writes
    // log.
    engine_.hge()->ClearLogLines();
    dir_.Write("config.lua", "old");
  }
  int FailureLines() const {
    int n = 0;
    // The log names the file by its native path with a slash, even though the root is joined with
    // a backslash.
    for (const std::string& line : engine_.hge()->log_lines())
      if (line.find("can't write file [" + dir_.path() + "/config.lua]") != std::string::npos &&
          line.find("| Error") != std::string::npos)
        ++n;
    return n;
  }
  void WriteNew() {
    FileSystem files(W(dir_.path()));
    // The stream is released when this method returns, so callers already see the finished
    // replacement or its failure. A failure is not returned; it shows in the log alone.
    const OutputStreamHandle out = files.OpenWrite(L"config.lua");
    out->Write("new text", 8);
  }
  qelt_test::HeadlessEngine engine_;
  qelt_test::TempDir dir_;
};

TEST_F(AtomicWriteTest, ATemporaryThatCannotBeMadeKeepsTheOldFile) {
  // The file's own name fits the folder; a temporary's, longer, does not.
  const std::string name(250, 'c');
  dir_.Write(name, "old");
  FileSystem files(W(dir_.path()));
  {
    const OutputStreamHandle out = files.OpenWrite(W(name));
    EXPECT_FALSE(out->IsOpen());
    // Writing to a stream that is not open must do nothing, and neither it nor the release may log
    // the failure a second time.
    out->Write("new text", 8);
  }
  EXPECT_EQ(dir_.Read(name), "old");
  int failures = 0;
  for (const std::string& line : engine_.hge()->log_lines())
    failures +=
        line.find("can't write file [" + dir_.path() + "/" + name + "]") != std::string::npos;
  EXPECT_EQ(failures, 1);
}

// Whatever was left or planted at a temporary's name neither receives the text nor blocks the save.
TEST_F(AtomicWriteTest, NothingAtATemporaryNameRedirectsOrBlocksTheWrite) {
  // The links point into this second folder. Text written through a symbolic or hard link would
  // change "target" there, and opening a dangling link for creation would make "nowhere" appear.
  qelt_test::TempDir outside;
  struct Case {
    const char* what;
    std::string name;  // beside config.lua
    int kind;          // 0 file, 1 symbolic link, 2 hard link, 3 folder, 4 dangling link
    bool stays;        // it is still there afterwards
  } cases[] = {
      {"a stale temporary", "config.lua.tmp", 0, false},
      {"a symbolic link", "config.lua.tmp", 1, false},
      {"a hard link", "config.lua.tmp", 2, false},
      {"a folder", "config.lua.tmp", 3, true},
      {"a dangling link", "config.lua.tmp", 4, false},
      {"a temporary a kill left", "config.lua.tmp.k1ll3d00", 0, false},
      {"a link where a kill left one", "config.lua.tmp.k1ll3d00", 1, false},
      {"a folder where a kill left one", "config.lua.tmp.k1ll3d00", 3, true},
  };
  namespace fs = std::filesystem;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    outside.Write("target", "target text");
    const fs::path at = dir_ / c.name;
    switch (c.kind) {
      case 0: dir_.Write(c.name, "stale"); break;
      case 1: fs::create_symlink(outside / "target", at); break;
      case 2: fs::create_hard_link(outside / "target", at); break;
      case 3: fs::create_directory(at); break;
      case 4: fs::create_symlink(outside / "nowhere", at); break;
    }
    WriteNew();
    EXPECT_EQ(dir_.Read("config.lua"), "new text");
    EXPECT_EQ(outside.Read("target"), "target text");
    EXPECT_FALSE(outside.Exists("nowhere"));
    // The status is taken of the link itself. Following it would report a dangling link as gone
    // even if it were still there.
    EXPECT_EQ(fs::exists(fs::symlink_status(at)), c.stays);
    EXPECT_EQ(FailureLines(), 0);
    // The folder may hold the target and, where it stays, the planted entry. Anything else is a
    // temporary that the write did not remove.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "config.lua" && name != c.name) ADD_FAILURE() << "left behind: " << name;
    }
    // For a link this removes the link and not what it points to, so the next case starts from a
    // clean folder.
    fs::remove_all(at);
    dir_.Write("config.lua", "old");
  }
}

TEST_F(AtomicWriteTest, AFailedRenameRemovesTheTemporary) {
  // SetUp has put a plain file at this name, which must go before a folder can take its place. The
  // temporary can then be written in full and the failure comes at the last step.
  std::filesystem::remove(dir_ / "config.lua");
  dir_.Write("config.lua/keep", "kept");  // a folder that is not empty cannot be replaced
  WriteNew();
  EXPECT_EQ(dir_.Read("config.lua/keep"), "kept");
  EXPECT_FALSE(dir_.Exists("config.lua.tmp"));
  EXPECT_EQ(FailureLines(), 1);
}

TEST_F(AtomicWriteTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
  // A file size limit makes the write fail like a full disk, for root too.
  struct rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  struct sigaction ignore = {}, old_action = {};
  // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal ignored
  // the write returns an error instead.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &old_action), 0);
  struct rlimit small = old_limit;
  // Four bytes are fewer than the eight of "new text". The hard limit is left alone, so that the
  // soft one can be raised again without special rights.
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  WriteNew();
  // The limit holds for the whole process, so it is lifted before any check can write output. The
  // signal's old action comes back after that, since a write over the limit would otherwise kill
  // the test.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  sigaction(SIGXFSZ, &old_action, nullptr);
  EXPECT_EQ(dir_.Read("config.lua"), "old");
  EXPECT_FALSE(dir_.Exists("config.lua.tmp"));
  EXPECT_EQ(FailureLines(), 1);
}

TEST_F(AtomicWriteTest, ProgramFilesAreFoundInTheProgramFolder) {
  engine_.program().Write("gfx/chip.png", "PNG");
  const InputStreamHandle in = OpenProgramFile(L"gfx\\chip.png");
  ASSERT_TRUE(in->IsOpen());
  EXPECT_EQ(ReadAll(*in), "PNG");
  // The program folder's root carries a slash at its end, so joining adds no separator.
  EXPECT_EQ(Core::GetProgramFileSystem()->root(), W(engine_.program().path() + "/"));
  EXPECT_TRUE(Core::GetProgramFileSystem()->Exists(L"gfx\\chip.png"));
  EXPECT_EQ(Core::GetUserFileSystem()->root(), W(engine_.UserFolder()));
}

}  // namespace
}  // namespace qelt_engine
