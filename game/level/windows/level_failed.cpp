/*
 * Shows the window for a failed level and carries out the player's choice. Open picks a layout
 * from the level's mode and place, loads that layout's panel and buttons, and pauses the level.
 * Input passes clicks to the buttons, whose actions ask for a transition and, if it is taken, set
 * the leaving flag that stops further input. The window then stays up until ForceHide restores the
 * modal flag and ends the pause. All of this works on one state object, which Open replaces.
 */
#include "game/level/windows/level_failed.h"

#include <algorithm>
#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/game_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/profile/player_profile.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::_A36_LEVELFAILED {
namespace {

using qelt_engine::Gui::ButtonHandle;

constexpr const char* kSkip = "normal_skip";
constexpr const char* kNoSkip = "normal_no_skip";
constexpr const char* kPuzzle = "puzzle";

// The node and button names that one layout loads; the strings must match the names in the game's
// data.
struct Layout {
  const char* name;
  const char* panel;
  const char* menu;
  const char* restart;
  const char* skip;  // empty: no skip button
};
constexpr Layout kLayouts[] = {
    {kSkip, "a36_win_normal", "a36_normal_menu", "a36_normal_restart", "a36_normal_skip"},
    {kNoSkip, "a36_win_med", "a36_med_menu", "a36_med_restart", ""},
    {kPuzzle, "a36_win_puzzle", "a36_med_menu", "a36_med_restart", ""},
};

struct State {
  std::string layout;
  // frame: "win_medium_2"; shadow: "windows_shadow"; appearing and savedModal.
  DialogWindow window;
  qelt_engine::NodeHandle panel;
  // Loaded only in the skip layout, like inactive_colour below; in the others it stays null.
  std::shared_ptr<qelt_engine::TextNode> skip_text;
  qelt_engine::Color inactive_colour;
  ButtonHandle menu_button;
  ButtonHandle restart_button;
  ButtonHandle skip_button;
  // A button's transition has started: no more clicks.
  bool leaving = false;
};
State g;

const Layout& LayoutOf(const std::string& name) {
  for (const Layout& l : kLayouts)
    if (name == l.name) return l;
  // An unknown name gets the layout without a skip.
  return kLayouts[1];
}

// The data's text with %1% replaced; a malformed text or one that asks for more shows what it can.
std::string Format(const std::string& text, int value) {
  boost::format f;
  // By default boost::format throws on a bad pattern or a wrong number of arguments; with no error
  // bits set, a faulty text from the data cannot stop the window from opening.
  f.exceptions(boost::io::no_error_bits);
  f.parse(text);
  f % value;
  return f.str();
}

qelt_engine::Color InactiveColour() {
  const DataReader colour =
      DataReader::Global(GameLua(), "g_interface", kGameDataFile).Sub("color_set_no_active");
  if (!colour.Exists()) return qelt_engine::Color();
  return qelt_engine::ReadLuaColor(colour.value());
}

ButtonHandle FetchButton(const char* name, void (*on_click)()) {
  // An empty name stands for a button the layout does not have. The null handle is then passed
  // over by Open and by Process.
  if (name[0] == '\0') return nullptr;
  ButtonHandle button = qelt_engine::GetButton(name);
  BindButton(button, on_click);
  if (button && g.window.frame) g.window.frame->AddChild(button, false);
  return button;
}

// True when the transition was taken (none ran before, and it runs now).
bool AskTransition(TransitionId id) {
  // Read before asking, because afterwards a running transition could be an older one rather than
  // the one requested here.
  const bool busy = IsTransitionRunning();
  StartTransition(id);
  return !busy && IsTransitionRunning();
}

void Process(const ButtonHandle& button) {
  // A copy of the handle keeps the button alive through its own click action, even if that action
  // replaces the state. The leaving flag is tested for each button, so one click shuts out the
  // buttons after it in the same frame.
  const ButtonHandle held = button;
  if (held && !g.leaving) held->ProcessInput();
}

}  // namespace

// Starts from the skip layout, which a mode not named here keeps outside the castles. A normal
// level in chapter 0 has no skip for level_common 0 to 2 and gets one from 3 on.
std::string LayoutFor(const std::string& mode, bool castle, int chapter, int level_common) {
  std::string layout = kSkip;
  if (mode == "normal")
    layout = chapter == 0 && level_common >= 0 && level_common <= 2 ? kNoSkip : kSkip;
  if (mode == "crash") layout = kNoSkip;
  if (mode == "bonus") layout = kNoSkip;
  if (castle) layout = kNoSkip;
  if (mode == "puzzle") layout = kPuzzle;
  return layout;
}

