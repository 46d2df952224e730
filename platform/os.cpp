/*
 * Puts small functions over the Linux and SDL calls for single-instance locking, files, message
 * boxes, cursors and time. The copy of the program that gets the lock listens on a socket; another
 * copy connects to it, and the owner learns of that through TakeRaiseRequest. File writers can
 * create under a unique name, sync, then rename into place. Values in TestOverrides come before
 * the environment and SDL, and cursor requests are recorded even when no cursor is shown.
 */
#include "platform/os.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <thread>
#include <vector>

#include "platform/window.h"

namespace platform::os {
namespace {

// The environment's folder is used only if it exists. Other users share /tmp, so the names made
// here carry the user id.
std::string RuntimeDir() {
  const Overrides& o = TestOverrides();
  if (!o.runtime_dir.empty()) return o.runtime_dir;
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg != nullptr && *xdg != '\0' && FolderExists(xdg)) return xdg;
  return "/tmp";
}

// A name safe to put in a file name: letters and digits kept, anything else as '_'.
std::string FileSafe(const std::string& name) {
  // "My Game-2" becomes "My_Game_2". The characters go as unsigned because isalnum is undefined
  // for negative values.
  std::string out;
  for (unsigned char c : name) out += std::isalnum(c) ? static_cast<char>(c) : '_';
  return out;
}

class FlockInstance;
// Set while this process holds the lock, so that TakeRaiseRequest can reach the instance without
// being given it.
FlockInstance* g_owner = nullptr;

// A socket's path must fit sockaddr_un; a longer one is made in the runtime folder, named after
// the folder it stands for.
std::string SocketPath(const std::string& folder, const std::string& name) {
  const std::string beside = folder + "/" + FileSafe(name) + ".sock";
  // Strictly less, because the terminating zero must fit as well: on Linux the field has 108
  // bytes, so 107 characters still pass.
  if (beside.size() < sizeof(sockaddr_un{}.sun_path)) return beside;
  // The hash depends on nothing but the folder's bytes, so a later copy started for the same
  // folder arrives at the same socket.
  std::size_t hash = 14695981039346656037ull;
  for (unsigned char c : folder) hash = (hash ^ c) * 1099511628211ull;
  return RuntimeDir() + "/qelt-" + FileSafe(name) + "-" + std::to_string(getuid()) + "-" +
         std::to_string(hash) + ".sock";
}

// Ownership rests on the file lock alone; the socket only carries requests. The kernel drops the
// lock when its process dies, so a crash leaves no stale owner.
class FlockInstance final : public SingleInstance {
 public:
  // With no folder there is one owner per user and name. With a folder the lock lies inside it, so
  // copies working in different folders do not exclude each other.
  FlockInstance(const std::string& name, const std::string& folder) {
    if (folder.empty()) {
      const std::string base =
          RuntimeDir() + "/qelt-" + FileSafe(name) + "-" + std::to_string(getuid());
      lock_path_ = base + ".lock";
      socket_path_ = base + ".sock";
    } else {
      lock_path_ = folder + "/" + FileSafe(name) + ".lock";
      socket_path_ = SocketPath(folder, name);
    }
    // O_CLOEXEC matters here: a child process that inherited the descriptor would keep the lock
    // after this one has gone. The file's contents are not used.
    lock_fd_ = open(lock_path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) {
      // Without a lock file nothing can be enforced; do not keep the player from playing.
      acquired_ = true;
      return;
    }
    // Does not wait: when another copy holds the lock the answer comes at once and the caller can
    // ask the owner to raise itself.
    acquired_ = flock(lock_fd_, LOCK_EX | LOCK_NB) == 0;
    if (acquired_) {
      // A socket that cannot be set up does not cost the ownership; raise requests then simply
      // never arrive.
      Listen();
      g_owner = this;
    }
  }

  ~FlockInstance() override {
    if (g_owner == this) g_owner = nullptr;
    // The socket is removed before the lock is let go. The other way round, a new owner could bind
    // its own socket and have it deleted here. The lock file stays on disk.
    if (listen_fd_ >= 0) {
      close(listen_fd_);
      unlink(socket_path_.c_str());
    }
    if (lock_fd_ >= 0) close(lock_fd_);  // releases the lock
  }

  bool Acquired() const override { return acquired_; }

