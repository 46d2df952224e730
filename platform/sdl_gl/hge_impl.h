// The real back end: an SDL2 window with an OpenGL 3.3 core context (through libepoxy). Every quad
// of a frame goes into one vertex buffer; a draw call is issued only where the texture or the blend
// mode changes (gl_renderer.h). Full screen uses the desktop mode with the canvas scaled and
// centred; the display mode is never changed. Input arrives as SDL events and is turned into HGE's
// key codes and UTF-16 characters (input_map.h).
//
// The canvas keeps the size set before System_Initiate; mouse positions are in canvas pixels. The
// size SDL reports is what it asked for, not always what the window got (a full-screen request no
// window manager carries out): each frame is fitted into the drawable as the system holds it, read
// again at each size change and mode switch and at every frame while the two differ, and the mouse
// is mapped back through that fit. A press on a bar is no press (nothing is drawn there); the
// release of a press taken comes wherever it happens. Where the swap does not wait for the GPU
// (the offscreen driver), at most two frames stay queued.
//
// Key states are latched (key_latch.h): a click shorter than a frame still reaches the frame. With
// no display, the window does not open, rather than falling back to a driver nobody can see; that
// one is taken only when SDL_VIDEODRIVER names it. While the window is hidden or minimized, frames
// go on but draw nothing (Gfx_BeginScene fails) and wait for events instead of pacing.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hge.h"
#include "platform/hge_states.h"
#include "platform/key_latch.h"
#include "platform/log_sink.h"
#include "platform/sdl_gl/canvas_view.h"
#include "platform/sdl_gl/gl_renderer.h"
#include "platform/window.h"

namespace platform::sdl_gl {

class SdlWindow final : public Window {
 public:
  void Attach(SDL_Window* window) { window_ = window; }
  void SetPosition(int x, int y) override;
  void GetPosition(int* x, int* y) const override;
  void Raise() override;

 private:
  SDL_Window* window_ = nullptr;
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
  void System_Log(const char* text) override { sink_.Write(text); }
  bool System_Snapshot(const char* filename) override;
  void System_SetStateBool(hgeBoolState state, bool value) override;
  void System_SetStateInt(hgeIntState state, int value) override;
  void System_SetStateString(hgeStringState state, const char* value) override;
  WindowHandle System_GetStateHwnd(hgeHwndState state) override;
  float Timer_GetTime() override { return static_cast<float>(time_); }
  float Timer_GetDelta() override { return delta_; }
  int Timer_GetFPS() override { return fps_; }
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
  void Texture_Free(HTEXTURE tex) override { renderer_.FreeTexture(tex); }
  int Texture_GetWidth(HTEXTURE tex) override { return renderer_.TextureWidth(tex); }
  int Texture_GetHeight(HTEXTURE tex) override { return renderer_.TextureHeight(tex); }
  std::uint32_t* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                              int height) override;
  void Texture_Unlock(HTEXTURE tex) override { renderer_.UnlockTexture(tex); }

  // --- for tests and benchmarks ---
  // The canvas as last drawn: 0xAARRGGBB (always opaque), rows top to bottom.
  bool ReadCanvas(std::vector<std::uint32_t>* pixels) { return renderer_.ReadCanvas(pixels); }
  // The whole window as the last frame left it, bars included, at the size it was granted (where
  // the driver keeps the back buffer after the swap, as the offscreen one does).
  bool ReadWindow(std::vector<std::uint32_t>* pixels, int* width, int* height) {
    return renderer_.ReadWindow(pixels, width, height);
  }
  int last_frame_draw_calls() const { return renderer_.last_draw_calls(); }
  int last_frame_quads() const { return renderer_.last_quads(); }
  // Main-thread CPU seconds from Gfx_BeginScene to just before the swap: building and submitting.
  double last_frame_cpu_seconds() const { return last_frame_cpu_seconds_; }
  // Off: frames run as fast as they can (the loop does not sleep to 60 per second).
  void SetFramePacing(bool on) { pacing_ = on; }
  // Above 0: every frame's delta (and the timer's advance) is this many seconds, whatever the
  // clock says, so that a run takes the same frames each time. 0: the clock's own delta.
  void SetFixedFrameDelta(float seconds) { fixed_delta_ = seconds; }
  // glFinish after each swap, so that a frame's time includes the GPU's work.
  void SetFinishEachFrame(bool on) { finish_each_frame_ = on; }
  void SetLogEcho(bool echo) { sink_.SetEcho(echo); }
  bool vsync() const { return vsync_; }
  SDL_Window* sdl_window() const { return window_; }
  int live_textures() const { return renderer_.live_textures(); }

 private:
  using Clock = std::chrono::steady_clock;

  bool Initiate();
  bool OpenWindow();
  void CloseWindow();
  bool ApplyWindowMode(bool windowed);
  // Handles the queued SDL events; true when a close was asked for and the exit function allowed
  // it.
  bool PumpEvents();
  void HandleEvent(const SDL_Event& event, bool* close);
  void PushEvent(int type, int key, int chr, int wheel);
  // Reads the size the window's drawable was granted and fits the canvas into it.
  void ReadView();
  // True when the window point lies on the canvas.
  bool SetMouseFromWindow(int x, int y);
  void Focus(bool gained);
  bool WindowVisible() const;
  // The physical state of a key code changed: the holders of the code decide.
  void NoteKey(int key) { keys_.Set(key, holders_[key] > 0); }
  void UpdateTimer();
  void Pace();
  std::string NextShotName() const;

  std::string error_;
  bool initiated_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  SdlWindow window_handle_;
  GlRenderer renderer_;
  CanvasView view_;
  // SDL's figure for the drawable when the view was read, and whether the system's differed.
  int reported_width_ = 0, reported_height_ = 0;
  bool granted_differs_ = false;
  // The last granted size that differed from SDL's figure and was written to the log.
  int told_width_ = 0, told_height_ = 0;
  bool vsync_ = false;
  bool pacing_ = true;
  float fixed_delta_ = 0.0f;
  double fixed_time_ = 0.0;
  bool finish_each_frame_ = false;
  bool focused_ = true;

  Clock::time_point start_, last_frame_, fps_mark_;
  double time_ = 0.0;
  float delta_ = 0.0f;
  int fps_ = 0, fps_frames_ = 0;

  // How many pressed physical keys give each code (left and right Shift are both Shift).
  int holders_[256] = {};
  bool scancode_down_[SDL_NUM_SCANCODES] = {};
  KeyLatch keys_;  // snapshot just before each frame
  float mouse_x_ = 0.0f, mouse_y_ = 0.0f;
  std::vector<hgeInputEvent> events_;
  std::size_t next_event_ = 0;
  std::u16string text_units_;

  bool in_scene_ = false;
  double scene_cpu_start_ = 0.0;
  double last_frame_cpu_seconds_ = 0.0;

  LogSink sink_{true};
};

HGE* CreateHge();
// The instance hgeCreate made last while the SDL back end was selected (null before).
HgeImpl* Current();

}  // namespace platform::sdl_gl
