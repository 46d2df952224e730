#include "qelt_engine/core/qelt_core.h"

#include <boost/format.hpp>
#include <cstdio>
#include <memory>

#include "platform/close_signal.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_config.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/distortion/qelt_effect_registry.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_fnt.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/particles/qelt_ps_manager.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace qelt_engine {

EngineSettingsRecord EngineSettings;

namespace Core {
namespace {

const char* const kModule = "qelt_core";
const char* const kEngineVersion = "0.1";
const char* const kDefaultTitle = "qelt_engine application";

struct CoreState {
  bool zbuffer = false;
  bool quit = false;
  bool use_local_user_data = false;
  long long update_time = 0;
  long long render_time = 0;
  long long frames = 0;
  int icon = 0;
  platform::HGE* hge = nullptr;
  Callback frame = nullptr, render = nullptr, focus_lost = nullptr, focus_gain = nullptr,
           exit = nullptr, mode_switch = nullptr;
  std::wstring app_name = L"qelt_engine";
  std::wstring program_path;
  std::wstring user_data_path;
  std::shared_ptr<FileSystem> user_files;
  std::shared_ptr<FileSystem> program_files;
  std::string engine_config_file = "qelt_engine.lua";
  std::string title = kDefaultTitle;
  std::unique_ptr<platform::os::SingleInstance> instance;
  bool has_focus = true;
  std::string start_folder;  // where the local fallback goes; empty: the current folder at Init
  InitFailure init_failure = InitFailure::kNone;
  // Config::Save at shutdown: not after a start refused for a second instance, nor after one whose
  // window could not open (its settings may be what stopped it).
  bool save_config = true;
};

CoreState g;

std::string Narrow(const std::wstring& s) { return ToNarrow(s); }

// Step 13 of Init and the clearing in Shutdown, in their order; the places of the services that
// later modules provide are marked one per line.
void InitSubsystems() {
  ResourceManager::Init();
  CursorStack::Init();
  // Without a sound device the game runs silent: the result does not stop start-up.
  Sound::Init();
  Sound::SetVolume(0, EngineSettings.sound_volume);
  Sound::SetVolume(1, EngineSettings.music_volume);
  RegisterEffectTypes();
  RegisterEmitterTypes();
  RegisterAffectorTypes();
  PSManager::Init();
  SetTextWrapMode(1);
}
void ClearSubsystems() {
  PSManager::Clear();
  ResourceManager::Clear();
}
// Steps 3 to 6 of the frame, before the game's frame callback.
void UpdateFrameServices() {
  Input::Update();
  CursorStack::Update();
  Sound::UpdateFades();
  Gui::SetButtonCovered(false);
}
void PauseSound() { Sound::Pause(); }
void ResumeSound() { Sound::Resume(); }

}  // namespace

void SetFrameFunc(Callback f) { g.frame = f; }
void SetRenderFunc(Callback f) { g.render = f; }
void SetFocusLostFunc(Callback f) { g.focus_lost = f; }
void SetFocusGainFunc(Callback f) { g.focus_gain = f; }
void SetExitFunc(Callback f) { g.exit = f; }
void SetModeSwitchFunc(Callback f) { g.mode_switch = f; }
void SetUseLocalUserData(bool use) { g.use_local_user_data = use; }
void SetAppName(const std::string& name) { g.app_name = ToWide(name); }
void SetIcon(int id) { g.icon = id; }
void SetStartFolder(const std::string& folder) { g.start_folder = folder; }
InitFailure GetInitFailure() { return g.init_failure; }
void SetDefaults() { EngineSettings = EngineSettingsRecord(); }
void Quit() { g.quit = true; }

std::wstring GetUserDataPath() { return g.user_data_path; }
std::wstring GetProgramPath() { return g.program_path; }
std::wstring GetAppName() { return g.app_name; }
FileSystem* GetUserFileSystem() { return g.user_files.get(); }
FileSystem* GetProgramFileSystem() { return g.program_files.get(); }
platform::HGE* GetHge() { return g.hge; }
bool IsZBufferOn() { return g.zbuffer; }
int GetFps() { return g.hge != nullptr ? g.hge->Timer_GetFPS() : 0; }
bool IsWindowed() { return g.hge != nullptr && g.hge->System_GetStateBool(platform::HGE_WINDOWED); }
bool HasFocus() { return g.has_focus; }

platform::WindowHandle GetWindow() {
  return g.hge != nullptr ? g.hge->System_GetStateHwnd(platform::HGE_HWND) : nullptr;
}

void Snapshot(const std::string& file_name) {
  if (g.hge == nullptr) return;
  g.hge->System_Snapshot(file_name.empty() ? nullptr : file_name.c_str());
}

void SetFullscreen(bool fullscreen) {
  EngineSettings.fullscreen = fullscreen;
  if (g.hge == nullptr) return;
  g.hge->System_SetStateBool(platform::HGE_WINDOWED, !fullscreen);
  int work_width = 0, work_height = 0;
  platform::os::GetWorkArea(&work_width, &work_height);
  if (!fullscreen) {
    platform::os::SetWindowPosition(GetWindow(), (work_width - EngineSettings.screen_width) / 2,
                                    (work_height - EngineSettings.screen_heigth) / 2);
  }
}

bool GetUserDataFolder(std::wstring* folder) {
  std::string path;
  if (!platform::os::GetDataHome(&path)) return false;
  path += "/QuendryGames";
  if (!platform::os::MakeFolder(path)) return false;
  path += "/" + Narrow(g.app_name);
  if (!platform::os::MakeFolder(path)) return false;
  *folder = ToWide(path);
  return true;
}

bool Init(platform::WindowHandle parent) {
  using namespace platform;
  g.init_failure = InitFailure::kNone;
  g.save_config = true;
  // A close request is honoured from here on, also while the user's files are read.
  InstallCloseSignalHandlers();
  // 1. The platform interface.
  g.hge = hgeCreate(0x180);
  if (g.hge == nullptr) {
    os::ShowMessageBox("Can't create hge", "", os::MessageIcon::Error);
    g.init_failure = InitFailure::kNoPlatform;
    return false;
  }

  // 2. The per-user folder. The local fallback lies below the folder the user started from (the
  // program changes to its own folder later), and is made here so that saves do not fail
  // silently.
  std::wstring folder;
  bool local_made = true;
  if (g.use_local_user_data || !GetUserDataFolder(&folder)) {
    std::string base = g.start_folder.empty() ? os::GetCurrentFolder() : g.start_folder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::string local = (base.empty() ? std::string(".") : base) + "/userdata";
    folder = ToWide(local);
    local_made = os::MakeFolder(local);
    if (!local_made) {
      // The log would go into that folder too: the user hears it on stderr.
      std::fprintf(stderr, "%s: can't make the folder [%s]: nothing will be saved\n",
                   Narrow(g.app_name).c_str(), local.c_str());
    }
  }
  g.user_data_path = folder;

  // 3. The program folder, with its trailing separator.
  const std::string program = os::GetProgramFile();
  std::string::size_type cut = program.find_last_of('/');
  if (cut == std::string::npos || cut == 0) cut = 0;
  g.program_path = ToWide(program.substr(0, cut + 1));

  // 4. Both folders as file systems.
  g.user_files = std::make_shared<FileSystem>(g.user_data_path);
  g.program_files = std::make_shared<FileSystem>(g.program_path);

  // 7, taken before anything of the folder is read: one instance per data folder. The lock lies
  // with the data it guards, so that starts with different runtime folders still exclude each
  // other; a refused start reads and writes nothing there.
  const std::string user_folder = Narrow(g.user_data_path);
  g.instance = os::CreateSingleInstance(Narrow(g.app_name), user_folder);
  if (!g.instance->Acquired()) {
    g.instance->AskOwnerToRaise();
    g.init_failure = InitFailure::kSecondInstance;
    g.save_config = false;
    return false;
  }

  // 5. config.lua; it never fails start-up.
  Config::Load();

  // 6. The title file (a Lua::Error keeps the defaults).
  std::string copyright, version;
  try {
    Lua::State& lua = Lua::State::Instance();
    if (lua.DoFile("qelt_title.lua") == 0) {
      const Lua::StackValue title = lua.GetGlobal("TITLE");
      if (title.IsTable()) {
        g.title = title["title"].ToString();
        copyright = title["copyright"].ToString();
        version = title["version"].ToString();
      }
    }
  } catch (const Lua::Error&) {
    Log(LogLevel::Error, kModule, __LINE__, "can't read title file");
  }

  g.hge->System_SetStateString(HGE_LOGFILE, (user_folder + "/engine.log").c_str());
  g.hge->System_SetStateString(HGE_SHOTFOLDER, user_folder.c_str());

  // 8. The banner, and where this run's saves go.
  boost::format banner("%1% v.%2%\npowered by qelt_engine v.%3%\n%4%");
  banner % g.title % version % kEngineVersion % copyright;
  WriteLogLine(banner.str());
  if (local_made) {
    LogF(LogLevel::Notice, kModule, __LINE__, boost::format("saves go to [%1%]") % user_folder);
  } else {
    LogF(LogLevel::Critical, kModule, __LINE__,
         boost::format("can't make the folder [%1%]: nothing will be saved") % user_folder);
  }

  // 9.
  if (g.frame == nullptr) {
    Log(LogLevel::Critical, kModule, __LINE__, "frame function not set");
    g.init_failure = InitFailure::kNoFrameFunc;
    return false;
  }

  // 10. The engine's configuration file.
  bool engine_config_ran = false;
  try {
    engine_config_ran = Lua::State::Instance().DoFile(g.engine_config_file) == 0;
  } catch (const Lua::Error&) {
    engine_config_ran = false;
  }
  if (!engine_config_ran) {
    Log(LogLevel::Critical, kModule, __LINE__, "can't load engine config file");
    g.init_failure = InitFailure::kEngineConfig;
    return false;
  }

  // 11. Platform states.
  if (parent != nullptr) g.hge->System_SetStateHwnd(HGE_HWNDPARENT, parent);
  g.hge->System_SetStateString(HGE_TITLE, g.title.c_str());
  if (g.icon != 0) g.hge->System_SetStateString(HGE_ICON, std::to_string(g.icon).c_str());
  g.hge->System_SetStateFunc(HGE_FRAMEFUNC, FrameFunc);
  g.hge->System_SetStateFunc(HGE_RENDERFUNC, RenderFunc);
  g.hge->System_SetStateFunc(HGE_FOCUSLOSTFUNC, FocusLostFunc);
  g.hge->System_SetStateFunc(HGE_FOCUSGAINFUNC, FocusGainFunc);
  g.hge->System_SetStateFunc(HGE_GFXRESTOREFUNC, GfxRestoreFunc);
  g.hge->System_SetStateFunc(HGE_EXITFUNC, ExitFunc);
  g.hge->System_SetStateFunc(HGE_MODESWITCHFUNC, ModeSwitchFunc);
  g.hge->System_SetStateInt(HGE_SCREENWIDTH, EngineSettings.screen_width);
  g.hge->System_SetStateInt(HGE_SCREENHEIGHT, EngineSettings.screen_heigth);
  g.hge->System_SetStateInt(HGE_SCREENBPP, EngineSettings.screen_bpp);
  g.hge->System_SetStateInt(HGE_FULLSCREENWIDTH, EngineSettings.fullscreen_width);
  g.hge->System_SetStateInt(HGE_FULLSCREENHEIGHT, EngineSettings.fullscreen_height);
  g.hge->System_SetStateBool(HGE_WINDOWED, !EngineSettings.fullscreen);
  g.hge->System_SetStateBool(HGE_HIDEMOUSE, false);
  g.hge->System_SetStateBool(HGE_ZBUFFER, g.zbuffer);
  g.hge->System_SetStateBool(HGE_USESOUND, false);
  g.hge->System_SetStateBool(HGE_SHOWSPLASH, false);
  g.hge->System_SetStateBool(HGE_DONTSUSPEND, true);

  // 12. The window opens.
  if (!g.hge->System_Initiate()) {
    const std::string why = g.hge->System_GetErrorMessage();
    LogF(LogLevel::Critical, kModule, __LINE__, boost::format("can't open the window: %1%") % why);
    os::ShowMessageBox(why, "Error", os::MessageIcon::Error);
    g.init_failure = InitFailure::kWindow;
    g.save_config = false;
    return false;
  }

  // 13. The engine's subsystems, in their order.
  InitSubsystems();
  return true;
}

bool Start() { return g.hge != nullptr && g.hge->System_Start(); }

void Shutdown() {
  if (g.hge == nullptr) {
    g.instance.reset();
    return;
  }
  if (g.save_config) Config::Save();
  ClearSubsystems();
  // After zero frames (or no measurable time) the averages are 0, not a division by zero.
  const double frames = static_cast<double>(g.frames);
  const double total = static_cast<double>(g.update_time + g.render_time);
  const double update = g.frames > 0 ? static_cast<double>(g.update_time) / frames : 0.0;
  const double render = g.frames > 0 ? static_cast<double>(g.render_time) / frames : 0.0;
  const double fps = total > 0.0 ? frames * 1000.0 / total : 0.0;
  LogF(LogLevel::Notice, kModule, __LINE__, boost::format("average update time: %1%") % update);
  LogF(LogLevel::Notice, kModule, __LINE__, boost::format("average render time: %1%") % render);
  LogF(LogLevel::Notice, kModule, __LINE__, boost::format("average FPS: %1%") % fps);
  g.hge->System_Shutdown();
  platform::HGE* hge = g.hge;
  g.hge = nullptr;
  hge->Release();
  // Last, so that no other start writes the folder (or its log) while this one still does.
  g.instance.reset();
}

bool FrameFunc() {
  if (!g.has_focus) platform::os::SleepMs(50);
  const std::uint32_t start = platform::os::GetTicksMs();
  UpdateFrameServices();
  EngineSettings.fullscreen = !g.hge->System_GetStateBool(platform::HGE_WINDOWED);
  if (g.frame != nullptr) g.frame();
  g.update_time += static_cast<std::uint32_t>(platform::os::GetTicksMs() - start);
  ++g.frames;
  return g.quit;
}

bool RenderFunc() {
  const std::uint32_t start = platform::os::GetTicksMs();
  g.hge->Gfx_BeginScene(0);
  if (g.render != nullptr) g.render();
  g.hge->Gfx_EndScene();
  g.render_time += static_cast<std::uint32_t>(platform::os::GetTicksMs() - start);
  return false;
}

bool FocusLostFunc() {
  PauseSound();
  g.has_focus = false;
  if (g.focus_lost != nullptr) g.focus_lost();
  return false;
}

bool FocusGainFunc() {
  ResumeSound();
  g.has_focus = true;
  if (g.focus_gain != nullptr) g.focus_gain();
  return false;
}

bool GfxRestoreFunc() { return true; }
bool ExitFunc() { return g.exit == nullptr || g.exit(); }
bool ModeSwitchFunc() { return g.mode_switch == nullptr || g.mode_switch(); }

void ResetForTests() {
  if (g.hge != nullptr) Shutdown();
  g = CoreState();
  EngineSettings = EngineSettingsRecord();
  Input::ResetForTests();
  CursorStack::ResetForTests();
  Gui::SetButtonCovered(false);
  Sound::ResetForTests();
  ResourceManager::ResetForTests();
  Font::ResetForTests();
}

}  // namespace Core
}  // namespace qelt_engine
