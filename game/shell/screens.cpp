/*
 * Keeps three flags per screen and runs the matching handlers once a frame in fixed orders.
 * GameFrame takes input first, then updates the open screens, settles the cursor and updates the
 * scene; GameRender draws the screens, then what belongs above them. Handlers steer all this
 * through OpenScreen, CloseScreen and SetFrameCursor, and a change counts from the next flag that
 * is read. The focus, exit and window-mode callbacks share the same flags to decide whether the
 * level timer holds and whether a request is granted.
 */
#include "game/shell/screens.h"

#include <array>
#include <string>

#include "game/citymap/a3_map.h"
#include "game/citymap/m_main.h"
#include "game/level/a14_abort.h"
#include "game/level/a35_levelstart.h"
#include "game/level/a36_levelfailed.h"
#include "game/level/a44_gamehelp.h"
#include "game/level/a4_ingame.h"
#include "game/level/a7_result.h"
#include "game/level/a8_tips.h"
#include "game/level/g_int_timer.h"
#include "game/level/level_booking.h"
#include "game/level/level_screen.h"
#include "game/level/level_stats.h"
#include "game/minigames/p_main.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a15_unused.h"
#include "game/screens/a16_player.h"
#include "game/screens/a17_player_delete.h"
#include "game/screens/a18_heromode.h"
#include "game/screens/a19_heroes.h"
#include "game/screens/a20_dif.h"
#include "game/screens/a22_exit.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a37_new_trophy.h"
#include "game/screens/a43_help.h"
#include "game/screens/a46_unused.h"
#include "game/screens/a47_buildinfo.h"
#include "game/screens/a48_player_new.h"
#include "game/screens/a49_hero_win.h"
#include "game/screens/a5_options.h"
#include "game/screens/a6_heroopen.h"
#include "game/screens/a9_players.h"
#include "game/shell/call_log.h"
#include "game/shell/game_start.h"
#include "game/shell/key_bindings.h"
#include "game/shell/timers.h"
#include "game/shell/transitions.h"
#include "game/story/a30_reel.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

bool ModalFlag = false;
bool LevelPausedFlag = false;
bool FocusLostFlag = false;
// Both names start equal, so GameFrame pushes nothing on the cursor stack until a frame asks for a
// different cursor.
std::string WantedCursorName = "cursor_menu";
std::string AppliedCursorName = "cursor_menu";

