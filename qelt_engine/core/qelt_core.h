// The engine's start-up, main loop and shutdown.
//
// Core is one engine-wide module (no instances). The game sets its callbacks and settings, calls
// Core::Init, then Core::Start (which returns when the loop has ended), then Core::Shutdown, which
// runs in every case, also after a failed Init. The per-frame services run inside Core::FrameFunc
// before the game's frame callback, so the game never talks to the platform's loop directly.
#pragma once

#include <string>

#include "platform/hge.h"

namespace qelt_engine {

// The settings kept in config.lua; any module may read them.
struct EngineSettingsRecord {
  int screen_width = 800;
  int screen_heigth = 600;
  int screen_bpp = 32;
  bool fullscreen = false;
  bool custom_cursor = false;
  int sound_volume = 0;
  int music_volume = 0;
  int fullscreen_width = -1;
  int fullscreen_height = -1;
};
extern EngineSettingsRecord EngineSettings;

class FileSystem;

namespace Core {

using Callback = bool (*)();

void SetFrameFunc(Callback f);
void SetRenderFunc(Callback f);
void SetFocusLostFunc(Callback f);
void SetFocusGainFunc(Callback f);
void SetExitFunc(Callback f);
void SetModeSwitchFunc(Callback f);
void SetUseLocalUserData(bool use);
void SetAppName(const std::string& name);
void SetIcon(int id);
// The folder the user started the program from, taken before the program changes to its own
// folder: the "userdata" fallback of the per-user folder is made below it. Unset: the current
// folder at Init.
void SetStartFolder(const std::string& folder);
void SetDefaults();
void SetFullscreen(bool fullscreen);
void Quit();

std::wstring GetUserDataPath();
std::wstring GetProgramPath();
std::wstring GetAppName();
FileSystem* GetUserFileSystem();
FileSystem* GetProgramFileSystem();
platform::WindowHandle GetWindow();
bool IsZBufferOn();
// The frames drawn in the last second; 0 outside Init..Shutdown.
int GetFps();
// The window mode the platform shows now; false (full screen) outside Init..Shutdown.
bool IsWindowed();
bool HasFocus();
void Snapshot(const std::string& file_name);

// The platform interface, for the engine's own modules; null outside Init..Shutdown.
platform::HGE* GetHge();

// Why the last Init returned false.
enum class InitFailure {
  kNone,
  kNoPlatform,
  kSecondInstance,
  kNoFrameFunc,
  kEngineConfig,
  kWindow
};
InitFailure GetInitFailure();

bool Init(platform::WindowHandle parent);
bool Start();
void Shutdown();

// The platform's callbacks.
bool FrameFunc();
bool RenderFunc();
bool FocusLostFunc();
bool FocusGainFunc();
bool GfxRestoreFunc();
bool ExitFunc();
bool ModeSwitchFunc();

// Fills the per-user folder (created on the way); false when it cannot be made.
bool GetUserDataFolder(std::wstring* folder);

// Back to the state before any setter ran, so that tests can start the engine again in-process.
void ResetForTests();

}  // namespace Core
}  // namespace qelt_engine