  // For the copy that did not get the lock. True means the request was handed over, not that a
  // window was raised. MSG_NOSIGNAL makes an owner that has just gone an error instead of a fatal
  // signal.
  bool AskOwnerToRaise() override {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socket_path_.c_str());
    bool sent = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
      sent = send(fd, "raise\n", 6, MSG_NOSIGNAL) == 6;
    close(fd);
    return sent;
  }

  // Takes every waiting connection at once, so three requests give one true and the next call
  // gives false. Neither the accept nor the read blocks, so it can be called each frame.
  bool PollRaiseRequest() override {
    if (listen_fd_ < 0) return false;
    bool raised = false;
    for (;;) {
      const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) break;
      char buffer[16];
      // The request is the connection itself; its text is read only to be polite to the sender.
      (void)!recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
      close(fd);
      raised = true;
    }
    return raised;
  }

 private:
  // Must run with the lock held, or the unlink would take away a living owner's socket. It is
  // needed because bind fails on a name that exists.
  void Listen() {
    unlink(socket_path_.c_str());  // left over from an owner that crashed; we hold the lock now
    listen_fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) return;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socket_path_.c_str());
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listen_fd_, 4) != 0) {
      close(listen_fd_);
      // Back to -1, so that polling answers false and the destructor does not unlink a socket that
      // is not ours.
      listen_fd_ = -1;
    }
  }

  std::string lock_path_, socket_path_;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  bool acquired_ = false;
};

}  // namespace

// One set for the whole process, open to change by the caller. An empty string, or a size that is
// not positive, means no override.
Overrides& TestOverrides() {
  static Overrides overrides;
  return overrides;
}

// Follows links, so a link to a folder counts as one.
bool FolderExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes the last part of the path only; its parent must exist. A folder already there is a
// success, a file of that name is not.
bool MakeFolder(const std::string& path) {
  if (path.empty()) return false;
  if (mkdir(path.c_str(), 0700) == 0) return true;
  return errno == EEXIST && FolderExists(path);
}

// The override comes first, then an absolute XDG_DATA_HOME, then HOME, where /home/user gives
// /home/user/.local/share. Trailing slashes are dropped, and *out is written only on success.
bool GetDataHome(std::string* out) {
  const Overrides& o = TestOverrides();
  std::string home;
  if (!o.data_home.empty()) {
    home = o.data_home;
  } else {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
      home = xdg;
    } else {
      const char* user_home = std::getenv("HOME");
      if (user_home == nullptr || user_home[0] != '/') return false;
      home = std::string(user_home) + "/.local";
      // Made in two steps, because MakeFolder makes one level at a time.
      if (!MakeFolder(home)) return false;
      home += "/share";
    }
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  if (!MakeFolder(home)) return false;
  *out = home;
  return true;
}