void Open() {
  CallLog::Scope log("_A36_LEVELFAILED::Open");
  OpenScreen(ScreenId::LevelFailed);
  // Drops the nodes of an earlier opening and clears leaving, which would otherwise block all
  // clicks.
  g = State();
  g.layout = LayoutFor(CurrentLevel.mode, CurrentLevel.castle, CurrentProfile.chapter,
                       CurrentProfile.level_common);
  // Failing switches supertime on, which lengthens the level time the next time it is worked out;
  // levels with the puzzle layout are left out.
  if (g.layout != kPuzzle) CurrentProfile.supertime = 1;

  const Layout& layout = LayoutOf(g.layout);
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  g.window.LoadFrame("win_medium_2");
  g.panel = factory.LoadNamedNode(layout.panel);
  if (g.window.frame) g.window.frame->AddChild(g.panel, false);
  if (g.layout == kSkip) {
    g.skip_text = qelt_engine::GetTextNode("nt_a36_normal_skip");
    const std::string text =
        DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", kEngineDataFile)
            .Sub("a36_levelfailed")
            .Text("normal_skip_text");
    if (g.skip_text) g.skip_text->SetText(Format(text, CurrentProfile.skips));
    if (g.window.frame) g.window.frame->AddChild(g.skip_text, false);
    g.inactive_colour = InactiveColour();
  }
  g.window.LoadShadow();
  g.menu_button = FetchButton(layout.menu, OnMenu);
  g.restart_button = FetchButton(layout.restart, OnRestart);
  g.skip_button = FetchButton(layout.skip, OnSkip);
  if (g.skip_button && CurrentProfile.skips <= 0) {
    const qelt_engine::Color& c = g.inactive_colour;
    g.skip_button->SetColor(c.r, c.g, c.b, c.a);
  }
  // Starts "win_cloud_app_norm", sets appearing, saves and sets ModalFlag, plays "win_normal_app".
  g.window.Appear();
  GameLog((boost::format("========== LEVEL FAILED - %1%, mode: %2% ==========") %
           CurrentLevel.file % CurrentLevel.mode)
              .str());
  // Stays set for as long as the window is up; ForceHide is what clears it.
  LevelPausedFlag = true;
}

void Input() {
  if (g.window.appearing || g.leaving) return;
  Process(g.menu_button);
  Process(g.restart_button);
  if (CurrentProfile.skips > 0) Process(g.skip_button);
}

void Update() { g.window.Update(); }

void Render() { g.window.Render(); }

void ForceHide() {
  CallLog::Scope log("_A36_LEVELFAILED::ForceHide");
  g.window.RestoreModal();
  LevelPausedFlag = false;
  CloseScreen(ScreenId::LevelFailed);
}

// Does not close the window itself. The log line is written even when the transition is refused.
void OnMenu() {
  if (AskTransition(CurrentLevel.castle ? TransitionId::FailedToHeroMode
                                        : TransitionId::FailedToMenu))
    g.leaving = true;
  GameLog("*** main menu ***");
}

void OnRestart() {
  if (AskTransition(TransitionId::RestartLevel)) g.leaving = true;
  GameLog("*** restart ***");
}

// The transition is asked for first: a skip refused because another transition runs books nothing
// and leaves the window live.
void OnSkip() {
  if (AskTransition(TransitionId::LevelToMap)) {
    g.leaving = true;
    CurrentProfile.skips = std::max(CurrentProfile.skips - 1, 0);
    // Replaces whatever the failed attempt left in the profile's gold: a start of 500 and a level
    // value of 200 give 700. It is set before WinLevel, so that the booking works on this total.
    CurrentProfile.gold = CurrentLevel.start_gold + CurrentLevel.value;
    WinLevel();
  }
  GameLog("*** skip normal ***");
}

const std::string& LayoutForTests() { return g.layout; }
bool IsAppearingForTests() { return g.window.appearing; }
const ButtonHandle& SkipButtonForTests() { return g.skip_button; }
const std::shared_ptr<qelt_engine::TextNode>& SkipTextForTests() { return g.skip_text; }

void ResetForTests() { g = State(); }

}  // namespace tolvarin::_A36_LEVELFAILED
