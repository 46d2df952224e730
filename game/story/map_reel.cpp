/*
 * Loads a reel's actions from Lua into one shared Runner and performs each as the Runner reaches
 * it. Start prepares the map, and Load fills the actions and runs the first at once. From then on
 * Update asks the Runner for a step: hide the window, run the next action or finish. Input passes
 * on clicks and button presses, which release waits, while the advance itself happens in Update.
 * An action can call Start again, so code that follows one must not assume that the same reel is
 * still loaded.
 */
#include "game/story/map_reel.h"

#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/players/player_name_dialog.h"
#include "game/profile/player_profile.h"
#include "game/story/guide.h"
#include "game/story/save_points.h"
#include "game/story/townspeople.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A30_REEL {
namespace {

using qelt_engine::NodeHandle;
using qelt_engine::Gui::ButtonHandle;
using reel::Kind;

// The parts of the window on show. A handle stays null when the action has no such part or its
// node or button was not found.
struct Window {
  NodeHandle window, text, arrow;
  ButtonHandle ok, yes, no;
};

reel::Runner g_runner;
std::string g_name;
Window g_window;
qelt_engine::KeySet g_clicks;
// Each start counts one, so that a run_point sees whether its save point started a reel.
int g_generation = 0;
// Start calls now on the stack. A reel started by an action that Update runs begins again from 0,
// so only nesting within one call adds up.
int g_depth = 0;
std::string g_last_started;
int g_starts = 0;

NodeHandle LoadNode(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void Draw(const NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

// An FX missing from the FX table never ends: a window whose hiding FX is not there counts as
// hidden at once, so that missing data cannot hold the map.
bool g_hide_instant = false;

bool FxDefined(const char* name) {
  const qelt_engine::Lua::StackValue fx = qelt_engine::Lua::State::Instance().GetGlobal("FX");
  return fx.IsTable() && fx[name].IsTable();
}

// The result matters only once the Runner has returned kStartHide. Before that the node may still
// carry its appearing FX, and the Runner ignores the value.
bool Hidden(const NodeHandle& node) {
  return g_hide_instant || !node || !node->GetFx() || node->GetFx()->IsFinished();
}

// Only the window's FX decides when hiding is over; the arrow's is started but not waited for.
void StartHiding() {
  g_hide_instant = !FxDefined("a30_win_dis");
  if (g_window.window && !g_hide_instant) g_window.window->StartFx("a30_win_dis");
  if (g_window.arrow) g_window.arrow->StartFx("a30_arrow_dis");
}

// g_window.window must be loaded first: the button becomes its child, and Render draws nothing but
// the window and arrow trees. A null result tells ShowWindow that the button is missing.
ButtonHandle LoadButton(const std::string& name, void (*onClick)()) {
  ButtonHandle b = qelt_engine::GetButton(name);
  if (!b) return b;
  b->SetClickCallback([onClick](qelt_engine::Gui::Button&) { onClick(); });
  if (g_window.window) g_window.window->AddChild(b, false);
  return b;
}

void ShowWindow(reel::Action& a) {
  Window& w = g_window;
  // Cleared first so that the previous window's buttons do not linger: a win_empty sets none of
  // ok, yes and no.
  w = Window();
  w.text = LoadNode(a.data);
  w.window = LoadNode(a.win_node);
  if (w.window && w.text) w.window->AddChild(w.text, false);
  if (a.kind == Kind::kWinOk) {
    w.ok = LoadButton(a.ok_name, Continue);
  } else if (a.kind == Kind::kWinYesNo) {
    w.yes = LoadButton(a.yes_name, OnYes);
    w.no = LoadButton(a.no_name, OnNo);
  }
  // A win_yes_no counts as buttonless only when both buttons are missing, since either one is
  // enough to release the wait.
  const bool noButton =
      (a.kind == Kind::kWinOk && !w.ok) || (a.kind == Kind::kWinYesNo && !w.yes && !w.no);
  if (noButton && a.ttime == reel::kWaitContinue) {
    LogDataError(kGameDataFile, "a30_reel." + g_name,
                 "window without its button waits for Continue, waits for a click instead");
    a.ttime = reel::kWaitClick;
  }
  if (w.window) {
    w.window->SetPosition(a.pos.x, a.pos.y, true);
    w.window->StartFx("a30_win_app");
  }
  w.arrow = LoadNode(a.arrow_name);
  if (w.arrow) {
    w.arrow->SetPosition(a.arrow_pos.x, a.arrow_pos.y, true);
    w.arrow->StartFx("a30_arrow_app");
  }
  g_runner.WindowShown();
  g_hide_instant = false;
  qelt_engine::Sound::Play("m_reel", kUnset);
}

// A text that matches no branch does nothing.
void A3Int(const std::string& data) {
  if (data == "show_all")
    _A3_MAP::ShowPanels();
  else if (data == "hide_all")
    _A3_MAP::HidePanels();
  else if (data == "fast_show_all")
    _A3_MAP::ShowPanelsInstant();
  else if (data == "fast_hide_all")
    _A3_MAP::HidePanelsInstant();
  else if (data == "fast_hide_buy")
    _A3_MAP::HidePanelInstant("buy");
}

// Performs the current action once; its time is counted afterwards in Runner::Update. Actions
// without a window take their ttime too, so a row of them with ttime 0 runs one per Update, not
// all in one frame.
void RunAction() {
  if (!g_runner.running()) return;
  g_runner.BeginAction();
  reel::Action& a = g_runner.current();
  switch (a.kind) {
    case Kind::kA3Forb: _A3_MAP::buttonFilter = a.data; break;
    case Kind::kA3Int: A3Int(a.data); break;
    case Kind::kRunMinigame: CurrentProfile.run_minigame = a.data; break;
    case Kind::kSavePoint: CurrentProfile.save_point = a.data; break;
    case Kind::kRunPoint: {
      const int generation = g_generation;
      // A copy, because a reel started by the save point loads its actions into the same array
      // that a refers to.
      const std::string point = a.data;
      ApplySavePoint(point);
      // An accepted Start raises the counter, say from 3 to 4, and the difference shows that the
      // actions were replaced. A refused one leaves it alone, and this reel carries on.
      if (generation != g_generation) return;  // a new reel runs in this one's place
      break;
    }
    case Kind::kEdipQuest: _M_EDIP::RunQuest(a.data); break;
    case Kind::kManQuest:
      _M_MAN_LIST::AddQuest(a.man_name, a.data, 101);
      _M_MAN_LIST::RestartQuest(a.man_name);
      break;
    case Kind::kNewPlayer: _A16_PLAYER::Open(0); break;
    case Kind::kWinEmpty:
    case Kind::kWinOk:
    case Kind::kWinYesNo: ShowWindow(a); break;
    // An unknown type has no effect but still goes through its ttime like the others.
    case Kind::kOther: break;
  }
}

// False, with one line, when the reel cannot run: it then finishes at once.
bool Load(const std::string& name) {
  const DataReader all = DataReader::Global(GameLua(), "a30_reel", kGameDataFile);
  const std::string path = "a30_reel." + name;
  if (all.TypeOf(name) != qelt_engine::Lua::kTable) {
    LogDataError(kGameDataFile, path, "reel table not found, the reel finishes at once");
    return false;
  }
  const DataReader actions = all.Sub(name).Sub("actions");
  // Actions beyond kMaxActions are left out without a log line.
  const int count = std::min(actions.Length(), reel::kMaxActions);
  for (int i = 1; i <= count; ++i) {
    if (!actions.value()[i].IsTable()) {
      LogDataError(kGameDataFile, (boost::format("%1%.actions[%2%]") % path % i).str(),
                   "action is no table, the reel finishes at once");
      return false;
    }
    const DataReader in = actions.Sub(i);
    reel::Action& a = g_runner.actions()[static_cast<std::size_t>(i - 1)];
    a.type = in.Text("type");
    a.kind = reel::KindOf(a.type);
    if (reel::ReadsData(a.kind)) a.data = in.Text("data");
    a.ttime = in.Int("ttime");
    if (a.kind == Kind::kManQuest) a.man_name = in.Text("man_name");
    if (!reel::IsWindow(a.kind)) continue;
    a.win_node = in.Text("win_node");
    a.pos = in.Vector("pos");
    a.arrow_name = in.Text("arrow_name");
    a.arrow_pos = in.Vector("arrow_pos");
    if (a.kind == Kind::kWinOk) a.ok_name = in.Text("ok_name");
    if (a.kind != Kind::kWinYesNo) continue;
    // Gotos are indexes into the Runner's array, which counts from 0, while the Lua list counts
    // from 1: a yes_goto of 3 leads to actions[4] of the file.
    a.yes_goto = in.Int("yes_goto");
    a.no_goto = in.Int("no_goto");
    a.yes_name = in.Text("yes_name");
    a.no_name = in.Text("no_name");
    if (a.yes_goto < 0 || a.no_goto < 0) {
      LogDataError(kGameDataFile, (boost::format("%1%.actions[%2%]") % path % i).str(),
                   "goto below 0, the reel finishes at once");
      return false;
    }
  }
  // An empty list is no error: Begin returns false but leaves the Runner running with count 0, and
  // the next Update finishes the reel.
  if (g_runner.Begin(count)) RunAction();
  return true;
}

}  // namespace

void Start(const std::string& name) {
  CallLog::Record("_A30_REEL::Start", name);
  g_last_started = name;
  ++g_starts;
  // Checked before the running reel's state is touched, so a refusal leaves that reel as it was.
  // With a limit of 8, eight nested starts run and the ninth is refused.
  if (g_depth >= kMaxNestedStarts) {
    LogDataError(kGameDataFile, "a30_reel." + name,
                 "reel started again inside its own start, refused");
    return;
  }
  ++g_depth;
  ++g_generation;
  OpenScreen(ScreenId::MapReel);
  PendingReel.armed = false;
  _M_MAIN.Disable();
  // The set is built anew so that repeated starts do not grow it.
  g_clicks = qelt_engine::KeySet();
  g_clicks.Add(platform::HGEK_LBUTTON);
  _A3_MAP::reelRunning = true;
  // Set before Load, which already runs the first action: an a3_forb there must replace this
  // filter, not be overwritten by it.
  _A3_MAP::buttonFilter = "all";
  g_name = name;
  g_window = Window();
  if (!Load(name)) {
    // Load can fail after overwriting some actions, so the count is set to 0 before the reel is
    // ended.
    g_runner.Begin(0);
    Finish();
  }
  --g_depth;
}

void Input() {
  if (!g_runner.running()) return;
  // The cancel key counts as a click; the Runner heeds either only while the action waits with
  // kWaitClick.
  const bool released = g_clicks.IsReleased() || KeyCancel.IsReleased();
  g_runner.Input(qelt_engine::GetFrameDeltaMs(), released);
  // Copies: a click callback may replace the window.
  const Window w = g_window;
  switch (g_runner.current().kind) {
    case Kind::kWinOk:
      if (w.ok) w.ok->ProcessInput();
      break;
    case Kind::kWinYesNo:
      if (w.yes) w.yes->ProcessInput();
      if (w.no) w.no->ProcessInput();
      break;
    default: break;
  }
}

void Update() {
  // Hidden is read before the step is performed, so hiding started here is first checked in the
  // next Update.
  switch (g_runner.Update(qelt_engine::GetFrameDeltaMs(), Hidden(g_window.window))) {
    case reel::Step::kStartHide: StartHiding(); break;
    case reel::Step::kRun: RunAction(); break;
    case reel::Step::kFinish: Finish(); break;
    case reel::Step::kNone: break;
  }
}

void Render() {
  // The count is tested before current() is asked, because an empty reel stays running until the
  // next Update.
  if (!g_runner.running() || g_runner.count() == 0 || !reel::IsWindow(g_runner.current().kind))
    return;
  Draw(g_window.window);
  Draw(g_window.arrow);
}

void Close() { CloseScreen(ScreenId::MapReel); }

void Continue() {
  CallLog::Record("_A30_REEL::Continue");
  g_runner.Continue();
}

// Answer 0 selects yes_goto and 1 selects no_goto in Runner::Update.
void OnYes() { g_runner.Answer(0); }
void OnNo() { g_runner.Answer(1); }

// Start also calls this when loading fails, so it must work without a window or actions. It takes
// back what Start set: the open screen, the disabled _M_MAIN, reelRunning and the filter.
void Finish() {
  CallLog::Record("_A30_REEL::Finish");
  g_runner.Stop();
  g_window = Window();
  CloseScreen(ScreenId::MapReel);
  _M_MAIN.Enable();
  _A3_MAP::reelRunning = false;
  _A3_MAP::buttonFilter.clear();
  _A3_MAP::suspended = false;
  _A3_MAP::StartMinigameTimer(true);
  if (g_name != "firstbuild") {
    _M_EDIP::Interrupt();
    _M_EDIP::ChooseBehaviour();
  }
}

bool IsRunning() { return g_runner.running(); }
// Finish does not clear the name, so this still gives the last reel after its end.
const std::string& ReelName() { return g_name; }
const reel::Runner& RunnerForTests() { return g_runner; }
// Refused starts are included here and in StartCount, as Start records both before its depth
// check.
const std::string& LastStarted() { return g_last_started; }
int StartCount() { return g_starts; }

void ResetForTests() {
  g_runner = reel::Runner();
  g_name.clear();
  g_window = Window();
  g_hide_instant = false;
  g_clicks = qelt_engine::KeySet();
  g_generation = 0;
  g_depth = 0;
  g_last_started.clear();
  g_starts = 0;
}

}  // namespace tolvarin::_A30_REEL