namespace {

using Handler = void (*)();

// A handler left null is skipped by Call, so a screen may lack one of the three.
struct ScreenHandlers {
  Handler input = nullptr;
  Handler update = nullptr;
  Handler render = nullptr;
};

struct Flags {
  bool input = false;
  bool update = false;
  bool render = false;
};

// Indexed by the ScreenId value itself, gaps in the ids included; the accessors do no range check,
// so an id must lie in 0..49.
std::array<Flags, kScreenCount> g_flags;
HandlerTrace g_trace = nullptr;
// The cursor stack's depth right after the frame cursor's last push; 0 before the first.
int g_frame_cursor_depth = 0;

// Upgrades uses this in place of a null handler, so its render turn still reaches the test trace;
// Call returns before the trace when the handler is null.
void NoRender() {}

// The handlers of each screen that has them.
std::array<ScreenHandlers, kScreenCount> MakeHandlers() {
  // The empty braces null every slot, so ids that get no set call below, such as 0 or 21, have no
  // handlers.
  std::array<ScreenHandlers, kScreenCount> h{};
  const auto set = [&h](ScreenId id, Handler input, Handler update, Handler render) {
    h[static_cast<int>(id)] = ScreenHandlers{input, update, render};
  };
  using S = ScreenId;
  set(S::Level, LevelScreenInput, LevelScreenUpdate, LevelScreenRender);
  set(S::MainMenu, _A2_MAINMENU::Input, _A2_MAINMENU::Update, _A2_MAINMENU::Render);
  set(S::MapHud, _A3_MAP::Input, _A3_MAP::Update, _A3_MAP::Render);
  set(S::InGameMenu, _A4_INGAME::Input, _A4_INGAME::Update, _A4_INGAME::Render);
  set(S::Options, _A5_OPTIONS::Input, _A5_OPTIONS::Update, _A5_OPTIONS::Render);
  set(S::Heroes, _A6_HEROOPEN::Input, _A6_HEROOPEN::Update, _A6_HEROOPEN::Render);
  set(S::Results, _A7_RESULT::Input, _A7_RESULT::Update, _A7_RESULT::Render);
  set(S::Tip, _A8_TIPS::InputWindow, _A8_TIPS::UpdateWindow, _A8_TIPS::RenderWindow);
  set(S::Players, _A9_PLAYERS::Input, _A9_PLAYERS::Update, _A9_PLAYERS::Render);
  set(S::Exit, _A10_EXIT::Input, _A10_EXIT::Update, _A10_EXIT::Render);
  set(S::Confirm, _A11_CONFIRM::Input, _A11_CONFIRM::Update, _A11_CONFIRM::Render);
  set(S::Credits, _A12_CREDITS::Input, _A12_CREDITS::Update, _A12_CREDITS::Render);
  set(S::Logo, _A13_INTRO::Input, _A13_INTRO::Update, _A13_INTRO::Render);
  set(S::AbortLevel, _A14_ABORT::Input, _A14_ABORT::Update, _A14_ABORT::Render);
  set(S::Unused15, _A15_UNUSED::Input, _A15_UNUSED::Update, _A15_UNUSED::Render);
  set(S::PlayerName, _A16_PLAYER::Input, _A16_PLAYER::Update, _A16_PLAYER::Render);
  set(S::DeletePlayer, _A17_PLAYER_DELETE::Input, _A17_PLAYER_DELETE::Update,
      _A17_PLAYER_DELETE::Render);
  set(S::HeroMode, _A18_HEROMODE::Input, _A18_HEROMODE::Update, _A18_HEROMODE::Render);
  set(S::HeroGallery, _A19_HEROES::Input, _A19_HEROES::Update, _A19_HEROES::Render);
  set(S::Difficulty, _A20_DIF::Input, _A20_DIF::Update, _A20_DIF::Render);
  set(S::CloseRequest, _A22_EXIT::Input, _A22_EXIT::Update, _A22_EXIT::Render);
  set(S::Comics, _A23_COMICS::Input, _A23_COMICS::Update, _A23_COMICS::Render);
  set(S::Trophies, _A25_TREASURES::Input, _A25_TREASURES::Update, _A25_TREASURES::Render);
  set(S::Castle, _A26_CASTLE::Input, _A26_CASTLE::Update, _A26_CASTLE::Render);
  set(S::Upgrades, _A27_UPGRADE::Input, _A27_UPGRADE::Update, NoRender);
  set(
      S::CityMap, [] { _M_MAIN.Input(); }, [] { _M_MAIN.Update(); }, [] { _M_MAIN.Render(); });
  set(S::MapReel, _A30_REEL::Input, _A30_REEL::Update, _A30_REEL::Render);
  set(S::View, _A31_VIEW::Input, _A31_VIEW::Update, _A31_VIEW::Render);
  set(
      S::CrashParts, [] { _P_MAIN.Input(); }, [] { _P_MAIN.Update(); }, [] { _P_MAIN.Render(); });
  set(S::LevelStart, _A35_LEVELSTART::Input, _A35_LEVELSTART::Update, _A35_LEVELSTART::Render);
  set(S::LevelFailed, _A36_LEVELFAILED::Input, _A36_LEVELFAILED::Update, _A36_LEVELFAILED::Render);
  set(S::NewTrophy, _A37_NEW_TROPHY::Input, _A37_NEW_TROPHY::Update, _A37_NEW_TROPHY::Render);
  set(S::MenuOverlay, _A43_HELP::Input, _A43_HELP::Update, _A43_HELP::Render);
  set(S::GameHelp, _A44_GAMEHELP::Input, _A44_GAMEHELP::Update, _A44_GAMEHELP::Render);
  set(S::Unused46, _A46_UNUSED::Input, _A46_UNUSED::Update, _A46_UNUSED::Render);
  set(S::BuildInfo, _A47_BUILDINFO::Input, _A47_BUILDINFO::Update, _A47_BUILDINFO::Render);
  set(S::NewPlayer, _A48_PLAYER_NEW::Input, _A48_PLAYER_NEW::Update, _A48_PLAYER_NEW::Render);
  set(S::HeroWin, _A49_HERO_WIN::Input, _A49_HERO_WIN::Update, _A49_HERO_WIN::Render);
  return h;
}

// The table is built on the first call and kept, so later dispatches only index it.
const std::array<ScreenHandlers, kScreenCount>& Handlers() {
  static const std::array<ScreenHandlers, kScreenCount> handlers = MakeHandlers();
  return handlers;
}

// The fixed orders.
constexpr int kInputOrder[] = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15,
                               16, 17, 18, 19, 12, 20, 23, 25, 26, 27, 30, 35,
                               36, 37, 43, 44, 46, 48, 49, 11, 29, 31, 32, 8};
