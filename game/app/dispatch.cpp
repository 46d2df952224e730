#include "game/base/screen_flags.h"

#include <array>
#include <iterator>
#include <string>

#include "game/app/screen_list.h"
#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/timers.h"
#include "game/base/transition_request.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_booking.h"
#include "game/level/level_stats.h"
#include "game/level/windows/tips.h"
#include "game/menus/close_request.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

bool ModalFlag = false;
bool LevelPausedFlag = false;
bool FocusLostFlag = false;
std::string WantedCursorName = "cursor_menu";
std::string AppliedCursorName = "cursor_menu";

namespace {

struct Flags {
  bool input = false;
  bool update = false;
  bool render = false;
};

std::array<Flags, kScreenCount> g_flags;
HandlerTrace g_trace = nullptr;
// The cursor stack's depth right after the frame cursor's last push; 0 before the first.
int g_frame_cursor_depth = 0;

// Each screen's entry by its id; empty where a screen has none.
std::array<const ScreenEntry*, kScreenCount> MakeTable() {
  std::array<const ScreenEntry*, kScreenCount> table{};
  for (const ScreenEntry& entry : ScreenList()) {
    const int id = static_cast<int>(entry.id);
    if (id >= 0 && id < kScreenCount) table[id] = &entry;
  }
  return table;
}

const std::array<const ScreenEntry*, kScreenCount>& Table() {
  static const std::array<const ScreenEntry*, kScreenCount> table = MakeTable();
  return table;
}

ScreenHandler HandlerOf(int id, HandlerKind kind) {
  const ScreenEntry* entry = Table()[id];
  if (entry == nullptr) return nullptr;
  switch (kind) {
    case HandlerKind::Input: return entry->input;
    case HandlerKind::Update: return entry->update;
    case HandlerKind::Render: break;
  }
  return entry->render;
}

// The fixed orders. The two screens that take all input run before the input order, alone.
constexpr int kExclusiveInput[] = {47, 22};
constexpr int kInputOrder[] = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15,
                               16, 17, 18, 19, 12, 20, 23, 25, 26, 27, 30, 35,
                               36, 37, 43, 44, 46, 48, 49, 11, 29, 31, 32, 8};
constexpr int kUpdateOrder[] = {22, 1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14,
                                15, 16, 17, 18, 19, 12, 20, 23, 25, 26, 27, 30, 31,
                                35, 36, 37, 43, 44, 46, 47, 48, 49, 11, 29, 32};
constexpr int kRenderOrder[] = {29, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15,
                                16, 17, 19, 12, 23, 25, 26, 18, 27, 30, 31, 32, 35,
                                36, 37, 43, 44, 46, 47, 48, 49, 11, 20, 8,  22};

void Call(int id, HandlerKind kind) {
  const ScreenHandler handler = HandlerOf(id, kind);
  if (handler == nullptr) return;
  if (g_trace != nullptr) g_trace(static_cast<ScreenId>(id), kind);
  handler();
}

void RunInput(int id) {
  if (g_flags[id].input) Call(id, HandlerKind::Input);
}

// The level timer holds while the window is away, unless the level is paused or a tip shows
// already (they hold it on their own).
bool FocusPausesLevel() {
  return IsScreenOpen(ScreenId::Level) && !LevelPausedFlag && !_A8_TIPS::IsWindowOpen();
}

}  // namespace

void ClearScreens() { g_flags.fill(Flags()); }
void OpenScreen(ScreenId id) {
  CallLog::Record("OpenScreen", static_cast<int>(id));
  g_flags[static_cast<int>(id)] = Flags{true, true, true};
}
void CloseScreen(ScreenId id) {
  CallLog::Record("CloseScreen", static_cast<int>(id));
  g_flags[static_cast<int>(id)] = Flags();
}

bool IsScreenOpen(ScreenId id) {
  const Flags& f = g_flags[static_cast<int>(id)];
  return f.input || f.update || f.render;
}
bool IsScreenInputOn(ScreenId id) { return g_flags[static_cast<int>(id)].input; }
bool IsScreenUpdateOn(ScreenId id) { return g_flags[static_cast<int>(id)].update; }
bool IsScreenRenderOn(ScreenId id) { return g_flags[static_cast<int>(id)].render; }