std::string GetProgramFile() {
  const Overrides& o = TestOverrides();
  // The override is joined without a separator, so it must end in a slash.
  if (!o.program_path.empty()) return o.program_path + "tolvarin";
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  // readlink writes no terminating zero, so the length it returned is what ends the string.
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::unique_ptr<SingleInstance> CreateSingleInstance(const std::string& name,
                                                     const std::string& folder) {
  return std::make_unique<FlockInstance>(name, folder);
}

// Looks at the name itself: a link is kOther even when it leads to a regular file. Any failure of
// lstat gives kMissing.
PathKind GetPathKind(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return PathKind::kMissing;
  if (S_ISREG(st.st_mode)) return PathKind::kFile;
  if (S_ISDIR(st.st_mode)) return PathKind::kFolder;
  return PathKind::kOther;
}

// Returns a descriptor the caller must close, or -1 with errno set. Links are followed.
int OpenFileForReading(const std::string& path) {
  struct stat st {};
  // Looked at before the open, so that a FIFO or a device is never opened at all.
  if (stat(path.c_str(), &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    // Set by hand because stat succeeded and left no error for the caller to read.
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  // Non-blocking and checked again: the name may have been swapped meanwhile.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    // Set after close, which may change errno itself.
    errno = EINVAL;
    return -1;
  }
  // Non-blocking mode was only for the open; the caller gets an ordinary blocking descriptor.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// Makes base, a dot and eight random characters. O_EXCL decides whether a name is free: a taken
// one fails with EEXIST and another is drawn, up to 100 times, while other errors end the search.
// *path is set only on success.
int CreateUniqueFile(const std::string& base, std::string* path) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Process id and clock together give copies started close to each other different names. Being
  // static, the sequence goes on from call to call.
  static unsigned long long state =
      static_cast<unsigned long long>(getpid()) * 0x9E3779B97F4A7C15ull ^
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = base + ".";
    for (int i = 0; i < 8; ++i) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      // Takes the upper bits, since the low bits of this kind of generator repeat after a short
      // cycle. The -1 leaves out the string's terminating zero.
      name += kLetters[(state >> 33) % (sizeof kLetters - 1)];
    }
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *path = name;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// Deletes what CreateUniqueFile may have left for this base. With base "save/slot",
// "slot.a1b2c3d4" goes, while "slot.backup" has the wrong length and "slot.Backup12" a capital, so
// both stay. A file still being written under such a name would go too, so call it when no writer
// is at work.
void RemoveUniqueFiles(const std::string& base) {
  const std::string::size_type cut = base.find_last_of('/');
  const std::string folder = cut == std::string::npos ? "." : base.substr(0, cut);
  const std::string prefix = (cut == std::string::npos ? base : base.substr(cut + 1)) + ".";
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  // Collected first and deleted after closedir, so the folder does not change while it is being
  // read.
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0) continue;
    bool ours = true;
    for (std::size_t i = prefix.size(); i < name.size() && ours; ++i)
      ours = std::islower(static_cast<unsigned char>(name[i])) ||
             std::isdigit(static_cast<unsigned char>(name[i]));
    if (ours) stale.push_back(folder + "/" + name);
  }
  closedir(dir);
  for (const std::string& path : stale) RemoveNonFolder(path);
}

// True means nothing of that name is left, including when it was never there or vanished in
// between. A link is removed itself, not its target.
bool RemoveNonFolder(const std::string& path) {
  const PathKind kind = GetPathKind(path);
  if (kind == PathKind::kMissing) return true;
  if (kind == PathKind::kFolder) {
    errno = EISDIR;
    return false;
  }
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

int CreateFreshFile(const std::string& path) {
  if (!RemoveNonFolder(path)) return -1;
  // If something appears under the name after the removal, O_EXCL makes the open fail instead of
  // writing into it.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Follows links, unlike GetPathKind, so a link to a regular file passes.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The size comes from the open descriptor, so it belongs to the file that will be read even if the
// name changes hands. The stream takes over the descriptor, and fclose closes both.
std::FILE* OpenStreamForReading(const std::string& path, std::int64_t* size) {
  const int fd = OpenFileForReading(path);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    // Saved because close may replace the error the caller should see.
    const int error = errno;
    close(fd);
    errno = error;
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    errno = error;
    return nullptr;
  }
  *size = static_cast<std::int64_t>(st.st_size);
  return file;
}

std::FILE* CreateUniqueStream(const std::string& base, std::string* path) {
  const int fd = CreateUniqueFile(base, path);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    // No empty file is left behind when the stream cannot be made.
    unlink(path->c_str());
    errno = error;
  }
  return file;
}

// The flush must come first: fsync knows only what has reached the kernel, not what still waits in
// the stream's buffer.
bool SyncStream(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

// Replaces an existing target in one step. Syncing the folder makes the new name last through a
// power cut; the contents need SyncStream before this call.
bool RenameFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  const std::string::size_type cut = to.find_last_of('/');
  // "save" gives ".", "/save" gives "/" and "data/save" gives "data".
  const std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : to.substr(0, cut));
  // A folder that cannot be synced changes nothing else.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  return true;
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

// Changes the folder for the whole process, so every relative path used afterwards moves with it.
bool ChangeFolder(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string GetCurrentFolder() {
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer) == nullptr) return std::string();
  return buffer;
}

// Uses up the requests it reports. False when this process is not the owner.
bool TakeRaiseRequest() { return g_owner != nullptr && g_owner->PollRaiseRequest(); }

// The text goes to stderr first, so it is not lost when no box can be shown.
void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
  std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
  if (SelectedBackend() == Backend::Headless) return;
  const Uint32 flags =
      icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  // Fails quietly where there is no display; the text is already on stderr.
  SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
}