// Holds each screen that has handlers once, 22 and 47 included, which kInputOrder leaves out. A
// screen missing from an order would never get that kind of handler run, even with its flag set.
constexpr int kUpdateOrder[] = {22, 1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14,
                                15, 16, 17, 18, 19, 12, 20, 23, 25, 26, 27, 30, 31,
                                35, 36, 37, 43, 44, 46, 47, 48, 49, 11, 29, 32};
// The map (29) renders first and the close request (22) last, so what 22 draws directly lands over
// the other screens. Moving an id changes what covers what.
constexpr int kRenderOrder[] = {29, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15,
                                16, 17, 19, 12, 23, 25, 26, 18, 27, 30, 31, 32, 35,
                                36, 37, 43, 44, 46, 47, 48, 49, 11, 20, 8,  22};

// The trace runs before the handler, so tests see a handler ahead of others that it may cause to
// run.
void Call(int id, HandlerKind kind, Handler handler) {
  if (handler == nullptr) return;
  if (g_trace != nullptr) g_trace(static_cast<ScreenId>(id), kind);
  handler();
}

void RunInput(int id) {
  if (g_flags[id].input) Call(id, HandlerKind::Input, Handlers()[id].input);
}

// The level timer holds while the window is away, unless the level is paused or a tip shows
// already (they hold it on their own).
bool FocusPausesLevel() {
  // Read afresh at each focus change, so the answer follows the screens and dialogs of that
  // moment.
  return IsScreenOpen(ScreenId::Level) && !LevelPausedFlag && !_A8_TIPS::IsWindowOpen();
}

}  // namespace

// Drops all flags at once and, unlike CloseScreen, leaves no entry in the call log.
void ClearScreens() { g_flags.fill(Flags()); }
void OpenScreen(ScreenId id) {
  CallLog::Record("OpenScreen", static_cast<int>(id));
  // Opening a screen that is already open just sets the same flags again; no handler runs until
  // its turn in the orders.
  g_flags[static_cast<int>(id)] = Flags{true, true, true};
}
void CloseScreen(ScreenId id) {
  CallLog::Record("CloseScreen", static_cast<int>(id));
  g_flags[static_cast<int>(id)] = Flags();
}

// One set flag is enough to count as open.
bool IsScreenOpen(ScreenId id) {
  const Flags& f = g_flags[static_cast<int>(id)];
  return f.input || f.update || f.render;
}
bool IsScreenInputOn(ScreenId id) { return g_flags[static_cast<int>(id)].input; }
bool IsScreenUpdateOn(ScreenId id) { return g_flags[static_cast<int>(id)].update; }
bool IsScreenRenderOn(ScreenId id) { return g_flags[static_cast<int>(id)].render; }

// The last wish in a frame wins: GameFrame resets the name before input, and a covered button
// replaces it after the updates.
void SetFrameCursor(const std::string& name) { WantedCursorName = name; }
void SetHandlerTraceForTests(HandlerTrace trace) { g_trace = trace; }
void ResetScreensForTests() {
  ClearScreens();
  g_trace = nullptr;
  // With depth 0 the next cursor change pushes without popping, so a stack entry from an earlier
  // test is left alone.
  g_frame_cursor_depth = 0;
}

void DispatchInput() {
  // Comes before the key checks, so the snapshot and debug keys are ignored too while the window
  // is away.
  if (FocusLostFlag) return;
  if (KeySnapshot.IsReleased()) qelt_engine::Core::Snapshot("");
  if (DevKeyFRight.Fired()) DebugFlags.is_show_fps = !DebugFlags.is_show_fps;
  if (DevKeyZRight.Fired()) DebugFlags.is_dbg_timer = !DebugFlags.is_dbg_timer;
  if (IsTransitionClosing()) return;
  // Tested before CloseRequest, so with both 47 and 22 open only 47 gets input. Each branch
  // returns, which keeps the screens beneath from seeing the same click or key.
  if (IsScreenInputOn(ScreenId::BuildInfo)) {
    RunInput(static_cast<int>(ScreenId::BuildInfo));
    return;
  }
  if (IsScreenInputOn(ScreenId::CloseRequest)) {
    RunInput(static_cast<int>(ScreenId::CloseRequest));
    return;
  }
  // Each flag is read when its turn comes. If screen 2's handler opens screen 11, then 11 gets
  // input in this same pass, as it stands later in the order; if screen 11's handler opens screen
  // 2, that one waits until the next frame.
  for (const int id : kInputOrder) RunInput(id);
}

