// The headless back end: no window, a clock that advances by a delta the caller sets, scripted key,
// mouse and character events, and a record of every quad drawn. The whole game runs on it in tests.
//
// A test drives the loop with a frame hook: System_Start calls it before each frame, and the hook
// scripts input, asks for the window to close, or stops the loop. A frame limit keeps a test that
// forgets to stop from running for ever.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/hge.h"
#include "platform/hge_states.h"
#include "platform/key_latch.h"
#include "platform/log_sink.h"
#include "platform/window.h"

namespace platform::headless {

class HeadlessWindow final : public Window {
 public:
  void SetPosition(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void GetPosition(int* x, int* y) const override {
    *x = x_;
    *y = y_;
  }
  void Raise() override { ++raise_count_; }
  int raise_count() const { return raise_count_; }

 private:
  int x_ = 0, y_ = 0;
  int raise_count_ = 0;
};

class HgeImpl final : public HgeStates {
 public:
  HgeImpl();
  ~HgeImpl() override;

  // --- HGE ---
  void Release() override;
  bool System_Initiate() override;
  void System_Shutdown() override;
  bool System_Start() override;
  const char* System_GetErrorMessage() override { return error_.c_str(); }
  void System_Log(const char* text) override;
  bool System_Snapshot(const char* filename) override;
  void System_SetStateBool(hgeBoolState state, bool value) override;
  void System_SetStateString(hgeStringState state, const char* value) override;
  WindowHandle System_GetStateHwnd(hgeHwndState state) override;
  float Timer_GetTime() override { return static_cast<float>(time_); }
  float Timer_GetDelta() override { return delta_; }
  int Timer_GetFPS() override;
  void Input_GetMousePos(float* x, float* y) override;
  void Input_SetMousePos(float x, float y) override;
  bool Input_GetKeyState(int key) override;
  bool Input_GetEvent(hgeInputEvent* event) override;
  bool Gfx_BeginScene(HTEXTURE target) override;
  void Gfx_EndScene() override;
  void Gfx_Clear(std::uint32_t color) override;
  void Gfx_RenderQuad(const hgeQuad* quad) override;
  HTEXTURE Texture_CreateFromMemory(const void* data, std::size_t size, int* image_width,
                                    int* image_height) override;
  HTEXTURE Texture_Create(int width, int height) override;
  void Texture_Free(HTEXTURE tex) override;
  int Texture_GetWidth(HTEXTURE tex) override;
  int Texture_GetHeight(HTEXTURE tex) override;
  std::uint32_t* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                              int height) override;
  void Texture_Unlock(HTEXTURE tex) override;

  // --- driving it ---
  // Called before each frame with the number of frames run so far.
  void SetFrameHook(std::function<void(int frame)> hook) { frame_hook_ = std::move(hook); }
  void SetFrameDelta(float seconds) { next_delta_ = seconds; }
  void SetMaxFrames(int frames) { max_frames_ = frames; }
  // Runs one frame outside System_Start (for tests that step by hand): frame, then render.
  // Answers what the frame function answered.
  bool StepFrame();
  // Ends System_Start after the current frame without asking the exit function.
  void StopLoop() { stop_ = true; }
  // Like a click on the window's close button: the exit function decides before the next frame.
  void RequestClose() { close_requested_ = true; }
  void SetFocus(bool focus);  // calls the focus-lost or focus-gained function
  void FailInitiate(const std::string& message) { fail_initiate_ = message; }

  void KeyDown(int key);
  void KeyUp(int key);
  void TypeChar(int utf16_unit);  // a key-down event carrying a character
  void MoveMouse(float x, float y);
  // Down now; an up before the next frame still shows the press in that frame (and the release
  // in the one after).
  void Click(int key = HGEK_LBUTTON);

  // --- reading what happened ---
  int frames_run() const { return frames_run_; }
  bool initiated() const { return initiated_; }
  const std::vector<hgeQuad>& last_frame_quads() const { return last_frame_quads_; }
  const std::vector<hgeQuad>& current_quads() const { return quads_; }
  const std::vector<std::string>& log_lines() const { return log_lines_; }
  void ClearLogLines() { log_lines_.clear(); }
  const std::string& title() const { return title_; }
  bool windowed() const { return windowed_; }
  bool hide_mouse() const { return hide_mouse_; }
  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }
  HeadlessWindow& window() { return window_; }
  int live_textures() const { return static_cast<int>(textures_.size()); }
  int snapshots_taken() const { return snapshots_; }
  void SetLogEcho(bool echo) { sink_.SetEcho(echo); }

 private:
  struct TextureData {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
  };
  bool RunFrame();
  bool AskExit();
  // A press or release of a key or mouse button, as the state and an event at the mouse.
  void PushKey(int key, bool down);

  std::string error_;
  std::string fail_initiate_;
  bool initiated_ = false;
  bool stop_ = false;
  bool close_requested_ = false;
  int frames_run_ = 0;
  int max_frames_ = 1000000;
  double time_ = 0.0;
  float delta_ = 0.0f;
  float next_delta_ = 1.0f / 60.0f;
  std::function<void(int)> frame_hook_;

  HeadlessWindow window_;

  KeyLatch keys_;  // snapshot at the start of each frame
  float mouse_x_ = 0.0f, mouse_y_ = 0.0f;
  std::vector<hgeInputEvent> events_;
  std::size_t next_event_ = 0;

  bool in_scene_ = false;
  std::vector<hgeQuad> quads_;
  std::vector<hgeQuad> last_frame_quads_;

  std::map<HTEXTURE, TextureData> textures_;
  HTEXTURE next_texture_ = 1;

  LogSink sink_{false};
  std::vector<std::string> log_lines_;
  int snapshots_ = 0;
};

HGE* CreateHge();
// The next instance made fails System_Initiate with this message (like a machine without a
// display).
void FailNextInitiate(const std::string& message);
// The instance hgeCreate made last while the headless back end was selected (null before).
HgeImpl* Current();

}  // namespace platform::headless