// Always gives a usable size: the fallback is stored before the steps that can fail. The override
// counts only if both its sides are positive.
void GetWorkArea(int* width, int* height) {
  const Overrides& o = TestOverrides();
  if (o.work_area_width > 0 && o.work_area_height > 0) {
    *width = o.work_area_width;
    *height = o.work_area_height;
    return;
  }
  *width = 1920;
  *height = 1080;
  if (SelectedBackend() == Backend::Headless) return;
  // Video is stopped at the end only if it was started here, so a window already open keeps it.
  const bool started_here = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (started_here && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0) {
    *width = r.w;
    *height = r.h;
  }
  if (started_here) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The handle is cast without a check, so it must really be a Window; null is ignored.
void SetWindowPosition(WindowHandle window, int x, int y) {
  if (window != nullptr) static_cast<Window*>(window)->SetPosition(x, y);
}

void RaiseWindow(WindowHandle window) {
  if (window != nullptr) static_cast<Window*>(window)->Raise();
}

namespace {

// Updated before SDL is asked, so it reads the same with or without a display.
CursorRecord g_cursor_record;

SDL_SystemCursor SdlCursorFor(int id) {
  switch (id) {
    case kCursorIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case kCursorWait: return SDL_SYSTEM_CURSOR_WAIT;
    case kCursorCross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case kCursorSizeNwse: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case kCursorSizeNesw: return SDL_SYSTEM_CURSOR_SIZENESW;
    case kCursorSizeWe: return SDL_SYSTEM_CURSOR_SIZEWE;
    case kCursorSizeNs: return SDL_SYSTEM_CURSOR_SIZENS;
    case kCursorSizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case kCursorNo: return SDL_SYSTEM_CURSOR_NO;
    case kCursorHand: return SDL_SYSTEM_CURSOR_HAND;
    case kCursorAppStarting: return SDL_SYSTEM_CURSOR_WAITARROW;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

// The cursor stack sets its pointer every frame, so SDL cursors are made once and kept. SDL frees
// every cursor when its video part stops; holding a reference of our own to it (never given back)
// keeps the cached ones valid while later windows come and go. Nothing is done while no back end
// has started SDL's video (the headless one never does).
bool SdlCursorsUsable() {
  static bool holding = false;
  if (SelectedBackend() == Backend::Headless || SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  if (!holding) holding = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  return holding;
}

void ShowSdlCursor(SDL_Cursor* cursor) {
  // Does nothing when the cursor is already shown. A null one, from a failed creation, leaves the
  // present cursor in place.
  if (cursor != nullptr && SDL_GetCursor() != cursor) SDL_SetCursor(cursor);
}

}  // namespace

void SetSystemCursor(int id) {
  g_cursor_record.id = id;
  ++g_cursor_record.sets;
  if (!SdlCursorsUsable()) return;
  static std::map<int, SDL_Cursor*> cursors;
  const SDL_SystemCursor which = SdlCursorFor(id);
  // Kept by SDL shape and not by id, so all ids that fall back to the arrow share one cursor. A
  // failed creation stays null and is tried again at the next call.
  SDL_Cursor*& cursor = cursors[which];
  if (cursor == nullptr) cursor = SDL_CreateSystemCursor(which);
  ShowSdlCursor(cursor);
}

void SetNoCursor() {
  g_cursor_record.id = 0;
  ++g_cursor_record.sets;
  if (!SdlCursorsUsable()) return;
  static SDL_Cursor* blank = nullptr;
  if (blank == nullptr) {
    static const Uint8 pixels[1] = {0};  // one transparent pixel (data 0, mask 0)
    // SDL wants a width divisible by eight, so the one byte covers a row of eight pixels and
    // serves as both data and mask.
    blank = SDL_CreateCursor(pixels, pixels, 8, 1, 0, 0);
  }
  ShowSdlCursor(blank);
}

const CursorRecord& GetCursorRecord() { return g_cursor_record; }
void ResetCursorRecord() { g_cursor_record = CursorRecord(); }

// A steady clock, so setting the system time does not move it. It wraps after about 49.7 days;
// unsigned subtraction still gives the right span, as 4 minus 4294967290 is 10.
std::uint32_t GetTicksMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Zero or less returns at once.
void SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalTime GetLocalTime() {
  using namespace std::chrono;
  // Read once, so that the seconds and the milliseconds belong to the same moment.
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalTime lt{};
  // The C library counts years from 1900 and months from 0.
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.day_of_week = tm.tm_wday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.milliseconds =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return lt;
}

}  // namespace platform::os
