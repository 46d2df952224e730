// Operating-system services the engine and the game call: folders, the single instance, message
// boxes, the desktop work area, the window position, system cursors, clocks and sleep, local time.
//
// Paths here are narrow UTF-8 with '/' separators. Tests redirect the folders through Overrides so
// that nothing touches the real home folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/hge.h"

namespace platform::os {

// Test hooks; empty strings mean "the real one".
struct Overrides {
  std::string data_home;     // in place of $XDG_DATA_HOME / ~/.local/share
  std::string program_path;  // in place of the folder of /proc/self/exe (with trailing '/')
  std::string runtime_dir;   // where single-instance locks and sockets live
  int work_area_width = 0;   // 0: ask the display (headless: 1920)
  int work_area_height = 0;  // 0: ask the display (headless: 1080)
};
Overrides& TestOverrides();

// The user's data home ($XDG_DATA_HOME, else $HOME/.local/share), created when missing. False when
// neither can be found or made.
bool GetDataHome(std::string* out);
// Creates one folder; true when it exists afterwards.
bool MakeFolder(const std::string& path);
bool FolderExists(const std::string& path);
// The full path of the program file.
std::string GetProgramFile();

// Files of the folders the program writes into (the per-user folder above all), opened so that
// nothing planted at a name can redirect a read or a write. Each answers a file descriptor, or -1
// with errno set.
enum class PathKind { kMissing, kFile, kFolder, kOther };  // kOther: a link, FIFO, device, socket
// What is at the path itself (a link is not followed).
PathKind GetPathKind(const std::string& path);
// A regular file for reading; anything else (a FIFO, a device, a folder) is never opened, so
// that no read can block or touch a device.
int OpenFileForReading(const std::string& path);
// A new file of a unique name "<base>.<random>" made for writing with O_CREAT | O_EXCL |
// O_NOFOLLOW, so that it is no file or link that was there before. Its name goes to *path.
int CreateUniqueFile(const std::string& base, std::string* path);
// Unlinks the files CreateUniqueFile made for that base and that were left behind (a write cut
// short by a kill); folders and other names stay.
void RemoveUniqueFiles(const std::string& base);
// A file made afresh at the path for writing: whatever is at the name that is no folder (a link,
// a hard link, a stale file) is unlinked first, never written through.
int CreateFreshFile(const std::string& path);
// Unlinks what is at the path unless it is a folder; true when nothing is there afterwards.
bool RemoveNonFolder(const std::string& path);
// A regular file at the path, or a link to one.
bool IsRegularFile(const std::string& path);
// The same openings as buffered C streams, for the engine's file streams; nullptr with errno set.
// The file's size in bytes goes to *size.
std::FILE* OpenStreamForReading(const std::string& path, std::int64_t* size);
std::FILE* CreateUniqueStream(const std::string& base, std::string* path);
// Flushes the stream and waits until its bytes are on the disk; false with errno set.
bool SyncStream(std::FILE* file);
// Renames from over to, then syncs the folder of to so that the rename itself survives a crash;
// false with errno set when the rename failed.
bool RenameFile(const std::string& from, const std::string& to);
// Unlinks a file (never a folder); false with errno set.
bool RemoveFile(const std::string& path);
// The folder the process runs in (empty when it cannot be found).
std::string GetCurrentFolder();
// Makes the folder the one the process runs in; false with errno set.
bool ChangeFolder(const std::string& path);

// One running instance per name: a lock file held with flock, and a local socket on which the
// running instance hears "raise" requests from later starts.
class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  // True when this process now owns the name; false when another owner holds it.
  virtual bool Acquired() const = 0;
  // Asked by a later start: sends the owner a request to raise its window. True when delivered.
  virtual bool AskOwnerToRaise() = 0;
  // For the owner: true once for each raise request that arrived since the last call.
  virtual bool PollRaiseRequest() = 0;
};
// The lock is "<folder>/<name>.lock" when a folder is given (the data it guards), else it lies in
// the runtime folder.
std::unique_ptr<SingleInstance> CreateSingleInstance(const std::string& name,
                                                     const std::string& folder = std::string());
// For the back ends' loops: true once when a later start asked the owner in this process to raise
// its window.
bool TakeRaiseRequest();

// A fatal message to the user; without a display it goes to stderr.
enum class MessageIcon { Error, Info };
void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon);

// The usable desktop size (the Windows full-screen work area).
void GetWorkArea(int* width, int* height);

// Moves a back end's window (from System_GetStateHwnd(HGE_HWND)), keeping its size.
void SetWindowPosition(WindowHandle window, int x, int y);
// Restores and raises a back end's window.
void RaiseWindow(WindowHandle window);

// System mouse pointers, named by the Windows predefined cursor ids the data uses. An id the
// platform has no picture for (help, uparrow, any unknown one) shows the arrow. SetNoCursor takes
// the system pointer away (the picture is blank) until the next SetSystemCursor. Both back ends
// keep a record of what was set last, which tests read.
enum SystemCursorId : int {
  kCursorArrow = 32512,
  kCursorIBeam = 32513,
  kCursorWait = 32514,
  kCursorCross = 32515,
  kCursorUpArrow = 32516,
  kCursorSizeNwse = 32642,
  kCursorSizeNesw = 32643,
  kCursorSizeWe = 32644,
  kCursorSizeNs = 32645,
  kCursorSizeAll = 32646,
  kCursorNo = 32648,
  kCursorHand = 32649,
  kCursorAppStarting = 32650,
  kCursorHelp = 32651,
};
void SetSystemCursor(int id);
void SetNoCursor();
struct CursorRecord {
  int id = -1;   // the id last given to SetSystemCursor, 0 after SetNoCursor, -1 before either
  int sets = 0;  // calls of either since the last reset
};
const CursorRecord& GetCursorRecord();
void ResetCursorRecord();

// Monotonic milliseconds (wrapping like a 32-bit millisecond clock).
std::uint32_t GetTicksMs();
void SleepMs(int ms);

struct LocalTime {
  int year, month, day, day_of_week, hour, minute, second, milliseconds;
};
LocalTime GetLocalTime();

}  // namespace platform::os