bool GameFrame() {
  // Must come before DispatchInput, or wishes made by input handlers would be lost. It also brings
  // the menu cursor back once no screen asks for another.
  WantedCursorName = "cursor_menu";
  DispatchInput();
  AddPlayTime();
  UpdateTick();
  UpdateTransition();
  for (const int id : kUpdateOrder) {
    // Read per step, so a screen closed by an earlier handler gets no update in this frame.
    if (!g_flags[id].update) continue;
    // The comics keep their place while the player is away.
    if (id == static_cast<int>(ScreenId::Comics) && FocusLostFlag) continue;
    Call(id, HandlerKind::Update, Handlers()[id].update);
  }
  // Stands after the handlers so that the hand over a button wins against any cursor they asked
  // for.
  if (qelt_engine::Gui::IsButtonCovered()) WantedCursorName = "cursor_hand";
  // Say the stack is 1 deep and the hand is wanted first: nothing is popped, the push makes it 2,
  // and 2 is remembered. Going back to the menu cursor finds depth 2, pops to 1 and pushes to 2
  // again, so the stack doesn't grow. If other code has pushed meanwhile, depth 3 differs from 2;
  // its entry stays and the new cursor goes on top.
  if (WantedCursorName != AppliedCursorName) {
    // The new cursor takes the place of the one the last change pushed, while that one is still
    // on top: otherwise every hover over a button would leave an entry on the stack for good.
    if (g_frame_cursor_depth > 0 && qelt_engine::CursorStack::GetDepth() == g_frame_cursor_depth)
      qelt_engine::CursorStack::Pop();
    qelt_engine::CursorStack::Push(WantedCursorName);
    g_frame_cursor_depth = qelt_engine::CursorStack::GetDepth();
    AppliedCursorName = WantedCursorName;
  }
  // Runs after the handlers, so scene changes they made count in this frame's scene update.
  qelt_engine::UpdateScene();
  return true;
}

// Draws from back to front: the screens, the transition over them, the side borders, scene layer
// 10000 and last the frame rate. Each step relies on the ones before it being drawn already.
bool GameRender() {
  for (const int id : kRenderOrder)
    if (g_flags[id].render) Call(id, HandlerKind::Render, Handlers()[id].render);
  RenderTransition();
  for (const qelt_engine::NodeHandle& border : WideBorderNodes)
    if (border) qelt_engine::UpdateAndDrawTree(border);
  qelt_engine::RenderSceneLayer(10000);
  if (DebugFlags.is_show_fps && FpsTextNode) {
    platform::HGE* hge = qelt_engine::Core::GetHge();
    // Without an HGE instance the text shows 0.
    FpsTextNode->SetText(std::to_string(hge != nullptr ? hge->Timer_GetFPS() : 0));
    qelt_engine::UpdateAndDrawTree(FpsTextNode);
  }
  return true;
}

// The flag is set whatever is open, which stops input and holds the comics; only the level timer's
// hold depends on FocusPausesLevel. The flag must not be made conditional along with it.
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

// During a level the first request opens window 22 and refuses to close. A second request while
// that window is open, or a request with no level open, takes back the level's earnings and lets
// the program end.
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
  // desktop that holds it, so the start-up's forced full screen is never refused.
  platform::HGE* hge = qelt_engine::Core::GetHge();
  // No HGE instance counts as a switch into a window, so the answer then rests on WindowedAllowed.
  // From a window to full screen to_window is false and the switch is granted.
  const bool to_window = hge == nullptr || !hge->System_GetStateBool(platform::HGE_WINDOWED);
  if (to_window && !WindowedAllowed) return false;
  if (IsScreenOpen(ScreenId::Options)) _A5_OPTIONS::Hide();
  return true;
}

}  // namespace tolvarin
