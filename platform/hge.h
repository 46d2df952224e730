// The window, loop, timer, input and quad-drawing service the engine stands on.
//
// The engine reaches it through one `HGE` pointer made by hgeCreate(). Two back ends implement it:
// sdl_gl (SDL2 window, OpenGL 3.3 core, one vertex buffer per frame) and headless (no window, a clock
// the caller sets, scripted input, every quad recorded). Which one hgeCreate() makes is chosen by
// platform::SelectBackend() or, when nothing chose, by the environment variable QELT_BACKEND
// ("headless" or "sdl"; sdl by default).
//
// Key codes are the Windows virtual-key codes; mouse buttons are the keys 1, 2 and 4. Positions are in
// canvas pixels (the canvas keeps its size; full screen scales it into the display).
#pragma once

#include <cstdint>
#include <cstddef>

namespace platform {

using HTEXTURE = std::uintptr_t;  // 0 is no texture
using WindowHandle = void*;       // an opaque platform::Window* of the back end

// Blend bits of a quad.
enum : int {
  BLEND_COLORMUL = 0,
  BLEND_COLORADD = 1,
  BLEND_ALPHAADD = 0,
  BLEND_ALPHABLEND = 2,
  BLEND_NOZWRITE = 0,
  BLEND_ZWRITE = 4,
  BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE,
};

struct hgeVertex {
  float x, y, z;
  std::uint32_t col;  // 0xAARRGGBB
  float tx, ty;
};

// Vertices top-left, top-right, bottom-right, bottom-left.
struct hgeQuad {
  hgeVertex v[4];
  HTEXTURE tex;
  int blend;
};

enum : int {
  INPUT_KEYDOWN = 1,
  INPUT_KEYUP = 2,
  INPUT_MBUTTONDOWN = 3,
  INPUT_MBUTTONUP = 4,
  INPUT_MOUSEMOVE = 5,
  INPUT_MOUSEWHEEL = 6,
};

// chr is one UTF-16 code unit (0 for none): the back end has already converted typed text.
struct hgeInputEvent {
  int type;
  int key;
  int flags;
  int chr;
  int wheel;
  float x, y;
};

enum hgeBoolState : int {
  HGE_WINDOWED = 1,
  HGE_ZBUFFER = 2,
  HGE_TEXTUREFILTER = 3,
  HGE_USESOUND = 4,
  HGE_DONTSUSPEND = 5,
  HGE_HIDEMOUSE = 6,
  HGE_SHOWSPLASH = 7,
};

using hgeCallback = bool (*)();

enum hgeFuncState : int {
  HGE_FRAMEFUNC = 8,
  HGE_RENDERFUNC = 9,
  HGE_FOCUSLOSTFUNC = 10,
  HGE_FOCUSGAINFUNC = 11,
  HGE_GFXRESTOREFUNC = 12,
  HGE_EXITFUNC = 13,
  HGE_MODESWITCHFUNC = 1003,  // asked before the window mode switches; false refuses
};

enum hgeHwndState : int {
  HGE_HWND = 15,
  HGE_HWNDPARENT = 16,
};

enum hgeIntState : int {
  HGE_SCREENWIDTH = 17,
  HGE_SCREENHEIGHT = 18,
  HGE_SCREENBPP = 19,
  HGE_FULLSCREENWIDTH = 1001,   // -1: not set (the desktop size)
  HGE_FULLSCREENHEIGHT = 1002,  // -1: not set
};

enum hgeStringState : int {
  HGE_ICON = 26,
  HGE_TITLE = 27,
  HGE_LOGFILE = 29,   // the file System_Log appends to; lines logged before it is set are kept for it
  HGE_SHOTFOLDER = 30,  // where System_Snapshot puts files without a folder of their own
};

class HGE {
 public:
  virtual ~HGE() = default;
  HGE() = default;
  HGE(const HGE&) = delete;
  HGE& operator=(const HGE&) = delete;

  virtual void Release() = 0;

  virtual bool System_Initiate() = 0;
  virtual void System_Shutdown() = 0;
  // Calls the frame and render functions once per frame until the frame function returns true or a
  // window close is accepted by the exit function.
  virtual bool System_Start() = 0;
  virtual const char* System_GetErrorMessage() = 0;
  // One finished line, written as text (never used as a format).
  virtual void System_Log(const char* text) = 0;
  // A PNG file; with no name the back end picks "shotNNN.png" in the shot folder.
  virtual bool System_Snapshot(const char* filename = nullptr) = 0;

  virtual void System_SetStateBool(hgeBoolState state, bool value) = 0;
  virtual void System_SetStateFunc(hgeFuncState state, hgeCallback value) = 0;
  virtual void System_SetStateHwnd(hgeHwndState state, WindowHandle value) = 0;
  virtual void System_SetStateInt(hgeIntState state, int value) = 0;
  virtual void System_SetStateString(hgeStringState state, const char* value) = 0;
  virtual bool System_GetStateBool(hgeBoolState state) = 0;
  virtual int System_GetStateInt(hgeIntState state) = 0;
  virtual WindowHandle System_GetStateHwnd(hgeHwndState state) = 0;