FixedList<int> InputOrder() { return {kInputOrder, std::size(kInputOrder)}; }
FixedList<int> ExclusiveInputScreens() { return {kExclusiveInput, std::size(kExclusiveInput)}; }
FixedList<int> UpdateOrder() { return {kUpdateOrder, std::size(kUpdateOrder)}; }
FixedList<int> RenderOrder() { return {kRenderOrder, std::size(kRenderOrder)}; }

void SetFrameCursor(const std::string& name) { WantedCursorName = name; }
void SetHandlerTraceForTests(HandlerTrace trace) { g_trace = trace; }
void ResetScreensForTests() {
  ClearScreens();
  g_trace = nullptr;
  g_frame_cursor_depth = 0;
}

void DispatchInput() {
  if (FocusLostFlag) return;
  if (KeySnapshot.IsReleased()) qelt_engine::Core::Snapshot("");
  if (DevKeyFRight.Fired()) DebugFlags.is_show_fps = !DebugFlags.is_show_fps;
  if (DevKeyZRight.Fired()) DebugFlags.is_dbg_timer = !DebugFlags.is_dbg_timer;
  if (IsTransitionClosing()) return;
  for (const int id : kExclusiveInput) {
    if (g_flags[id].input) {
      RunInput(id);
      return;
    }
  }
  for (const int id : kInputOrder) RunInput(id);
}

bool GameFrame() {
  WantedCursorName = "cursor_menu";
  DispatchInput();
  AddPlayTime();
  UpdateTick();
  UpdateTransition();
  for (const int id : kUpdateOrder) {
    if (!g_flags[id].update) continue;
    // The comics keep their place while the player is away.
    if (id == static_cast<int>(ScreenId::Comics) && FocusLostFlag) continue;
    Call(id, HandlerKind::Update);
  }
  if (qelt_engine::Gui::IsButtonCovered()) WantedCursorName = "cursor_hand";
  if (WantedCursorName != AppliedCursorName) {
    // The new cursor takes the place of the one the last change pushed, while that one is still
    // on top: otherwise every hover over a button would leave an entry on the stack for good.
    if (g_frame_cursor_depth > 0 && qelt_engine::CursorStack::GetDepth() == g_frame_cursor_depth)
      qelt_engine::CursorStack::Pop();
    qelt_engine::CursorStack::Push(WantedCursorName);
    g_frame_cursor_depth = qelt_engine::CursorStack::GetDepth();
    AppliedCursorName = WantedCursorName;
  }
  qelt_engine::UpdateScene();
  return true;
}

bool GameRender() {
  for (const int id : kRenderOrder)
    if (g_flags[id].render) Call(id, HandlerKind::Render);
  RenderTransition();
  for (const qelt_engine::NodeHandle& border : WideBorderNodes)
    if (border) qelt_engine::UpdateAndDrawTree(border);
  qelt_engine::RenderSceneLayer(10000);
  if (DebugFlags.is_show_fps && FpsTextNode) {
    FpsTextNode->SetText(std::to_string(qelt_engine::Core::GetFps()));
    qelt_engine::UpdateAndDrawTree(FpsTextNode);
  }
  return true;
}

bool OnFocusLost() {
  FocusLostFlag = true;
  if (FocusPausesLevel()) _G_INT_TIMER::focus_pause = true;
  return true;
}

bool OnFocusGain() {
  FocusLostFlag = false;
  if (FocusPausesLevel()) _G_INT_TIMER::focus_pause = false;
  return true;
}

bool OnExitRequest() {
  if (IsScreenOpen(ScreenId::CloseRequest) || !IsScreenOpen(ScreenId::Level)) {
    RevertLevelEarnings();
    return true;
  }
  _A22_EXIT::Open();
  return false;
}

bool OnWindowModeRequest() {
  // The platform asks for every switch, the game's own too: only the way into a window needs a
  // desktop that holds it, so the start-up's forced full screen is never refused. An open options
  // window stays: its full-screen box follows the mode from the next frame on.
  const bool to_window = !qelt_engine::Core::IsWindowed();
  return !to_window || WindowedAllowed;
}

}  // namespace tolvarin
