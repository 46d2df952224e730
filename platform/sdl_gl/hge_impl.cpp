#include "platform/sdl_gl/hge_impl.h"

#include <epoxy/gl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/close_signal.h"
#include "platform/image_codec.h"
#include "platform/os.h"
#include "platform/sdl_gl/granted_size.h"
#include "platform/sdl_gl/input_map.h"

namespace platform::sdl_gl {
namespace {

HgeImpl* g_current = nullptr;

constexpr auto kFramePeriod = std::chrono::microseconds(16667);
// How long a frame of a window nobody can see waits for an event: short enough that timers and
// the engine's own frame rules keep going, long enough that the wait costs next to nothing.
constexpr int kUnseenWaitMs = 50;

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

int MouseKey(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return HGEK_LBUTTON;
    case SDL_BUTTON_RIGHT: return HGEK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return HGEK_MBUTTON;
    default: return 0;
  }
}

// The drivers SDL falls back to when it finds no display: their windows are seen by nobody.
bool IsWindowlessDriver(const char* driver) {
  return driver != nullptr &&
         (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// SDL_VIDEODRIVER (as a hint or in the environment) names the driver among the ones it lists.
bool DriverAskedFor(const char* driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (hint == nullptr || driver == nullptr) return false;
  const std::string list = hint;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = list.find(',', start);
    const std::string name = list.substr(start, end == std::string::npos ? end : end - start);
    if (SDL_strcasecmp(name.c_str(), driver) == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// The GL driver is loaded once for the process. Unloading it with the last window would drop
// memory its globals still point to (which leak checkers then report) and make every later
// window load it again.
void KeepGlDriverLoaded() {
  static bool loaded = false;
  if (loaded) return;
  loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (loaded) SDL_InitSubSystem(SDL_INIT_VIDEO);  // a reference of its own, never given back
}

}  // namespace

void SdlWindow::SetPosition(int x, int y) {
  if (window_ != nullptr) SDL_SetWindowPosition(window_, x, y);
}

void SdlWindow::GetPosition(int* x, int* y) const {
  *x = 0;
  *y = 0;
  if (window_ != nullptr) SDL_GetWindowPosition(window_, x, y);
}

void SdlWindow::Raise() {
  if (window_ == nullptr) return;
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

HgeImpl::HgeImpl() { g_current = this; }

HgeImpl::~HgeImpl() {
  if (initiated_) System_Shutdown();
  if (g_current == this) g_current = nullptr;
}

HGE* CreateHge() { return new HgeImpl(); }
HgeImpl* Current() { return g_current; }

void HgeImpl::Release() { delete this; }

bool HgeImpl::System_Initiate() {
  if (initiated_) return true;
  if (Initiate()) return true;
  System_Log(("window not opened: " + error_).c_str());
  return false;
}

bool HgeImpl::Initiate() {
  if (screen_width_ <= 0 || screen_height_ <= 0) {
    error_ = "the screen size must be positive";
    return false;
  }
  // Pictures decode into buffers of megabytes that live as long as a level. glibc's threshold
  // for giving a block its own mapping rises with each such buffer freed, after which they come
  // from the heap, whose holes kept the resident size growing from level to level. A fixed
  // threshold gives each its own mapping, returned to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // SIGINT and SIGTERM are ours: they become a close request that the exit function decides.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("Can't initialize SDL video: ") + SDL_GetError();
    return false;
  }
  if (IsWindowlessDriver(SDL_GetCurrentVideoDriver()) &&
      !DriverAskedFor(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error_ =
        "Can't open a window: no display was found (is DISPLAY or WAYLAND_DISPLAY set?). To run "
        "without a display, set SDL_VIDEODRIVER=offscreen.";
    return false;
  }
  InstallCloseSignalHandlers();
  KeepGlDriverLoaded();
  if (!OpenWindow()) {
    CloseWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  renderer_.SetTextureFilter(texture_filter_);
  SDL_ShowCursor(hide_mouse_ ? SDL_DISABLE : SDL_ENABLE);
  SDL_StartTextInput();
  start_ = last_frame_ = fps_mark_ = Clock::now();
  time_ = 0.0;
  fixed_time_ = 0.0;
  delta_ = 0.0f;
  fps_ = fps_frames_ = 0;
  initiated_ = true;
  return true;
}

bool HgeImpl::OpenWindow() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Frames are drawn straight into the window, so its framebuffer has the depth the game asks for.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, zbuffer_ ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!windowed_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             screen_width_, screen_height_, flags);
  if (window_ == nullptr) {
    error_ = std::string("Can't create window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    error_ = std::string("Can't create an OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  if (SDL_GL_MakeCurrent(window_, context_) != 0) {
    error_ = std::string("Can't make the OpenGL context current: ") + SDL_GetError();
    return false;
  }
  if (epoxy_gl_version() < 33) {
    error_ = "OpenGL 3.3 is not available (the driver offers " +
             std::to_string(epoxy_gl_version() / 10) + "." +
             std::to_string(epoxy_gl_version() % 10) + ")";
    return false;
  }
  // The offscreen driver accepts a swap interval but its swap never waits.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
  vsync_ = SDL_GL_SetSwapInterval(1) == 0 && !offscreen;
  std::string why;
  if (!renderer_.Init(screen_width_, screen_height_, zbuffer_, &why)) {
    error_ = "Can't set up the renderer: " + why;
    return false;
  }
  window_handle_.Attach(window_);
  ReadView();
  return true;
}

void HgeImpl::CloseWindow() {
  if (context_ != nullptr) {
    renderer_.Shutdown();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  window_handle_.Attach(nullptr);
  view_ = CanvasView();
  reported_width_ = reported_height_ = told_width_ = told_height_ = 0;
  granted_differs_ = false;
}

void HgeImpl::System_Shutdown() {
  if (!initiated_) return;
  SDL_StopTextInput();
  CloseWindow();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  events_.clear();
  next_event_ = 0;
  std::fill(std::begin(holders_), std::end(holders_), 0);
  std::fill(std::begin(scancode_down_), std::end(scancode_down_), false);
  keys_.Clear();
  in_scene_ = false;
  initiated_ = false;
}

bool HgeImpl::System_Start() {
  if (!initiated_ || frame_func_ == nullptr) {
    error_ = "System_Start: not initiated or no frame function";
    return false;
  }
  last_frame_ = fps_mark_ = Clock::now();
  fps_frames_ = 0;
  for (;;) {
    if (PumpEvents()) break;
    if (os::TakeRaiseRequest()) window_handle_.Raise();
    if (!dont_suspend_ && !focused_) {
      // Suspended: no frames until the focus comes back, and that time is no frame's delta.
      SDL_WaitEventTimeout(nullptr, 100);
      last_frame_ = Clock::now();
      events_.clear();
      next_event_ = 0;
      continue;
    }
    // Unseen, the frame still runs as the engine's and the game's rules say, but draws nothing.
    const bool visible = WindowVisible();
    keys_.Snapshot();
    UpdateTimer();
    const bool done = frame_func_();
    if (render_func_ != nullptr) render_func_();
    // What the frame did not read is dropped: the queue holds one frame's events.
    events_.clear();
    next_event_ = 0;
    if (done) break;
    if (visible) {
      Pace();
    } else {
      SDL_WaitEventTimeout(nullptr, kUnseenWaitMs);
    }
  }
  return true;
}

void HgeImpl::UpdateTimer() {
  const Clock::time_point now = Clock::now();
  delta_ = std::chrono::duration<float>(now - last_frame_).count();
  last_frame_ = now;
  time_ = std::chrono::duration<double>(now - start_).count();
  if (fixed_delta_ > 0.0f) {
    delta_ = fixed_delta_;
    fixed_time_ += fixed_delta_;
    time_ = fixed_time_;
  }
  ++fps_frames_;
  const double since_mark = std::chrono::duration<double>(now - fps_mark_).count();
  if (since_mark >= 1.0) {
    fps_ = static_cast<int>(fps_frames_ / since_mark + 0.5);
    fps_frames_ = 0;
    fps_mark_ = now;
  }
}

void HgeImpl::Pace() {
  if (!pacing_ || vsync_) return;
  std::this_thread::sleep_until(last_frame_ + kFramePeriod);
}

bool HgeImpl::PumpEvents() {
  bool close = TakeCloseSignal();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event, &close);
  return close && (exit_func_ == nullptr || exit_func_());
}

void HgeImpl::HandleEvent(const SDL_Event& event, bool* close) {
  switch (event.type) {
    case SDL_QUIT: *close = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) *close = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Focus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Focus(false);
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadView();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Scancode sc = event.key.keysym.scancode;
      const int key = KeyFromScancode(sc);
      if (key == 0) break;
      const bool down = event.type == SDL_KEYDOWN;
      if (down != scancode_down_[sc]) {
        scancode_down_[sc] = down;
        holders_[key] += down ? 1 : -1;
        NoteKey(key);
      } else if (!down) {
        break;  // an up without its down (pressed before the window had the focus)
      }
      // Backspace and Enter type their control characters, repeated while held.
      int chr = 0;
      if (down && key == HGEK_BACKSPACE) chr = 8;
      if (down && key == HGEK_ENTER) chr = 13;
      PushEvent(down ? INPUT_KEYDOWN : INPUT_KEYUP, key, chr, 0);
      break;
    }
    case SDL_TEXTINPUT:
      text_units_.clear();
      AppendUtf16(event.text.text, &text_units_);
      for (char16_t unit : text_units_) PushEvent(INPUT_KEYDOWN, 0, unit, 0);
      break;
    case SDL_MOUSEMOTION:
      SetMouseFromWindow(event.motion.x, event.motion.y);
      PushEvent(INPUT_MOUSEMOVE, 0, 0, 0);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int key = MouseKey(event.button.button);
      if (key == 0) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const bool on_canvas = SetMouseFromWindow(event.button.x, event.button.y);
      // A press on a bar is no press, and its release no release; nor is a release whose press
      // the lost focus already let go of.
      if (down ? !on_canvas : holders_[key] == 0) break;
      holders_[key] = down ? 1 : 0;
      NoteKey(key);
      PushEvent(down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP, key, 0, 0);
      break;
    }
    case SDL_MOUSEWHEEL: {
      int wheel = event.wheel.y;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) wheel = -wheel;
      if (wheel != 0) PushEvent(INPUT_MOUSEWHEEL, 0, 0, wheel);
      break;
    }
    default: break;
  }
}

void HgeImpl::PushEvent(int type, int key, int chr, int wheel) {
  hgeInputEvent e{};
  e.type = type;
  e.key = key;
  e.chr = chr;
  e.wheel = wheel;
  e.x = mouse_x_;
  e.y = mouse_y_;
  events_.push_back(e);
}

bool HgeImpl::SetMouseFromWindow(int x, int y) {
  // The bars and a drag past the window's edge report the nearest canvas pixel.
  return view_.ToCanvas(static_cast<float>(x), static_cast<float>(y), &mouse_x_, &mouse_y_);
}

void HgeImpl::ReadView() {
  if (window_ == nullptr) return;
  int points_w = 0, points_h = 0, pixels_w = 0, pixels_h = 0;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  SDL_GL_GetDrawableSize(window_, &pixels_w, &pixels_h);
  int w = pixels_w, h = pixels_h;
  ReadGrantedSize(window_, &w, &h);
  // SDL's two figures, right or wrong, give the display's scale between points and pixels.
  const float per_point_x =
      points_w > 0 && pixels_w > 0 ? static_cast<float>(pixels_w) / points_w : 1.0f;
  const float per_point_y =
      points_h > 0 && pixels_h > 0 ? static_cast<float>(pixels_h) / points_h : 1.0f;
  view_.Set(screen_width_, screen_height_, w, h, per_point_x, per_point_y);
  reported_width_ = pixels_w;
  reported_height_ = pixels_h;
  granted_differs_ = w != pixels_w || h != pixels_h;
  if (!granted_differs_) {
    told_width_ = told_height_ = 0;
    return;
  }
  if (w == told_width_ && h == told_height_) return;
  told_width_ = w;
  told_height_ = h;
  System_Log(("the window was granted " + std::to_string(w) + "x" + std::to_string(h) +
              ", not the " + std::to_string(pixels_w) + "x" + std::to_string(pixels_h) +
              " asked for: the canvas is fitted into what was granted")
                 .c_str());
}

bool HgeImpl::WindowVisible() const {
  return window_ != nullptr &&
         (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void HgeImpl::Focus(bool gained) {
  if (gained == focused_) return;
  focused_ = gained;
  if (!gained) {
    // Button releases outside the window never arrive; SDL lifts the keyboard's keys itself.
    for (const int button : {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON}) {
      holders_[button] = 0;
      NoteKey(button);
    }
  }
  const hgeCallback f = gained ? focus_gain_func_ : focus_lost_func_;
  if (f != nullptr) f();
}

bool HgeImpl::System_Snapshot(const char* filename) {
  if (!initiated_) return false;
  std::string path;
  if (filename != nullptr && *filename != '\0') {
    path = filename;
    if (path.find('/') == std::string::npos && !shot_folder_.empty())
      path = shot_folder_ + "/" + path;
  } else {
    path = NextShotName();
    if (path.empty()) {
      System_Log("snapshot: no free shotNNN.png name is left");
      return false;
    }
  }
  std::vector<std::uint32_t> pixels;
  if (!renderer_.ReadCanvas(&pixels)) return false;
  return WritePng(path, screen_width_, screen_height_, pixels.data());
}

std::string HgeImpl::NextShotName() const {
  const std::string folder = shot_folder_.empty() ? std::string() : shot_folder_ + "/";
  for (int n = 0; n < 1000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "shot%03d.png", n);
    if (!FileExists(folder + name)) return folder + name;
  }
  return std::string();
}

bool HgeImpl::ApplyWindowMode(bool windowed) {
  if (SDL_SetWindowFullscreen(window_, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    System_Log((std::string("window mode switch failed: ") + SDL_GetError()).c_str());
    return false;
  }
  if (windowed) {
    SDL_SetWindowSize(window_, screen_width_, screen_height_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  ReadView();
  return true;
}

void HgeImpl::System_SetStateBool(hgeBoolState state, bool value) {
  if (state == HGE_WINDOWED && initiated_ &&
      (value == windowed_ || !ModeSwitchAllowed() || !ApplyWindowMode(value)))
    return;
  StoreBool(state, value);
  if (state == HGE_TEXTUREFILTER) renderer_.SetTextureFilter(value);
  if (state == HGE_HIDEMOUSE && initiated_) SDL_ShowCursor(value ? SDL_DISABLE : SDL_ENABLE);
}
void HgeImpl::System_SetStateInt(hgeIntState state, int value) {
  // The canvas keeps the size it was made with. The full-screen size is only kept for the caller:
  // full screen is always the desktop's own mode.
  if ((state == HGE_SCREENWIDTH || state == HGE_SCREENHEIGHT) && initiated_) return;
  HgeStates::System_SetStateInt(state, value);
}
void HgeImpl::System_SetStateString(hgeStringState state, const char* value) {
  const std::string text = value != nullptr ? value : "";
  switch (state) {
    case HGE_TITLE:
      title_ = text;
      if (window_ != nullptr) SDL_SetWindowTitle(window_, title_.c_str());
      break;
    case HGE_ICON: break;  // the window manager's default icon
    case HGE_LOGFILE: sink_.SetFile(text); break;
    case HGE_SHOTFOLDER: shot_folder_ = text; break;
  }
}

WindowHandle HgeImpl::System_GetStateHwnd(hgeHwndState state) {
  if (state == HGE_HWND) return initiated_ ? static_cast<Window*>(&window_handle_) : nullptr;
  return parent_;
}

void HgeImpl::Input_GetMousePos(float* x, float* y) {
  *x = mouse_x_;
  *y = mouse_y_;
}

void HgeImpl::Input_SetMousePos(float x, float y) {
  mouse_x_ = std::clamp(x, 0.0f, static_cast<float>(screen_width_ - 1));
  mouse_y_ = std::clamp(y, 0.0f, static_cast<float>(screen_height_ - 1));
  if (window_ == nullptr) return;
  int window_x = 0, window_y = 0;
  view_.ToWindow(mouse_x_, mouse_y_, &window_x, &window_y);
  SDL_WarpMouseInWindow(window_, window_x, window_y);
}

bool HgeImpl::Input_GetKeyState(int key) { return keys_.Get(key); }

bool HgeImpl::Input_GetEvent(hgeInputEvent* event) {
  if (next_event_ >= events_.size()) return false;
  *event = events_[next_event_++];
  return true;
}

bool HgeImpl::Gfx_BeginScene(HTEXTURE target) {
  // Render targets are not offered: everything is drawn into the window. A window nobody can see
  // is not drawn into.
  if (!initiated_ || in_scene_ || target != 0 || !WindowVisible()) return false;
  in_scene_ = true;
  scene_cpu_start_ = ThreadCpuSeconds();
  renderer_.BeginFrame();
  return true;
}

void HgeImpl::Gfx_EndScene() {
  if (!in_scene_) return;
  in_scene_ = false;
  // Reading the system's figure can cost a round trip to the display server: it is read again
  // when SDL's changes, and at every frame while the two differ (a window manager may still be
  // carrying out a request that SDL took as done).
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (granted_differs_ || w != reported_width_ || h != reported_height_) ReadView();
  renderer_.Flush(view_.drawable_width(), view_.drawable_height());
  last_frame_cpu_seconds_ = ThreadCpuSeconds() - scene_cpu_start_;
  SDL_GL_SwapWindow(window_);
  renderer_.AfterSwap(finish_each_frame_);
}

void HgeImpl::Gfx_Clear(std::uint32_t color) {
  if (in_scene_) renderer_.Clear(color);
}

void HgeImpl::Gfx_RenderQuad(const hgeQuad* quad) {
  if (in_scene_ && quad != nullptr) renderer_.AddQuad(*quad);
}

HTEXTURE HgeImpl::Texture_CreateFromMemory(const void* data, std::size_t size, int* image_width,
                                           int* image_height) {
  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
  if (!initiated_ || !DecodeImage(data, size, &w, &h, &pixels)) return 0;
  const HTEXTURE tex = renderer_.CreateTexture(w, h, std::move(pixels));
  if (tex != 0 && image_width != nullptr) *image_width = w;
  if (tex != 0 && image_height != nullptr) *image_height = h;
  return tex;
}

HTEXTURE HgeImpl::Texture_Create(int width, int height) {
  if (!initiated_) return 0;
  return renderer_.CreateTexture(width, height, {});
}

std::uint32_t* HgeImpl::Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                                     int height) {
  return renderer_.LockTexture(tex, read_only, left, top, width, height);
}

}  // namespace platform::sdl_gl