  virtual float Timer_GetTime() = 0;
  virtual float Timer_GetDelta() = 0;
  virtual int Timer_GetFPS() = 0;

  virtual void Input_GetMousePos(float* x, float* y) = 0;
  virtual void Input_SetMousePos(float x, float y) = 0;
  virtual bool Input_GetKeyState(int key) = 0;
  virtual bool Input_GetEvent(hgeInputEvent* event) = 0;

  virtual bool Gfx_BeginScene(HTEXTURE target = 0) = 0;
  virtual void Gfx_EndScene() = 0;
  virtual void Gfx_Clear(std::uint32_t color) = 0;
  virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;

  // Textures: 32-bit A8R8G8B8 pixels kept as a tight array (pitch = texture width).
  // From PNG or JPEG bytes in memory; 0 when the bytes do not decode. The image size is reported.
  virtual HTEXTURE Texture_CreateFromMemory(const void* data, std::size_t size, int* image_width,
                                            int* image_height) = 0;
  // An empty (transparent black) texture; 0 when the size is not positive.
  virtual HTEXTURE Texture_Create(int width, int height) = 0;
  virtual void Texture_Free(HTEXTURE tex) = 0;
  virtual int Texture_GetWidth(HTEXTURE tex) = 0;
  virtual int Texture_GetHeight(HTEXTURE tex) = 0;
  // A width or height of 0 locks to the texture's edge. Answers the pixel at (left, top); rows are
  // Texture_GetWidth pixels apart. Null for no texture or a rectangle outside it.
  virtual std::uint32_t* Texture_Lock(HTEXTURE tex, bool read_only = true, int left = 0, int top = 0,
                                      int width = 0, int height = 0) = 0;
  virtual void Texture_Unlock(HTEXTURE tex) = 0;
};

enum class Backend { Default, Sdl, Headless };

// Chooses what hgeCreate makes from now on. Default follows QELT_BACKEND.
void SelectBackend(Backend backend);
Backend SelectedBackend();

// Only version 0x180 is accepted; null otherwise.
HGE* hgeCreate(int version);

// Key codes (Windows virtual keys).
enum : int {
  HGEK_LBUTTON = 0x01,
  HGEK_RBUTTON = 0x02,
  HGEK_MBUTTON = 0x04,
  HGEK_ESCAPE = 0x1B,
  HGEK_BACKSPACE = 0x08,
  HGEK_TAB = 0x09,
  HGEK_ENTER = 0x0D,
  HGEK_SPACE = 0x20,
  HGEK_SHIFT = 0x10,
  HGEK_CTRL = 0x11,
  HGEK_ALT = 0x12,
  HGEK_LWIN = 0x5B,
  HGEK_RWIN = 0x5C,
  HGEK_APPS = 0x5D,
  HGEK_PAUSE = 0x13,
  HGEK_CAPSLOCK = 0x14,
  HGEK_NUMLOCK = 0x90,
  HGEK_SCROLLLOCK = 0x91,
  HGEK_PGUP = 0x21,
  HGEK_PGDN = 0x22,
  HGEK_HOME = 0x24,
  HGEK_END = 0x23,
  HGEK_INSERT = 0x2D,
  HGEK_DELETE = 0x2E,
  HGEK_LEFT = 0x25,
  HGEK_UP = 0x26,
  HGEK_RIGHT = 0x27,
  HGEK_DOWN = 0x28,
  HGEK_0 = 0x30,
  HGEK_9 = 0x39,
  HGEK_A = 0x41,
  HGEK_Z = 0x5A,
  HGEK_GRAVE = 0xC0,
  HGEK_MINUS = 0xBD,
  HGEK_EQUALS = 0xBB,
  HGEK_BACKSLASH = 0xDC,
  HGEK_LBRACKET = 0xDB,
  HGEK_RBRACKET = 0xDD,
  HGEK_SEMICOLON = 0xBA,
  HGEK_APOSTROPHE = 0xDE,
  HGEK_COMMA = 0xBC,
  HGEK_PERIOD = 0xBE,
  HGEK_SLASH = 0xBF,
  HGEK_NUMPAD0 = 0x60,
  HGEK_NUMPAD9 = 0x69,
  HGEK_MULTIPLY = 0x6A,
  HGEK_DIVIDE = 0x6F,
  HGEK_ADD = 0x6B,
  HGEK_SUBTRACT = 0x6D,
  HGEK_DECIMAL = 0x6E,
  HGEK_F1 = 0x70,
  HGEK_F2 = 0x71,
  HGEK_F12 = 0x7B,
};

}  // namespace platform
