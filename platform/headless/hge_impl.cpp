/*
 * Runs the game loop without a display and keeps what it did for inspection. Each turn of
 * System_Start calls the hook, settles a pending close request, then runs the frame and render
 * functions. Scripted input goes into the key latch and the event queue, where the frame function
 * reads it. Quads gather during a scene and become the last frame's quads when it ends. Time moves
 * only by the scripted delta, so real speed does not affect it.
 */
#include "platform/headless/hge_impl.h"

#include <algorithm>
#include <cstring>

#include "platform/close_signal.h"
#include "platform/image_codec.h"
#include "platform/os.h"

namespace platform::headless {
namespace {

HgeImpl* g_current = nullptr;
// Held outside the instances because the message is set before the instance that is to fail
// exists.
std::string g_fail_next_initiate;

}  // namespace

HgeImpl::HgeImpl() {
  g_current = this;
  // The member is still empty here, so the swap takes the message and clears the global at once:
  // only one instance inherits the failure.
  fail_initiate_.swap(g_fail_next_initiate);
}

HgeImpl::~HgeImpl() {
  if (g_current == this) g_current = nullptr;
}

HGE* CreateHge() { return new HgeImpl(); }
HgeImpl* Current() { return g_current; }
void FailNextInitiate(const std::string& message) { g_fail_next_initiate = message; }

// The object must come from new, as in CreateHge, and must not be used after this call.
void HgeImpl::Release() { delete this; }

bool HgeImpl::System_Initiate() {
  if (!fail_initiate_.empty()) {
    error_ = fail_initiate_;
    return false;
  }
  initiated_ = true;
  time_ = 0.0;
  return true;
}

void HgeImpl::System_Shutdown() {
  initiated_ = false;
  // next_texture_ is not reset, so a handle kept from before the shutdown cannot match a texture
  // made later.
  textures_.clear();
}

bool HgeImpl::AskExit() {
  // Cleared before asking, so a refusal uses up the request and the exit function is not asked
  // again until a new one comes. Having no exit function counts as consent.
  close_requested_ = false;
  return exit_func_ == nullptr || exit_func_();
}

bool HgeImpl::RunFrame() {
  if (os::TakeRaiseRequest()) window_.Raise();
  keys_.Snapshot();
  // Picked up once per frame: a delta set while a frame runs takes effect in the next one.
  delta_ = next_delta_;
  time_ += delta_;
  // Only StepFrame can get here without a frame function, as System_Start refuses to run then.
  // Rendering follows even when the answer ends the loop.
  bool done = frame_func_ != nullptr ? frame_func_() : true;
  if (render_func_ != nullptr) render_func_();
  ++frames_run_;
  // Events not read by the frame are dropped, as a real queue is emptied by the engine each frame.
  events_.clear();
  next_event_ = 0;
  return done;
}

bool HgeImpl::StepFrame() { return RunFrame(); }

bool HgeImpl::System_Start() {
  if (!initiated_ || frame_func_ == nullptr) {
    error_ = "System_Start: not initiated or no frame function";
    return false;
  }
  stop_ = false;
  // The limit counts from this start, not from the first frame: with 100 frames already run and a
  // maximum of 50, the loop stops at 150.
  const int limit = frames_run_ + max_frames_;
  while (!stop_) {
    if (frames_run_ >= limit) {
      System_Log("headless: frame limit reached, loop stopped");
      break;
    }
    if (frame_hook_) frame_hook_(frames_run_);
    // The hook may have called StopLoop; without this test one more frame would run.
    if (stop_) break;
    if (TakeCloseSignal()) close_requested_ = true;
    if (close_requested_ && AskExit()) break;
    if (RunFrame()) break;
  }
  return true;
}

void HgeImpl::System_Log(const char* text) {
  if (text == nullptr) return;
  log_lines_.emplace_back(text);
  sink_.Write(text);
}

bool HgeImpl::System_Snapshot(const char*) {
  // There is no picture to save without a window; the request is counted for tests.
  ++snapshots_;
  return false;
}

void HgeImpl::System_SetStateBool(hgeBoolState state, bool value) {
  // Permission is needed only for a real change of mode after initiation; earlier calls and
  // unchanged values are stored directly.
  if (state == HGE_WINDOWED && initiated_ && value != windowed_ && !ModeSwitchAllowed()) return;
  StoreBool(state, value);
}

void HgeImpl::System_SetStateString(hgeStringState state, const char* value) {
  const std::string text = value != nullptr ? value : "";
  switch (state) {
    case HGE_TITLE: title_ = text; break;
    case HGE_ICON: break;
    case HGE_LOGFILE: sink_.SetFile(text); break;
    case HGE_SHOTFOLDER: shot_folder_ = text; break;
  }
}

WindowHandle HgeImpl::System_GetStateHwnd(hgeHwndState state) {
  if (state == HGE_HWND) return initiated_ ? static_cast<Window*>(&window_) : nullptr;
  return parent_;
}

// Adding 0.5 rounds to the nearest whole rate: a delta of 0.016 gives 62.5, so 63. A zero delta
// answers 0 instead of dividing by it.
int HgeImpl::Timer_GetFPS() { return delta_ > 0.0f ? static_cast<int>(1.0f / delta_ + 0.5f) : 0; }

void HgeImpl::Input_GetMousePos(float* x, float* y) {
  *x = mouse_x_;
  *y = mouse_y_;
}

void HgeImpl::Input_SetMousePos(float x, float y) { MoveMouse(x, y); }

bool HgeImpl::Input_GetKeyState(int key) { return keys_.Get(key); }

bool HgeImpl::Input_GetEvent(hgeInputEvent* event) {
  if (next_event_ >= events_.size()) {
    events_.clear();
    next_event_ = 0;
    return false;
  }
  *event = events_[next_event_++];
  return true;
}

void HgeImpl::PushKey(int key, bool down) {
  if (key < 0 || key >= 256) return;
  keys_.Set(key, down);
  const bool button = key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON;
  hgeInputEvent e{};
  if (button) {
    e.type = down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP;
  } else {
    e.type = down ? INPUT_KEYDOWN : INPUT_KEYUP;
  }
  // The event keeps the mouse position of this moment, so a script must move the mouse before it
  // clicks.
  e.key = key;
  e.x = mouse_x_;
  e.y = mouse_y_;
  events_.push_back(e);
}

void HgeImpl::KeyDown(int key) { PushKey(key, true); }
void HgeImpl::KeyUp(int key) { PushKey(key, false); }

void HgeImpl::TypeChar(int utf16_unit) {
  hgeInputEvent e{};
  e.type = INPUT_KEYDOWN;
  // Keeps one 16-bit unit, so 0x1F600 would become 0xF600. The key stays 0 and the latch is not
  // touched: typing a character does not show up as a held key.
  e.chr = utf16_unit & 0xFFFF;
  e.x = mouse_x_;
  e.y = mouse_y_;
  events_.push_back(e);
}

void HgeImpl::MoveMouse(float x, float y) {
  mouse_x_ = x;
  mouse_y_ = y;
  hgeInputEvent e{};
  e.type = INPUT_MOUSEMOVE;
  e.x = x;
  e.y = y;
  events_.push_back(e);
}

void HgeImpl::Click(int key) { KeyDown(key); }

void HgeImpl::SetFocus(bool focus) {
  hgeCallback f = focus ? focus_gain_func_ : focus_lost_func_;
  if (f != nullptr) f();
}

bool HgeImpl::Gfx_BeginScene(HTEXTURE) {
  // A second begin is refused before the list is cleared, so the open scene keeps its quads.
  if (in_scene_) return false;
  in_scene_ = true;
  quads_.clear();
  return true;
}

void HgeImpl::Gfx_EndScene() {
  if (!in_scene_) return;
  in_scene_ = false;
  last_frame_quads_.swap(quads_);
  quads_.clear();
}

void HgeImpl::Gfx_Clear(std::uint32_t) {}

void HgeImpl::Gfx_RenderQuad(const hgeQuad* quad) {
  if (quad != nullptr) quads_.push_back(*quad);
}

HTEXTURE HgeImpl::Texture_CreateFromMemory(const void* data, std::size_t size, int* image_width,
                                           int* image_height) {
  TextureData t;
  // A failed decode returns before the sizes are written or a handle is used up.
  if (!DecodeImage(data, size, &t.width, &t.height, &t.pixels)) return 0;
  if (image_width != nullptr) *image_width = t.width;
  if (image_height != nullptr) *image_height = t.height;
  const HTEXTURE id = next_texture_++;
  textures_.emplace(id, std::move(t));
  return id;
}

HTEXTURE HgeImpl::Texture_Create(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  TextureData t;
  t.width = width;
  t.height = height;
  t.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  const HTEXTURE id = next_texture_++;
  textures_.emplace(id, std::move(t));
  return id;
}

void HgeImpl::Texture_Free(HTEXTURE tex) { textures_.erase(tex); }

int HgeImpl::Texture_GetWidth(HTEXTURE tex) {
  auto it = textures_.find(tex);
  return it != textures_.end() ? it->second.width : 0;
}

int HgeImpl::Texture_GetHeight(HTEXTURE tex) {
  auto it = textures_.find(tex);
  return it != textures_.end() ? it->second.height : 0;
}

std::uint32_t* HgeImpl::Texture_Lock(HTEXTURE tex, bool, int left, int top, int width, int height) {
  auto it = textures_.find(tex);
  if (it == textures_.end()) return nullptr;
  TextureData& t = it->second;
  if (!ResolveLockRect(t.width, t.height, left, top, &width, &height)) return nullptr;
  // Points into the texture's own pixels, so writes take effect without an unlock. Rows are the
  // full texture width apart, not the locked width: in a texture 256 wide, left 10 and top 2 give
  // offset 522. The pointer dies with the texture.
  return t.pixels.data() + static_cast<std::size_t>(top) * t.width + left;
}

void HgeImpl::Texture_Unlock(HTEXTURE) {}

}  // namespace platform::headless
